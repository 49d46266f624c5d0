// The small services that a desktop does have behind the bridge: toasts, the progress notice, the network's type,
// restarting, the key-value store, and local notifications for as long as the client runs.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "desktop/services/native_classes.h"
#include "desktop/services/sealed_store.h"
#include "desktop/services/toast.h"

namespace kavrix {

class DesktopTools {
public:
    explicit DesktopTools(NativeClasses& classes);
    DesktopTools(const DesktopTools&) = delete;

    bool restartRequested() const { return _restartRequested; }

private:
    struct Notification {
        std::int64_t dueMillis;
        std::string text;
    };

    void AddNotifications(NativeClasses::Class& store);
    void ShowDueNotification();

    SealedStore _values{"system_settings.json"};
    Toast _toast;
    Toast _progress;
    std::string _progressMessage;
    std::map<int, Notification> _notifications;
    bool _restartRequested = false;
    FrameHook _hook{FramePhase::Messages, "Notifications", [this] { ShowDueNotification(); }};
};

}  // namespace kavrix
