/*
 * Turns the clicks on the panel's two buttons into flags, which PermissionPrompts polls and
 * clears, and writes texts and visibility to the panel's parts. Each part is checked before use,
 * so an incomplete panel shows less but does not fail.
 */
#include "content/update/permission_comp.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"

namespace kavrix {

void PermissionComp::Awake() {
    Listen(_ConfirmOK, &PermissionComp::Click);
    Listen(_ConfirmCancel, &PermissionComp::ClickCancel);
}

void PermissionComp::Listen(Handle<GameObject> button, void (PermissionComp::*click)()) {
    // Both the object and its Button may be absent; either way the handle stays null and no
    // listener is added.
    const Handle<Button> control = button ? button->GetComponent<Button>() : nullptr;
    // The listener keeps a handle to this component and the member function to call, so one Listen
    // serves both buttons.
    if (control) control->onClick.AddListener([self = Handle(this), click] { (*self.*click)(); });
}

void PermissionComp::Activate(Handle<GameObject> object, bool active) {
    if (object) object->SetActive(active);
}

void PermissionComp::Write(Handle<Text> label, const std::string& text) {
    if (label) label->SetText(text);
}

void PermissionComp::Describe(Type<PermissionComp>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("_root", &PermissionComp::_root, Stored)
        .Field("_ConfirmWnd", &PermissionComp::_ConfirmWnd, Stored)
        .Field("_ConfirmOK", &PermissionComp::_ConfirmOK, Stored)
        .Field("_ConfirmCancel", &PermissionComp::_ConfirmCancel, Stored)
        .Field("_Title", &PermissionComp::_Title, Stored)
        .Field("_Text", &PermissionComp::_Text, Stored)
        .Field("_ButtonOK", &PermissionComp::_ButtonOK, Stored)
        .Field("_ButtonCancel", &PermissionComp::_ButtonCancel, Stored)
        .Field("bClickedOK", &PermissionComp::bClickedOK, Stored)
        .Field("bClickedCancel", &PermissionComp::bClickedCancel, Stored);
}

}  // namespace kavrix
