// Opens our own account panels and web pages. It is module 3 of the account SDK, whose lines are not dispatched.
#pragma once

#include <string>

#include "platform/sdk/sdk_module.h"

namespace kavrix {

using dMsgProcessTest = Slot<const std::string&, const std::string&, const std::string&>;

class BrevantPlatform : public SdkModule<BrevantPlatform, dMsgProcessTest> {
public:
    BrevantPlatform();

    void MsgProcessTest(const SdkArgs& args);

    static void OpenDevLoginPanel() { GetOrvoClass().Call("OpenDevLoginPanel"); }
    void OpenMainFrame() { GetOrvoClass().Call("UnityFC_OpenMainFrame"); }
    void OpenWebFrame() { GetOrvoClass().Call("UnityFC_OpenWebFrame"); }
    void OpenFirstLoginPanel() { GetOrvoClass().Call("OpenFirstLoginPanel"); }
    void OpenLoginVQAccountPanel() { GetOrvoClass().Call("OpenLoginVQAccountPanel"); }
    void OpenCreateVQAccountPanel() { GetOrvoClass().Call("OpenCreateVQAccountPanel"); }
    void OpenModifyVQPasswordPanel() { GetOrvoClass().Call("OpenModifyVQPasswordPanel"); }
    void OpenForgotWebview() { GetOrvoClass().Call("OpenForgotWebview"); }
    void OpenGetBackPanel() { GetOrvoClass().Call("OpenGetBackPanel"); }
    void CloseAllPanell() { GetOrvoClass().Call("CloseAllPanell"); }

    void StartWebBilling(const std::string& nickname, const std::string& setid, const std::string& lan,
                         const std::string& ctype);
    // `redirectno` is the page: 1 game zone, 2 news, 3 mall, 4 member benefits, 5 problem report.
    void StartVQWeb(const std::string& nickname, const std::string& setid, const std::string& redirectno,
                    const std::string& lan, const std::string& ctype, const std::string& characterid);
    void RequestVQOrderList();

    static NativeHandle GetOrvoClass() { return SdkClass("platform.BrevantPlatform"); }

    dMsgProcessTest doMsgProcessTest{this, "doMsgProcessTest"};
};

}  // namespace kavrix
