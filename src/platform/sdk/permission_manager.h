// Asks the player for runtime permissions (module 0 of the account SDK). Only the latest request is remembered: every
// answer goes to its callback.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/event.h"
#include "platform/sdk/sdk_module.h"

namespace kavrix {

// What to do when the player grants the permissions, refuses them this time, or refuses them for good.
class PermissionCallback {
public:
    using PermissionDelegate = std::function<void(const TextList&)>;

    PermissionCallback(PermissionDelegate confirm, PermissionDelegate cancel, PermissionDelegate denied);

    void OnConfirm(const TextList& permissions);
    void OnCancel(const TextList& permissions);
    void OnDenied(const TextList& permissions);

    Event<const TextList&> eventConfirm;
    Event<const TextList&> eventCancel;
    Event<const TextList&> eventDanied;
};

class PermissionManager : public SdkModule<PermissionManager, dMsgProcess> {
public:
    PermissionManager();

    // Without a callback the answer is ignored.
    void RequestPermission(const std::string& permission, std::shared_ptr<PermissionCallback> callback = nullptr);
    void RequestPermissions(const TextList& permissions, std::shared_ptr<PermissionCallback> callback = nullptr);
    bool CheckPermission(const std::string& permission) const;
    void OpenPermissionSetting() const;

private:
    MessageProcess Answers(void (PermissionCallback::*answer)(const TextList&));

    NativeHandle _permissionManager;
    std::shared_ptr<PermissionCallback> _callback;
};

}  // namespace kavrix
