#include "platform/sdk/permission_manager.h"

#include "engine/base/engine_log.h"
#include "engine/base/format.h"

namespace kavrix {
namespace {

void Raise(Event<const TextList&>& event, std::string_view answer, const TextList& permissions) {
    if (event.empty()) return EngineLog::Error(Format("[Unity PermissionCallback] {0} , but no instance here", answer));
    event.Invoke(permissions);
}

}  // namespace

PermissionCallback::PermissionCallback(PermissionDelegate confirm, PermissionDelegate cancel,
                                       PermissionDelegate denied) {
    if (confirm) eventConfirm.AddListener(std::move(confirm));
    if (cancel) eventCancel.AddListener(std::move(cancel));
    if (denied) eventDanied.AddListener(std::move(denied));
}

void PermissionCallback::OnConfirm(const TextList& permissions) { Raise(eventConfirm, "OnConfirm", permissions); }

void PermissionCallback::OnCancel(const TextList& permissions) { Raise(eventCancel, "OnCancel", permissions); }

void PermissionCallback::OnDenied(const TextList& permissions) { Raise(eventDanied, "OnDenied", permissions); }

PermissionManager::PermissionManager()
    : SdkModule("PermissionManager"), _permissionManager(SdkSingleton("core.common.PermissionManager")) {
    mMsgProcesses = {
        {"0", "PERMISSION_MSG_ONCANCEL", "PermissionProcessOnCancel", Answers(&PermissionCallback::OnCancel)},
        {"1", "PERMISSION_MSG_ONCONFIRM", "PermissionProcessOnConfirm", Answers(&PermissionCallback::OnConfirm)},
        {"2", "PERMISSION_MSG_USRDENIED", "PermissionProcessOnDenied", Answers(&PermissionCallback::OnDenied)},
    };
}

void PermissionManager::RequestPermission(const std::string& permission, std::shared_ptr<PermissionCallback> callback) {
    _callback = std::move(callback);
    EngineLog::Info("RequestPermission call java api");
    _permissionManager.Call("RequestPermission", permission);
}

void PermissionManager::RequestPermissions(const TextList& permissions, std::shared_ptr<PermissionCallback> callback) {
    _callback = std::move(callback);
    _permissionManager.Call("RequestPermissions", permissions);
}

bool PermissionManager::CheckPermission(const std::string& permission) const {
    return _permissionManager.Call<bool>("CheckPermission", permission);
}

void PermissionManager::OpenPermissionSetting() const { _permissionManager.Call("OpenPermissionSetting"); }

MessageReceiver::MessageProcess PermissionManager::Answers(void (PermissionCallback::*answer)(const TextList&)) {
    return [this, answer](const SdkArgs& permissions) {
        // Pinned, since the answer may well make the next request.
        if (const auto callback = _callback) ((*callback).*answer)(permissions.value_or(TextList()));
    };
}

}  // namespace kavrix
