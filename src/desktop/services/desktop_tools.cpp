/*
 * Backs the small native utilities with desktop state: toasts, a progress notice, a sealed
 * key-value store and a list of pending notifications. The constructor binds script calls to this
 * object, which is why it must not be copied. Notifications wait in a map until the frame hook
 * finds one due and shows it as a toast.
 */
#include "desktop/services/desktop_tools.h"

#include <algorithm>
#include <limits>

#include "engine/base/application.h"
#include "engine/web/reachability.h"
#include "platform/sdk/orvo_tools.h"

namespace kavrix {
namespace {

std::string NetworkType() {
    switch (Reachability::Current()) {
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "4g";
        default: return "unknown";
    }
}

}  // namespace

DesktopTools::DesktopTools(NativeClasses& classes) {
    classes.Sdk("core.common.utils.VqTools")
        .Add("SafeToast", [this](std::string text) { _toast.Show(text); })
        .Add("CheckNetworkConnection", &Reachability::IsReachable)
        .Add("GetNetworkType", &NetworkType)
        .Add("RestartUnity", [this] {
            // Set before quitting, so that whoever sees the quit can already tell a restart from
            // an ordinary end.
            _restartRequested = true;
            Application::Quit();
        });
    // The message is kept apart from showing it: SetProgressMessage alone changes nothing on
    // screen, and the next ShowProgress picks it up. The endless duration leaves the notice up
    // until DismissProgress.
    classes.Sdk("core.common.utils.WaitProgress")
        .AddObject("Instance")
        .Add("SetProgressMessage", [this](std::string text) { _progressMessage = text; })
        .Add("ShowProgress", [this] { _progress.Show(_progressMessage, std::numeric_limits<double>::infinity()); })
        .Add("DismissProgress", [this] { _progress.Hide(); });
    classes.Sdk("platform.OrvoPlatform")
        .Add("SetValue_SystemSetting", [this](std::string key, std::string value) { _values.Set(key, value); })
        .Add("GetValue_SystemSetting", [this](std::string key) { return _values.Get(key).value_or(""); });
    AddNotifications(classes.Sdk("platform.GooglePlatform"));
}

void DesktopTools::AddNotifications(NativeClasses::Class& store) {
    for (const char* form : {"Notify", "NotifyWithImage", "NotifyWithURL"}) {
        // The three forms take the same arguments, and the icon is not used. A second notification
        // with the same id replaces the first.
        store.Add(form, [this](std::string /*icon*/, int id, std::string title, std::string text, std::int64_t time) {
            _notifications[id] = {time, title + "\n" + text};
        });
    }
    store.Add("CancelNotify", [this](int id) { _notifications.erase(id); });
    store.Add("CancelAllNotify", [this] { _notifications.clear(); });
}

void DesktopTools::ShowDueNotification() {
    // One toast at a time: with two notifications due at 1000 and 2000 and the time at 2500, the
    // one from 1000 is shown first and the other waits until that toast has gone.
    if (_notifications.empty() || _toast.isShowing()) return;
    const auto first = std::ranges::min_element(_notifications, {}, [](auto& entry) { return entry.second.dueMillis; });
    if (first->second.dueMillis > OrvoTools::CurrentTimeMillis()) return;
    // Extracting removes the entry, so it is shown once, and keeps its text alive until Show
    // returns.
    _toast.Show(_notifications.extract(first).mapped().text);
}

}  // namespace kavrix
