/*
 * Passes one switch on to the items of a group, and from a button item to its ButtonController.
 */
#include "ui/components/wnd_group.h"

#include "engine/reflect/type.h"
#include "ui/components/button_controller.h"

namespace kavrix {

void WndGroupItem::Describe(Type<WndGroupItem>& type) { type.Extends<Behaviour>().NativeOnly(); }

void WndGroupItem_Button::SetGroupItemEnabled(bool enabled) {
    if (_button) _button->SetButtonEnabled(enabled);
}

void WndGroupItem_Button::Describe(Type<WndGroupItem_Button>& type) {
    type.Extends<WndGroupItem>().NativeOnly().Field("_button", &WndGroupItem_Button::_button, Stored);
}

void WndGroup::SetGroupEnable(bool enabled) {
    // Only a change is passed on. With the group already enabled, another call with true returns
    // here, even if an item was disabled by itself in between.
    if (std::exchange(_groupEnabled, enabled) == enabled) return;
    for (const auto item : _items) {
        // Empty entries of the list are skipped.
        if (item) item->SetGroupItemEnabled(enabled);
    }
}

void WndGroup::Describe(Type<WndGroup>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("_items", &WndGroup::_items, Stored)
        .Field("_groupEnabled", &WndGroup::_groupEnabled, Stored)
        .Method("SetGroupEnable", &WndGroup::SetGroupEnable, Native);
}

}  // namespace kavrix
