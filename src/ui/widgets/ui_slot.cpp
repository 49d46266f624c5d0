/*
 * Fills, empties and animates a slot. SetSlotDataLua keeps the data and hands its values to the
 * pickers, marks and label, and ClearSlot hides or blanks those parts again. The cool-down runs
 * apart from that: SetCoolDown stores two times, Update counts the remaining one down and
 * UpdateFill turns them into the overlay's fill. Filling a slot therefore leaves a running
 * cool-down and the icon's tint alone, while clearing resets both.
 */
#include "ui/widgets/ui_slot.h"

#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"
#include "ui/image/zvk_image.h"
#include "ui/widgets/icon_texture_mgr.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {
namespace {

constexpr int kNoColor = -1;
constexpr int kKeepTag = -1;

template <class Picker>
void ShowFrame(Handle<Picker> frame, int color) {
    // Colour 0 is a valid tag. A negative one hides the frame and leaves its last tag in place.
    if (frame && color >= 0) frame->SetCurTag(std::to_string(color));
    ShowPart(frame, color >= 0);
}

void ShowMark(Handle<GameObject> mark, bool show, int tag) {
    ShowPart(mark, show);
    // The tag changes only on a mark that is being shown; one without a picker is shown as it is.
    if (!mark || !show || tag == kKeepTag) return;
    if (const auto picker = mark->GetComponent<UIImagePicker>()) picker->SetCurTag(std::to_string(tag));
}

std::string CountOf(const SlotData& data) {
    // The text wins: a count of 7 with the text "7/10" gives "7/10", and without a text "7". A
    // count of 0 without a text gives an empty string, which blanks the label.
    return data.CountText.empty() && data.nCount != 0 ? std::to_string(data.nCount) : data.CountText;
}

}  // namespace

void SlotData::Describe(Type<SlotData>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Field("nSlotDataID", &SlotData::nSlotDataID, Script)
        .Field("nIconID", &SlotData::nIconID, Script)
        .Field("nSlotType", &SlotData::nSlotType, Script)
        .Field("nCount", &SlotData::nCount, Script)
        .Field("CountText", &SlotData::CountText, Script)
        .Field("nParam1", &SlotData::nParam1, Script)
        .Field("nParam2", &SlotData::nParam2, Script)
        .Field("nParam3", &SlotData::nParam3, Script)
        .Field("luaData", &SlotData::luaData, Script)
        .Method("Clone", &SlotData::Clone);
}

void UISlot::SetSlotDataLua(SlotData& tempData, int color, int tipMode, int leftTopCornor, bool bBind, bool bClip,
                            bool bEquip) {
    // The local pointer keeps the data alive to the end of the call, even if `_slotInfo` is reset
    // meanwhile.
    const auto data = _slotInfo = SharedFrom(tempData);
    ShowFrames(color);
    if (_Icon && data->nIconID > 0) _Icon->SetSprite(IconTextureMgr::Instance().GetIconSprite(data->nIconID));
    ShowPart(_Icon, data->nIconID > 0);
    ShowPart(BindPic, bBind);
    ShowMark(_mapIcon, bClip, leftTopCornor);
    SetPartText(_itemCount, CountOf(*data));
    ShowMark(OnEquiped, bEquip, tipMode);
}

void UISlot::ClearSlot() {
    _slotInfo.reset();
    SetCoolDown(0, 0);
    ShowPart(_Icon, false);
    // Sets the tint to white, which also undoes a colour from SetIconColor.
    SetDark(false);
    SetPartText(_itemCount, "");
    ShowFrames(kNoColor);
    for (const auto mark : {BindPic, OnEquiped, _mapIcon}) ShowPart(mark, false);
    // Needed here because Update returns early when no time remains and would leave the overlay at
    // its last fill.
    UpdateFill();
}

void UISlot::ShowFrames(int color) {
    ShowFrame(ColorFrame, color);
    ShowFrame(ColorFrameC, color);
    ShowFrame(ColorFrameC_R, color);
}

void UISlot::SetCoolDown(float remainTime, float totalTime) {
    _remainCDTime = remainTime;
    _totalCDTime = totalTime;
}

void UISlot::SetIconColor(Color color) { SetPartColor(_Icon, color); }

void UISlot::SetGray(bool gray) {
    if (_Icon) _Icon->SetGrayScaleAmount(gray ? 1 : 0);
}

void UISlot::SetEquiped(bool equipped) { ShowPart(OnEquiped, equipped); }

Handle<RectTransform> UISlot::rectTransform() const { return RectTransform::Of(gameObject()); }

void UISlot::Start() {
    if (_itemIconFrame) _itemIconFrame->SetType(ImageType::Filled);
}

void UISlot::Update() {
    if (!(_remainCDTime > 0)) return;
    // Stopping at 0 lets the last step empty the overlay: with 0.01 s left and a frame of 0.016 s
    // the fill becomes 0, and later frames return above.
    _remainCDTime = std::max(0.0f, _remainCDTime - Time::deltaTime());
    UpdateFill();
}

void UISlot::UpdateFill() {
    // With 2.5 of 10 seconds left the fill is 0.25. A total of 0, as ClearSlot sets, gives 0
    // instead of a division by zero.
    if (_itemIconFrame) _itemIconFrame->SetFillAmount(_totalCDTime > 0 ? _remainCDTime / _totalCDTime : 0);
}

void UISlot::Describe(Type<UISlot>& type) {
    type.Extends<Behaviour>()
        .Field("isDragging", &UISlot::isDragging, Script)
        .Field("_Icon", &UISlot::_Icon, Stored | Script)
        .Field("_itemIconFrame", &UISlot::_itemIconFrame, Stored | Script)
        .Field("_itemCount", &UISlot::_itemCount, Stored | Script)
        .Field("ColorFrame", &UISlot::ColorFrame, Stored | Script)
        .Field("ColorFrameC", &UISlot::ColorFrameC, Stored | Script)
        .Field("ColorFrameC_R", &UISlot::ColorFrameC_R, Stored)
        .Field("BindPic", &UISlot::BindPic, Stored | Script)
        .Field("OnEquiped", &UISlot::OnEquiped, Stored | Script)
        .Field("_mapIcon", &UISlot::_mapIcon, Stored | Script)
        .Property("rectTransform", &UISlot::rectTransform)
        .Method("SetSlotDataLua", &UISlot::SetSlotDataLua)
        .Method("ClearSlot", &UISlot::ClearSlot)
        .Method("GetSlotData", &UISlot::GetSlotData)
        .Method("SetSlotData", &UISlot::SetSlotData)
        .Method("SetCoolDown", &UISlot::SetCoolDown)
        .Method("SetDark", &UISlot::SetDark)
        .Method("SetIconColor", &UISlot::SetIconColor)
        .Method("SetGray", &UISlot::SetGray)
        .Method("SetEquiped", &UISlot::SetEquiped);
}

}  // namespace kavrix
