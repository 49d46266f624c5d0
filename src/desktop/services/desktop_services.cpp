/*
 * Assembles the desktop's native classes and provides them to the engine together with the
 * browser, attribution, screenshot and voice devices.
 */
#include "desktop/services/desktop_services.h"

#include "desktop/services/browser_opener.h"
#include "desktop/services/desktop_devices.h"
#include "desktop/services/missing_services.h"
#include "engine/base/service.h"

namespace kavrix {

// The account, permission and tool members have registered their methods on this object before the
// body runs; the missing services then add theirs, partly to the same native classes.
DesktopServices::DesktopServices() {
    (*this)[kPlayerClass].AddObject("currentActivity");
    (*this)[VoiceEngine::kEntryClass].AddObject("getInstance").Add("init", [] { return 0; });
    Sdk("unity.UnityPlugin").AddObject("new");
    AddMissingServices(*this);
}

DesktopServices& InstallDesktopServices(std::string browser) {
    const auto services = std::make_shared<DesktopServices>();
    Provide<NativeBridge>(services);
    Provide<UrlOpener>(std::make_shared<BrowserOpener>(std::move(browser)));
    Provide<Attribution>(std::make_shared<OrganicAttribution>());
    Provide<ImagePicker>(std::make_shared<ScreenshotSaver>());
    Provide<VoiceEngine>(std::make_shared<OfflineVoiceEngine>());
    return *services;
}

}  // namespace kavrix
