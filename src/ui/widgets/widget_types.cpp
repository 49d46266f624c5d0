/*
 * Enters the widget classes and their data records in the type registry, each under a name given
 * as text.
 */
#include "ui/widgets/widget_types.h"

#include "engine/reflect/type.h"
#include "ui/widgets/icon_texture_mgr.h"
#include "ui/widgets/infinite_scroll.h"
#include "ui/widgets/list_entries.h"
#include "ui/widgets/ui_slot.h"
#include "ui/widgets/ui_string.h"
#include "ui/widgets/value_widgets.h"
#include "ui/widgets/vq_scroll_rect_snap_with_socket.h"
#include "ui/widgets/wnd_form_atlas.h"

namespace kavrix {

// The name is a separate string that the compiler does not compare with the class, so renaming a
// class leaves its registered name as it was. A new widget needs its header above and a line here.
void RegisterWidgetTypes(TypeRegistry& types) {
    // Records stand before the types that hold them, such as `WndFormSpriteData` before
    // `WndFormAtlas`, and `VQScrollRectSnap` stands before the class that extends it.
    types.Add<WndFormSpriteData>("WndFormSpriteData")
        .Add<WndFormAtlas>("WndFormAtlas")
        .Add<IconTextureMgr>("IconTextureMgr")
        .Add<UIImagePickerAsset_ImgData>("UIImagePickerAsset_ImgData")
        .Add<UIImagePickerAsset>("UIImagePickerAsset")
        .Add<UIImagePicker>("UIImagePicker")
        .Add<UIImageColorPickerAsset_Data>("UIImageColorPickerAsset_Data")
        .Add<UIImageColorPickerAsset>("UIImageColorPickerAsset")
        .Add<UIImageColorPicker>("UIImageColorPicker")
        .Add<UIImagePickerController>("UIImagePickerController")
        .Add<UIDigital>("UIDigital")
        .Add<UICurrency>("UICurrency")
        .Add<UIString>("UIString")
        .Add<SlotData>("SlotData")
        .Add<UISlot>("UISlot")
        .Add<UIHunterItem>("UIHunterItem")
        .Add<UIFriendInfo>("UIFriendInfo")
        .Add<UIQuestItem>("UIQuestItem")
        .Add<VQScrollRectSnap>("VQScrollRectSnap")
        .Add<VQScrollRectSnapWithSocket>("VQScrollRectSnapWithSocket")
        .Add<InfiniteScroll>("InfiniteScroll")
        .Add<InfiniteHorizontalScroll>("InfiniteHorizontalScroll")
        .Add<InfiniteVerticalScroll>("InfiniteVerticalScroll");
}

}  // namespace kavrix
