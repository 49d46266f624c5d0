/*
 * Puts the SDK's receiver into the scene and records what its modules fire. StartSdk creates the
 * Orvo object, then fills the modules' slots with listeners that append to the test's event list,
 * and last sets the Lua globals. Receive feeds the receiver directly.
 */
#include "support/game/sdk_test.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/orvo.h"
#include "platform/sdk/google_platform.h"
#include "platform/sdk/ios_platform.h"
#include "platform/sdk/mobile_mail_platform.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/sdk/telephone_verify_platform.h"
#include "platform/services/facebook_platform.h"
#include "platform/services/real_time_voice_platform.h"

namespace kavrix::test {
namespace {

std::string Show() { return {}; }
// Arguments a and b show as "(a,b)"; a missing list shows as "(absent)", which keeps it apart from
// an empty one.
std::string Show(const SdkArgs& args) { return Format("({0})", args ? Join(*args, ",") : "absent"); }

}  // namespace

template <class... Modules>
void SdkTest::ListenTo() {
    const auto listen = [this](auto& module) {
        for (auto* slot : module.slots()) {
            const std::string name = Format("{0}.{1}", module.moduleName(), slot->name());
            *slot = [this, name](const auto&... args) { _events.push_back(name + Show(args...)); };
        }
    };
    (listen(Modules::Instance()), ...);
}

void SdkTest::StartSdk() {
    GameObject::Create(Orvo::kObjectName).AddComponent<Orvo>();
    ListenTo<OrvoPlatform, GooglePlatform, FacebookPlatform, IOSPlatform, TwitterPlatform, TelephoneVerifyPlatform,
             InstagramPlatform, MobileMailPlatform, RealTimeVoicePlatform>();
    // The loop makes globals for five of the modules, such as GooglePlatform for
    // OrvoSDK.Platform.GooglePlatform.
    Lua(R"(
        OrvoFunction, Cmd = OrvoSDK.OrvoFunction, OrvoSDK.Command.Extended.eNetCmd_Extended
        for name in ("Orvo Google Facebook IOS TelephoneVerify"):gmatch("%a+") do
            _G[name .. "Platform"] = OrvoSDK.Platform[name .. "Platform"]
        end)");
}

void SdkTest::Receive(const std::string& line) { Orvo::Instance()->MsgReceiver(line); }

bool SdkTest::LogContains(std::string_view text) const { return Contains(Join(Logged(), "\n"), text); }

}  // namespace kavrix::test
