/*
 * Runs the SDK demo against a recorder in place of the native side and checks both directions: the
 * native calls that the demo makes, and what it shows or logs for an answer. Answers arrive by
 * firing a module's slot directly or as a raw message through Receive(). While it lives, the demo
 * has its own handlers in the modules' slots, and its state is prepared and read through
 * Demo::shared(). An answer can also carry out an action that an earlier step left pending there.
 */
#include "devtools/tests/demo.h"
#include "engine/base/application.h"
#include "engine/base/format.h"
#include "platform/sdk/google_platform.h"
#include "platform/sdk/ios_platform.h"
#include "platform/sdk/mobile_mail_platform.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/sdk/telephone_verify_platform.h"
#include "platform/services/facebook_platform.h"
#include "platform/services/real_time_voice_platform.h"
#include "platform/services/social_platforms.h"
#include "support/game/sdk_test.h"
#include "support/native_recorder.h"
#include "support/user.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Action = Demo::ActionAfterLogin;

class SdkDemoTest : public SdkTest {
protected:
    // The SDK is started first, so the slots hold the fixture's listeners when the demo takes them
    // over and can be given back later. The native calls of the start are discarded, which leaves
    // a test with its own.
    SdkDemoTest() {
        StartSdk();
        Spawn(R"({"name": "Demo", "components": [{"type": "Demo"}]})");
        RunFrames(2);
        native.TakeCalls();
    }

    // Cuts each call at its first bracket, so "Module.Method(1)" becomes "Module.Method"; one
    // without a bracket stays whole. Taking the calls empties the record, so the next use returns
    // only what came since.
    std::vector<std::string> NativeCalls() {
        std::vector<std::string> names;
        for (const std::string& call : native.TakeCalls()) names.push_back(call.substr(0, call.find('(')));
        return names;
    }

    // Fires every slot of every module: what was heard, and what the fixture's listeners would have said.
    template <class... Modules>
    std::pair<std::vector<std::string>, std::vector<std::string>> FireEverySlot() {
        std::vector<std::string> listened;
        const auto fire = [&](auto& module) {
            for (auto* slot : module.slots()) {
                listened.push_back(Format("{0}.{1}", module.moduleName(), slot->name()));
                // A dMsgProcess slot can be fired without an argument list, which its listener
                // reports as "(absent)"; the other kinds are fired with no argument at all. The
                // choice is made at compile time because each branch fits only its own kind of
                // slot.
                if constexpr (std::is_same_v<std::remove_pointer_t<decltype(slot)>, dMsgProcess>) {
                    listened.back() += "(absent)";
                    slot->Fire(std::nullopt);
                } else {
                    slot->Fire();
                }
            }
        };
        (fire(Modules::Instance()), ...);
        // Both lists follow the order of the template arguments and, within a module, that of its
        // slots, so they can be compared element by element.
        return {TakeEvents(), listened};
    }

    // A member initializer runs before the constructor's body, so the recorder is in place when
    // StartSdk() is called.
    NativeRecorder& native = NativeRecorder::Install();
};

TEST_F(SdkDemoTest, ASuccessShowsItsArgumentsAndCarriesOutThePendingAction) {
    // The pending action waits for the next success: the one fired below leads to the native bind
    // call and sets this back to ACTION_NONE, so a later success does not repeat it.
    Demo::shared()._afterLoginAction = Action::ACTION_BINDFACEBOOK;
    // Ten digits and 31 letters make 41 characters. That is more than the 30 shown whole, so the
    // first ten and the last ten remain, with dots between.
    const std::string longId(31, 'x');
    OrvoPlatform::Instance().doMsgProcessDelegateSuccess.Fire(TextList{"short", "0123456789" + longId});
    EXPECT_EQ(Demo::shared().status, "Success[2]");
    EXPECT_THAT(Demo::shared().result, HasSubstr("arg0: short\narg1: 0123456789...xxxxxxxxxx\n"));
    // std::string can repeat a single byte only, and these characters take several bytes each.
    const auto repeated = [](const char* character, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += character;
        return text;
    };
    // Each of these characters takes three bytes in UTF-8. A limit counted in bytes would shorten
    // the 30 characters below, which are 90 bytes, and could cut through one of them.
    const std::string ten = repeated("甲", 10), tail = repeated("丙", 10);
    EXPECT_EQ(Demo::Shortened(ten + repeated("乙", 10) + tail), ten + repeated("乙", 10) + tail)
        << "thirty characters are shown whole";
    EXPECT_EQ(Demo::Shortened(ten + repeated("乙", 11) + tail), ten + "..." + tail) << "no character is cut";
    EXPECT_THAT(NativeCalls(), Contains("LoginMgr.BindByBrevantFacebook"));
    EXPECT_EQ(Demo::shared()._afterLoginAction, Action::ACTION_NONE);

    OrvoPlatform::Instance().doMsgProcessDelegateError.Fire(TextList{"41004", "2"});
    EXPECT_EQ(Demo::shared().result, "41004, ErrorCode: 2");
    ExpectError("帳號或密碼錯誤 - 2");
}

// The service sends "status" as a number and the player's values as texts.
TEST_F(SdkDemoTest, ThePlayerInfoReplyFillsTheHeaderAndARefusalSaysWhy) {
    // A success that carries the player's id makes the demo ask for the player's details, whose
    // answer is the message below.
    OrvoPlatform::Instance().doMsgProcessDelegateSuccess.Fire(TextList{"123456789"});
    EXPECT_THAT(NativeCalls(), Contains("OrvoPlatform.AdditionalOrvoProtocol"));
    // The entries "0", "1" and "2" are the id, the nickname and the platform, in that order.
    Receive(R"(1@@@9@@@{"reply":99,"status":0,"0":"123456789","1":"露娜","2":"OneClick"})");
    const Demo::Shared& state = Demo::shared();
    EXPECT_THAT((std::vector{state._playerId, state._nickname, state._platform}),
                testing::ElementsAre("123456789", "露娜", "OneClick"));

    Receive(R"(1@@@9@@@{"reply":99,"status":1})");
    ExpectError("Error: 1");
    // The status has to be a number: the text "0" does not count as success and is reported as a
    // missing status.
    Receive(R"(1@@@9@@@{"reply":99,"status":"0"})");
    ExpectError("Error: the reply has no status number");
    EXPECT_EQ(state._playerId, "123456789") << "a refusal keeps what the header shows";
}

TEST_F(SdkDemoTest, AOneClickPasswordChangeIsCheckedBeforeAnythingIsSent) {
    Demo::Shared& state = Demo::shared();
    // Each entry breaks one rule: the form of the current password, the form of the new one, or
    // that the two must differ. A refusal shows its toast and makes no other native call.
    for (const auto& [current, next, refusal] : {std::tuple{"ab", "abc123", "密碼格式錯誤"},
                                                 {"abc123", "a_b", "新密碼格式錯誤"},
                                                 {"abc123", "abc123", "新舊密碼不可相同"}}) {
        state.password_textField = current, state.new_password_textField = next;
        EXPECT_FALSE(Demo::ModifyQuickAccountPassword());
        ExpectError(refusal);
        EXPECT_THAT(NativeCalls(), testing::ElementsAre("VqTools.SafeToast")) << refusal;
    }
    state.new_password_textField = "abc456";
    // True means that the change was accepted, not that it is done. Without a session it is stored
    // as the pending action, and a one-click login is started first.
    EXPECT_TRUE(Demo::ModifyQuickAccountPassword());
    EXPECT_EQ(state._afterLoginAction, Action::ACTION_MODIFY_QUICKACCOUNT_PASSWORD) << "no session: log in first";
    EXPECT_THAT(NativeCalls(), Contains("LoginMgr.LoginByOneClickV2"));
}

TEST_F(SdkDemoTest, EachSocialPlatformReachesItsOwnHandlers) {
    InstagramPlatform::Instance().doMsgProcessCallbackOnSuccess.Fire(TextList{"Login", "1"});
    EXPECT_THAT(Logged(LogType::Log), Contains("[Login OnSuccess]"));
    // Checked before Twitter's slot is fired, because that adds just such a line. Crossed handlers
    // would put it here already.
    EXPECT_THAT(Logged(LogType::Log), testing::Not(Contains(HasSubstr("Twitter Uid"))));
    TwitterPlatform::Instance().doMsgProcessCallbackOnSuccess.Fire(TextList{"Login", "42"});
    EXPECT_THAT(Logged(LogType::Log), Contains("[Login OnSuccess] Twitter Uid:42"));
}

TEST_F(SdkDemoTest, AnEmailAnswerIsExplainedByItsOperation) {
    MobileMailPlatform::Instance().doMobileMailCallbackOnSuccess.Fire(TextList{"CreateAccount", "0"});
    EXPECT_THAT(Logged(LogType::Log), Contains("MobileMail Created, please get the auth mail before login"));
    // With the operation as the only argument, the missing code and message are shown as empty
    // texts.
    MobileMailPlatform::Instance().doMobileMailCallbackOnError.Fire(TextList{"Unknown"});
    ExpectError("[Unknown OnError] code: , message:");
    ExpectError("unknow api error");
}

// The fixture's listeners stand for the game's handlers, which the demo takes over while it runs.
TEST_F(SdkDemoTest, WhenItGoesEverySlotThatItTookHoldsWhatItHeldUnlessAssignedMeanwhile) {
    Receive("1@@@1@@@123456789");
    EXPECT_THAT(TakeEvents(), testing::IsEmpty()) << "the demo's own handler answers";
    EXPECT_EQ(Demo::shared().status, "Success[1]");
    bool heardMeanwhile = false;
    // Replaces the demo's handler while the demo is running. When the demo goes, it must leave
    // this one alone instead of putting the former listener back.
    GooglePlatform::Instance().doEventInitSucceeded = [&] { heardMeanwhile = true; };

    DestroyImmediate(*GameObject::Find("Demo"));
    auto [heard, listened] =
        FireEverySlot<OrvoPlatform, GooglePlatform, FacebookPlatform, IOSPlatform, TwitterPlatform,
                      TelephoneVerifyPlatform, InstagramPlatform, MobileMailPlatform, RealTimeVoicePlatform>();
    // This slot now belongs to the test's own handler, so the fixture's listener is not expected
    // to speak for it; the flag below covers it.
    std::erase(listened, "GooglePlatform.doEventInitSucceeded");
    EXPECT_EQ(heard, listened);
    EXPECT_TRUE(heardMeanwhile) << "a slot assigned while the demo ran keeps that";
}

// The console opens it again over the same run: once more, the first Escape only warns.
TEST_F(SdkDemoTest, EachOpeningWarnsAtItsFirstEscapeAndQuitsAtItsSecond) {
    User user{[this] { RunFrames(); }};
    user.PressKey(KeyCode::Escape);
    EXPECT_FALSE(Application::quitRequested());
    DestroyImmediate(*GameObject::Find("Demo"));
    // A new component in the same run must not take over the warning that the first one has
    // already given.
    Spawn(R"({"name": "Demo", "components": [{"type": "Demo"}]})");
    RunFrames(2);
    user.PressKey(KeyCode::Escape);
    EXPECT_FALSE(Application::quitRequested()) << "the second opening quit at its first Escape, unwarned";
    user.PressKey(KeyCode::Escape);
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace kavrix::test
