// Pictures and tints that follow the game's state: a table of tagged entries, and a component that shows one of them on
// its object's image. A picker without a table ignores every call.
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/asset.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Image;
class Sprite;

struct UIImagePickerAsset_ImgData {
    std::string Tag;
    std::shared_ptr<Sprite> Img;
    std::shared_ptr<Sprite> ImgAlpha;  // for a ZVK_Image

    static void Describe(Type<UIImagePickerAsset_ImgData>& type);
};

struct UIImagePickerAsset : DataAsset {
    std::optional<std::vector<UIImagePickerAsset_ImgData>> ImgDatas;

    static void Describe(Type<UIImagePickerAsset>& type);
};

class UIImagePicker : public Behaviour {
public:
    std::string CurTag;
    std::shared_ptr<UIImagePickerAsset> uiImagePickerAsset;
    bool bSetNative = true;  // whether the image takes the size of each sprite

    const std::string& GetCurTag() const { return CurTag; }
    // The tag that is shown is not applied again. A tag or index that the table lacks clears the image.
    void SetCurTag(const std::string& tag);
    void SetCurTagByIndex(int index);

    static void Describe(Type<UIImagePicker>& type);

private:
    bool HasTable() const { return uiImagePickerAsset && uiImagePickerAsset->ImgDatas; }
    void Show(Image& image, const UIImagePickerAsset_ImgData* entry) const;
};

struct UIImageColorPickerAsset_Data {
    std::string Tag;
    Color _Color;

    static void Describe(Type<UIImageColorPickerAsset_Data>& type);
};

struct UIImageColorPickerAsset : DataAsset {
    std::optional<std::vector<UIImageColorPickerAsset_Data>> _ColorDatas;

    static void Describe(Type<UIImageColorPickerAsset>& type);
};

class UIImageColorPicker : public Behaviour {
public:
    std::string CurTag;
    std::shared_ptr<UIImageColorPickerAsset> uiColorPickerAsset;

    const std::string& GetCurTag() const { return CurTag; }
    // A tag that the table lacks leaves the colour as it is.
    void SetCurTag(const std::string& tag);

    static void Describe(Type<UIImageColorPicker>& type);
};

}  // namespace kavrix
