/*
 * Looks up an entry in a tagged table and puts its sprites or its colour on the image beside the
 * picker. The sprite picker reaches Show by tag or by index, the colour picker works by tag alone.
 * SetCurTag records the tag before the lookup, so CurTag tells what was asked for last, not that
 * the table has it.
 */
#include "ui/widgets/ui_image_picker.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "ui/image/zvk_image.h"

namespace kavrix {
namespace {

// A linear search in which the first of several equal tags wins. The result points into the table,
// so it must not be kept across a change to it.
template <class Entry>
const Entry* FindTag(const std::vector<Entry>& entries, const std::string& tag) {
    const auto found = std::ranges::find(entries, tag, &Entry::Tag);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void UIImagePickerAsset_ImgData::Describe(Type<UIImagePickerAsset_ImgData>& type) {
    using Self = UIImagePickerAsset_ImgData;
    type.NativeOnly()
        .Field("Tag", &Self::Tag, Stored)
        .Field("Img", &Self::Img, Stored)
        .Field("ImgAlpha", &Self::ImgAlpha, Stored);
}

void UIImagePickerAsset::Describe(Type<UIImagePickerAsset>& type) {
    type.Extends<DataAsset>().Field("ImgDatas", &UIImagePickerAsset::ImgDatas, Stored);
}

void UIImagePicker::SetCurTag(const std::string& tag) {
    // The table is checked first, so a call without one leaves CurTag alone and the same tag can
    // still be applied once a table is set.
    if (!HasTable() || !Change(CurTag, tag)) return;
    if (const auto image = GetComponent<Image>()) Show(*image, FindTag(*uiImagePickerAsset->ImgDatas, tag));
}

void UIImagePicker::SetCurTagByIndex(int index) {
    const auto image = GetComponent<Image>();
    // Unlike SetCurTag, this applies an entry again even if it is already shown, and it leaves
    // CurTag unchanged when there is no image.
    if (!HasTable() || !image) return;
    const auto& entries = *uiImagePickerAsset->ImgDatas;
    const auto* entry = index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
    CurTag = entry ? entry->Tag : "";
    Show(*image, entry);
}

void UIImagePicker::Show(Image& image, const UIImagePickerAsset_ImgData* entry) const {
    image.SetSprite(entry ? entry->Img : nullptr);
    // The alpha sprite is cleared together with the main one, so that none is left over from the
    // previous entry.
    if (auto* withAlpha = dynamic_cast<ZVK_Image*>(&image))
        withAlpha->SetAlphaSprite(entry ? entry->ImgAlpha : nullptr);
    // A cleared image keeps its last size.
    if (entry && bSetNative) image.SetNativeSize();
}

void UIImagePicker::Describe(Type<UIImagePicker>& type) {
    type.Extends<Behaviour>()
        .Field("CurTag", &UIImagePicker::CurTag, Stored | Script)
        .Field("uiImagePickerAsset", &UIImagePicker::uiImagePickerAsset, Stored | Script)
        .Field("bSetNative", &UIImagePicker::bSetNative, Stored | Script)
        .Method("GetCurTag", &UIImagePicker::GetCurTag)
        .Method("SetCurTag", &UIImagePicker::SetCurTag)
        .Method("SetCurTagByIndex", &UIImagePicker::SetCurTagByIndex);
}

void UIImageColorPickerAsset_Data::Describe(Type<UIImageColorPickerAsset_Data>& type) {
    using Self = UIImageColorPickerAsset_Data;
    type.NativeOnly().Field("Tag", &Self::Tag, Stored).Field("_Color", &Self::_Color, Stored);
}

void UIImageColorPickerAsset::Describe(Type<UIImageColorPickerAsset>& type) {
    type.Extends<DataAsset>().NativeOnly().Field("_ColorDatas", &UIImageColorPickerAsset::_ColorDatas, Stored);
}

void UIImageColorPicker::SetCurTag(const std::string& tag) {
    if (!uiColorPickerAsset || !uiColorPickerAsset->_ColorDatas || !Change(CurTag, tag)) return;
    const auto image = GetComponent<Image>();
    const auto* entry = FindTag(*uiColorPickerAsset->_ColorDatas, tag);
    // A tag that was not found stays recorded, so asking for it again does not repeat the search.
    if (image && entry) image->SetColor(entry->_Color);
}

void UIImageColorPicker::Describe(Type<UIImageColorPicker>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("CurTag", &UIImageColorPicker::CurTag, Stored)
        .Field("uiColorPickerAsset", &UIImageColorPicker::uiColorPickerAsset, Stored);
}

}  // namespace kavrix
