/*
 * Asks the PermissionManager about one permission and keeps the outcome as a number in the run's
 * StoragePermission. The three delegates of a request differ only in the callback name they log
 * and the state they store, so the result is read from that field and not handed to a caller.
 */
#include "content/update/storage_permission.h"

#include "core/vq_debug.h"
#include "platform/sdk/permission_manager.h"

namespace kavrix {
namespace {

constexpr const char* kPermission = "android.permission.READ_EXTERNAL_STORAGE";

PermissionCallback::PermissionDelegate Answer(const char* callback, int state) {
    // The lambda keeps the bare pointer, so the name has to outlive the request, as a string
    // literal does.
    return [callback, state](const TextList& permissions) {
        std::string line = Format("User override permission {0} callback permissions: ", callback);
        for (const std::string& permission : permissions) line += "[" + permission + "]";
        VQDebug::Log(line);
        StoragePermission::Current().iConfirm_READ_EXTERNAL_STORAGE = state;
    };
}

}  // namespace

void StoragePermission::CheckPermission() {
    // A negative check leaves the state alone, so an earlier kDenied or kCancelled stays.
    if (PermissionManager::Instance().CheckPermission(kPermission)) Current().iConfirm_READ_EXTERNAL_STORAGE = kGranted;
}

void StoragePermission::RequestPermission() {
    PermissionManager::Instance().RequestPermission(
        kPermission, std::make_shared<PermissionCallback>(Answer("OnComfirm", kGranted), Answer("OnCancel", kCancelled),
                                                          Answer("OnDenied", kDenied)));
}

}  // namespace kavrix
