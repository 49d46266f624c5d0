// The square in which an item or skill is shown: icon, quality frame, count, marks and a cool-down. The layout may
// leave out any of its parts.
#pragma once

#include "ui/widgets/ui_image_picker.h"

namespace kavrix {

class RectTransform;
class Text;
class ZVK_Image;

// What a slot shows, shared with the scripts. The slot itself reads only the icon and the count.
struct SlotData : Object {
    int nSlotDataID = 0;
    int nIconID = 0;  // no icon unless positive
    int nSlotType = 0;
    int nCount = 0;         // 0 is not shown
    std::string CountText;  // shown in place of the count unless empty
    int nParam1 = 0;
    int nParam2 = 0;
    int nParam3 = 0;
    Value luaData;

    std::shared_ptr<SlotData> Clone() const { return std::make_shared<SlotData>(*this); }

    static void Describe(Type<SlotData>& type);
};

class UISlot : public Behaviour {
public:
    bool isDragging = false;  // kept for the scripts
    Handle<ZVK_Image> _Icon;
    Handle<Image> _itemIconFrame;  // the cool-down's overlay
    Handle<Text> _itemCount;
    Handle<UIImagePicker> ColorFrame;
    Handle<UIImageColorPicker> ColorFrameC;
    Handle<UIImageColorPicker> ColorFrameC_R;
    Handle<GameObject> BindPic;
    Handle<GameObject> OnEquiped;
    Handle<GameObject> _mapIcon;  // the corner mark

    // The numbers are tags of pickers: `color` of the frames, which a negative one hides, `tipMode` of the equipped
    // mark and `leftTopCornor` of the corner mark, where -1 keeps the tag. `bClip` shows the corner mark.
    void SetSlotDataLua(SlotData& tempData, int color, int tipMode, int leftTopCornor, bool bBind, bool bClip,
                        bool bEquip);
    // Leaves the icon grey if it is.
    void ClearSlot();
    std::shared_ptr<SlotData> GetSlotData() const { return _slotInfo; }
    // Has no effect: a slot is filled by SetSlotDataLua alone.
    void SetSlotData(const std::shared_ptr<SlotData>&) {}

    // The fill follows from the next frame on; with no time remaining it stays as it is.
    void SetCoolDown(float remainTime, float totalTime);
    void SetDark(bool dark) { SetIconColor(dark ? Color::gray() : Color::white()); }
    void SetIconColor(Color color);
    void SetGray(bool gray);
    void SetEquiped(bool equipped);
    Handle<RectTransform> rectTransform() const;

    static void Describe(Type<UISlot>& type);

private:
    void Start() override;
    void Update() override;
    void UpdateFill();
    void ShowFrames(int color);

    std::shared_ptr<SlotData> _slotInfo;
    float _totalCDTime = 0;
    float _remainCDTime = 0;
};

}  // namespace kavrix
