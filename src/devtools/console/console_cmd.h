// A page of the developer console: it draws in the console's window in place of the log while it is the current page.
// The console owns its pages.
#pragma once

#include <string>

namespace kavrix {

class ConsoleCmd {
public:
    explicit ConsoleCmd(std::string name) : CmdName(std::move(name)) {}
    virtual ~ConsoleCmd() = default;

    // The console closes while this page is current.
    virtual void V_OnClose() {}
    // In the console window's GUI pass.
    virtual void V_OnGUI() {}
    virtual void V_Update() {}

    std::string CmdName;  // the page's title
};

}  // namespace kavrix
