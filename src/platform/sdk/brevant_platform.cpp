/*
 * Passes requests for account and web pages to the native class, and order requests to
 * GooglePlatform.
 */
#include "platform/sdk/brevant_platform.h"

#include "platform/sdk/google_platform.h"

namespace kavrix {

BrevantPlatform::BrevantPlatform() : SdkModule("BrevantPlatform") {
    mMsgProcesses = {{"1", "ORVO_PLATFORM_TEST_MSG", "MsgProcessTest", Calls(&BrevantPlatform::MsgProcessTest)}};
}

void BrevantPlatform::MsgProcessTest(const SdkArgs& args) {
    // The slot is tested first, so a test message that nobody listens for passes silently. The
    // handler gets the first three arguments, in order.
    if (doMsgProcessTest) doMsgProcessTest.Fire(TextArgument(args, 0), TextArgument(args, 1), TextArgument(args, 2));
}

void BrevantPlatform::StartWebBilling(const std::string& nickname, const std::string& setid, const std::string& lan,
                                      const std::string& ctype) {
    GetOrvoClass().Call("StartWebBilling", nickname, setid, lan, ctype);
}

void BrevantPlatform::StartVQWeb(const std::string& nickname, const std::string& setid, const std::string& redirectno,
                                 const std::string& lan, const std::string& ctype, const std::string& characterid) {
    GetOrvoClass().Call("StartVQWeb", nickname, setid, redirectno, lan, ctype, characterid);
}

// Goes through the Google module's native class and not through GetOrvoClass(), so it needs that
// module's instance.
void BrevantPlatform::RequestVQOrderList() { GooglePlatform::Instance().RequestVQOrderList(); }

}  // namespace kavrix
