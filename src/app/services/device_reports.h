// What the device has told the application in this run. The shell writes it down, and the scripts' services read it.
#pragma once

#include "engine/base/per_run.h"
#include "engine/reflect/handle.h"
#include "platform/services/quick_actions.h"

namespace kavrix {

class AppsFlyerTrackerCallbacks;

struct DeviceReports {
    static DeviceReports& Current() { return PerRun<DeviceReports>(); }

    std::string GetShortcutType() const { return shortcut ? shortcut->type : ""; }
    bool IsAwakeFromBackground() const { return shortcut && shortcut->isAwakeFromBackground; }

    std::optional<QuickAction> shortcut;     // the one that started or resumed the application
    std::vector<DynamicShortcut> shortcuts;  // those that are published, or about to be
    std::string sFireBaseToken;
    Handle<AppsFlyerTrackerCallbacks> _AFTCallbacks;
};

}  // namespace kavrix
