// The start scene's panel for the permission prompts, a component of the scene entry's object. It only shows texts and
// notes clicks; any of its parts may be missing.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace kavrix {

class Text;

class PermissionComp : public Behaviour {
public:
    void Click() { bClickedOK = true; }
    void ClickCancel() { bClickedCancel = true; }

    bool IsShow() const { return IsActive(_root); }
    bool IsShowConfirm() const { return IsActive(_ConfirmWnd); }
    bool IsShowConfirmOK() const { return IsActive(_ConfirmOK); }
    bool IsShowConfirmCancel() const { return IsActive(_ConfirmCancel); }
    void SetShow(bool show) { Activate(_root, show); }
    void SetShowConfirm(bool show) { Activate(_ConfirmWnd, show); }
    void SetShowConfirmOK(bool show) { Activate(_ConfirmOK, show); }
    void SetShowConfirmCancel(bool show) { Activate(_ConfirmCancel, show); }

    void SetTitle(const std::string& text) { Write(_Title, text); }
    void SetText(const std::string& text) { Write(_Text, text); }
    void SetButtonOK(const std::string& text) { Write(_ButtonOK, text); }
    void SetButtonCancel(const std::string& text) { Write(_ButtonCancel, text); }

    static void Describe(Type<PermissionComp>& type);

    // Whoever acts on a click clears it.
    bool bClickedOK = false;
    bool bClickedCancel = false;

private:
    static bool IsActive(Handle<GameObject> object) { return object && object->activeSelf(); }
    static void Activate(Handle<GameObject> object, bool active);
    static void Write(Handle<Text> label, const std::string& text);

    void Awake() override;
    void Listen(Handle<GameObject> button, void (PermissionComp::*click)());

    Handle<GameObject> _root, _ConfirmWnd, _ConfirmOK, _ConfirmCancel;
    Handle<Text> _Title, _Text, _ButtonOK, _ButtonCancel;
};

}  // namespace kavrix
