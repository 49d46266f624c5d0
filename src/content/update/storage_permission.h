// How the run stands with the permission to read the device's storage, without which the update does not begin.
#pragma once

#include "engine/base/per_run.h"

namespace kavrix {

struct StoragePermission {
    enum : int { kSentToSettings = -3, kDenied, kCancelled, kUnknown, kGranted };

    static StoragePermission& Current() { return PerRun<StoragePermission>(); }

    // Notes a permission that is granted already.
    static void CheckPermission();
    // Has the platform ask the player. The answer changes the state in a later frame.
    static void RequestPermission();

    int iConfirm_READ_EXTERNAL_STORAGE = kUnknown;
    bool bTransferPermission = false;  // the player has been sent to the settings page
    bool bRestart = false;             // a request to quit restarts the application, so that a new permission holds
};

}  // namespace kavrix
