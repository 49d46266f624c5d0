// Everything that stands in for the phone's services on a desktop. The host, or a test, installs it once the engine
// exists and before the start scene is loaded; it ends with the run. Push messages and the web view stay with the
// engine's failing forms, and the clipboard comes with the window.
#pragma once

#include <string>

#include "desktop/services/desktop_permissions.h"
#include "desktop/services/desktop_tools.h"
#include "desktop/services/local_account.h"

namespace kavrix {

class DesktopServices : public NativeClasses {
public:
    DesktopServices();

    DesktopPermissions& permissions() { return _permissions; }
    // Whether the game asked to quit in order to be started again. Read it before the engine ends.
    bool restartRequested() const { return _tools.restartRequested(); }

private:
    LocalAccount _account{*this};
    DesktopPermissions _permissions{*this};
    DesktopTools _tools{*this};
};

// `browser` is the program that opens addresses, such as "xdg-open"; a run that must start none leaves it empty.
DesktopServices& InstallDesktopServices(std::string browser = {});

}  // namespace kavrix
