/*
 * Sends text lines to the platform receiver and compares the slots that fire, as the fixture
 * records them, with the expected ones. A line is split at @@@ into module, message and argument
 * block, and the block at ### into arguments. One table of accepted lines serves twice: sent as it
 * stands to check routing, and as raw material for randomly damaged input. The other tests cover
 * rejected lines, empty slots, several handlers on one slot and slots replaced from Lua. Platform
 * singletons keep their state between the lines of a test, so some checks depend on what was
 * received earlier.
 */
#include <random>

#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "platform/orvo.h"
#include "platform/sdk/brevant_platform.h"
#include "platform/sdk/google_platform.h"
#include "platform/sdk/ios_platform.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/services/real_time_voice_platform.h"
#include "recorded_sdk_test.h"

namespace kavrix::test {
namespace {

// One input and the exact text its recorded events must give. Events are joined with a space
// before comparing, so a line that fires two slots, or the right slot twice, fails its row.
struct Line {
    const char* text;
    const char* event;  // "" when no slot fires
};

// Empty pieces between separators are skipped: "@@@1@@@@@@1@@@a###### b@@@extra" gives module 1,
// message 1 and arguments "a" and " b", and the fourth part is ignored. A missing or empty block
// shows as (absent), but a block of bare ### is an empty list, shown as (). For messages 17 and 18
// of module 1 the first argument picks the slot: 1 means success and is dropped, with any surplus
// arguments, while 0, 2 or nothing means failure and the list is passed on whole.
constexpr Line kSoundLines[] = {
    {"1@@@0@@@a###b###c", "OrvoPlatform.doMsgProcessDelegateTest(a,b,c)"},
    {"1@@@1", "OrvoPlatform.doMsgProcessDelegateSuccess(absent)"},
    {"1@@@1@@@", "OrvoPlatform.doMsgProcessDelegateSuccess(absent)"},
    {"1@@@1@@@###", "OrvoPlatform.doMsgProcessDelegateSuccess()"},
    {"@@@1@@@@@@1@@@a###### b@@@extra", "OrvoPlatform.doMsgProcessDelegateSuccess(a, b)"},
    {"1@@@2@@@41004###2", "OrvoPlatform.doMsgProcessDelegateError(41004,2)"},
    {"1@@@3@@@2###-1", "OrvoPlatform.doMsgProcessDelegateNetError(2,-1)"},
    {"1@@@4@@@a", "OrvoPlatform.doMsgProcessDelegateBindSuccess(a)"},
    {"1@@@5@@@0###hunter22", "OrvoPlatform.doMsgProcessDelegateModifySuccess(0,hunter22)"},
    {"1@@@10@@@ok", "OrvoPlatform.doMsgProcessDelegateClearUserInfo(ok)"},
    {"1@@@11@@@k", "OrvoPlatform.doMsgProcessVoiceUploadSuccess(k)"},
    {"1@@@12@@@k", "OrvoPlatform.doMsgProcessVoicePlayComplete(k)"},
    {"1@@@13@@@k###1###0", "OrvoPlatform.doMsgProcessVoicePlayError(k,1,0)"},
    {"1@@@14", "OrvoPlatform.doMsgProcessLoginViewClose(absent)"},
    {"1@@@15", "OrvoPlatform.doMsgProcessUserCancelVoicePermission(absent)"},
    {"1@@@16", "OrvoPlatform.doMsgProcessVoicePermissionDeny(absent)"},
    {"1@@@17@@@1###k###x", "OrvoPlatform.doMsgProcessImagePersonalUploadSuccess(k)"},
    {"1@@@17@@@2###k", "OrvoPlatform.doMsgProcessImagePersonalUploadFail(2,k)"},
    {"1@@@18@@@1###l###s###x", "OrvoPlatform.doMsgProcessImageMessageUploadSuccess(l,s)"},
    {"1@@@18@@@0", "OrvoPlatform.doMsgProcessImageMessageUploadFail(0)"},
    {"1@@@17", "OrvoPlatform.doMsgProcessImagePersonalUploadFail(absent)"},
    {"1@@@18@@@###", "OrvoPlatform.doMsgProcessImageMessageUploadFail()"},
    {"2@@@1@@@1", "GooglePlatform.doEventInitSucceeded"},
    {"2@@@1@@@2", "GooglePlatform.doEventInitFailed"},
    {"2@@@2", "GooglePlatform.doEventPurchaseSucceeded"},
    {"2@@@3", "GooglePlatform.doEventUserCanceled"},
    {"2@@@4@@@1", "GooglePlatform.doEventPurchaseFailed"},
    {"2@@@5", "GooglePlatform.doEventDeviceNotSupportGooglePlayService"},
    {"2@@@6", "GooglePlatform.doEventMissGoogleAccount"},
    {"2@@@8", "GooglePlatform.doEventCharacterNotExist"},
    {"2@@@9@@@-3", "GooglePlatform.doEventVerifyFail"},
    {"2@@@10@@@0", ""},
    {"2@@@10@@@3", "GooglePlatform.doEventRequestGold"},
    {"2@@@11@@@1", "GooglePlatform.doEventGooglePlayApiConnected"},
    {"2@@@11@@@0", "GooglePlatform.doEventGooglePlayApiConnectionSuspended"},
    {"4@@@1@@@Sharer###id", "FacebookPlatform.doMsgProcessCallbackOnSuccess(Sharer,id)"},
    {R"(4@@@1@@@Send_Request_Data###{"data":[]})",
     R"(FacebookPlatform.doMsgProcessCallbackOnSuccess(Send_Request_Data,{"data":[]}))"},
    {"4@@@2", "FacebookPlatform.doMsgProcessCallbackOnCancel(absent)"},
    {"4@@@3@@@Login###x", "FacebookPlatform.doMsgProcessCallbackOnError(Login,x)"},
    {"5@@@1@@@1", "IOSPlatform.doEventInitSucceeded"},
    {"5@@@2", "IOSPlatform.doEventPurchaseSucceeded"},
    {"5@@@3", "IOSPlatform.doEventUserCanceled"},
    {"5@@@4@@@7", "IOSPlatform.doEventPurchaseFailed"},
    {"5@@@8", "IOSPlatform.doEventCharacterNotExist"},
    {"5@@@9@@@7", "IOSPlatform.doEventVerifyFail"},
    {"5@@@10@@@1", "IOSPlatform.doEventRequestGold"},
    {"5@@@11@@@1", "IOSPlatform.doEventGameCenterAuthenticateSucceeded"},
    {"5@@@11@@@0", "IOSPlatform.doEventGameCenterAuthenticateFailed"},
    {R"(5@@@12@@@{"a":12.5,"b":"100"})", "IOSPlatform.doEventLoadAchievementsDone"},
    {"6@@@1", "TwitterPlatform.doMsgProcessCallbackOnSuccess(absent)"},
    {"6@@@3@@@Compose", "TwitterPlatform.doMsgProcessCallbackOnError(Compose)"},
    {"7@@@1@@@0###5###300###0###2###9", ""},
    {"7@@@2@@@1", "TelephoneVerifyPlatform.doEventBindSucceeded"},
    {"7@@@2@@@0", "TelephoneVerifyPlatform.doEventBindFailed"},
    {"7@@@2@@@5", ""},
    {"7@@@3@@@1", "TelephoneVerifyPlatform.doEventRequestPassSucceeded"},
    {"7@@@3@@@5", "TelephoneVerifyPlatform.doEventRequestPassFailed"},
    {"7@@@4@@@0", "TelephoneVerifyPlatform.doEventVerifyCodeReady"},
    {"7@@@4@@@1", ""},
    {"7@@@4@@@2", "TelephoneVerifyPlatform.doEventTelephoneNumberRepeat"},
    {"8@@@2@@@SharePhoto", "InstagramPlatform.doMsgProcessCallbackOnCancel(SharePhoto)"},
    {"9@@@1@@@Login###1", "MobileMailPlatform.doMobileMailCallbackOnSuccess(Login,1)"},
    {"9@@@2@@@Login###-9###x", "MobileMailPlatform.doMobileMailCallbackOnError(Login,-9,x)"},
    {R"(10@@@1@@@7###2###{}###["a.jpg"])", "RealTimeVoicePlatform.doEventHostInfoUpdated"},
    {R"(10@@@2@@@{"7":{"version":1,"information":"{}","recentImage":"[\"a\"]"}})",
     "RealTimeVoicePlatform.doEventSyncAllHostInfoDone"},
    {"10@@@3@@@1", "RealTimeVoicePlatform.doEventCommitInfoSuccess"},
    {"10@@@3@@@0", "RealTimeVoicePlatform.doEventCommitInfoFail"},
    {"10@@@4@@@1", "RealTimeVoicePlatform.doEventDeleteRecentImageSuccess"},
    {"10@@@4@@@0", "RealTimeVoicePlatform.doEventDeleteRecentImageFail"},
    // Not for us.
    {"0@@@1@@@before.any.request", ""},
    {"3@@@1@@@a###b###c", ""},
    {"01@@@1", ""},
    {" 1@@@1", ""},
    {"11@@@1", ""},
    {"1", ""},
    {"", ""},
};

using SdkLines = RecordedSdkTest;

TEST_F(SdkLines, TheReceiverIntroducesItselfToTheNativePlugin) {
    // Index 1 is the second call recorded since the fixture started. Its arguments are the
    // activity followed by the receiver object, which the plugin must be able to call by method
    // name.
    const NativeCall& plugin = native.calls().at(1);
    EXPECT_EQ(plugin.className, "com.brevant.orvo.unity.UnityPlugin");
    EXPECT_EQ(plugin.arguments.at(0), Orvo::GetUnityActivety().value());
    EXPECT_TRUE(CallByName(*plugin.arguments.at(1).object().get(), "onButtonClicked"));
    EXPECT_THAT(startCalls, ElementsAre("FacebookPlatform.SetDoubleLogin(True)"));
}

// The rows share one set of singletons and run in table order. Module numbers must match exactly,
// which is why "01" and " 1" reach nothing although both would parse as 1.
TEST_F(SdkLines, EachReachesItsSlot) {
    // This replaces whatever the slot held, so a delivery to it fails the test directly instead of
    // only showing up as an event. The row beginning with 3 is the one that would trigger it.
    BrevantPlatform::Instance().doMsgProcessTest = [](auto...) { ADD_FAILURE() << "module 3 is not dispatched"; };
    for (const Line& line : kSoundLines) {
        Receive(line.text);
        EXPECT_EQ(Join(TakeEvents(), " "), line.event) << line.text;
    }
    // Left behind by the 5@@@12 row. The score for "b" arrives as the string "100" and is still
    // stored as the number 100.
    EXPECT_EQ(IOSPlatform::Instance().GetAchievementDataList(), (IOSPlatform::Achievements{{"a", 12.5}, {"b", 100}}));
    // The 1@@@5 row hands this argument to its slot, so it was received and delivered, yet it must
    // not appear in the log.
    EXPECT_FALSE(LogContains("hunter22"));
}

TEST_F(SdkLines, AFaultyOneIsDroppedWithAnErrorThatRepeatsNoArgument) {
    // Several of these differ from an accepted line in one detail. "1@@@17@@@1" announces success
    // but has no key to pass on, whereas a bare "1@@@17" is an accepted failure. The reply
    // 4294967395 is 2^32 + 99, so a reader that cut it to 32 bits would take it for the valid
    // reply 99.
    for (const char* line :
         {"1@@@99@@@hunter22", "1@@@17@@@hunter22", "1@@@17@@@1", "1@@@18@@@1###hunter22", "1@@@9@@@hunter22",
          R"(1@@@9@@@{"reply":"hunter22"})", R"(1@@@9@@@{"reply":4294967395})", "2@@@4", "2@@@9@@@hunter22", "4@@@1",
          "4@@@1@@@Send_Request_Data###{}", R"(5@@@12@@@{"a":"hunter22"})", "7@@@1@@@1###2###3", "0@@@3",
          R"(10@@@1@@@7###1###{"height":"hunter22"}###[])", "10@@@1@@@7###1###{}###[1]", "10@@@2@@@[]"}) {
        Receive(line);
        EXPECT_THAT(TakeEvents(), IsEmpty()) << line;
        // Exactly one error for each line: silence would hide the fault, and two would mean it was
        // reported at more than one level.
        EXPECT_EQ(TakeErrors().size(), 1) << line;
    }
    EXPECT_FALSE(LogContains("hunter22"));
}

// Clears four slots and sends each a line. The Google slot is warned of even with argument 0, for
// which the table expects no event, so an empty slot is noticed there whatever the argument. The
// iOS slot with argument 0 and the host profile slot stay quiet.
TEST_F(SdkLines, AnEmptySlotIsWarnedOfExceptForHostProfiles) {
    OrvoPlatform::Instance().doMsgProcessDelegateError = nullptr;
    GooglePlatform::Instance().doEventRequestGold = nullptr;
    IOSPlatform::Instance().doEventRequestGold = nullptr;
    RealTimeVoicePlatform::Instance().doEventCommitInfoFail = nullptr;
    for (const char* line : {"1@@@2", "2@@@10@@@0", "5@@@10@@@0", "10@@@3@@@0"}) Receive(line);
    EXPECT_THAT(Logged(LogType::Warning),
                ElementsAre("[Delegate not implemented warning] missed : OrvoPlatform.doMsgProcessDelegateError",
                            "[Delegate not implemented warning] missed : GooglePlatform.doEventRequestGold"));
}

// The fixture's recorder is already in the slot, and += adds behind it. On the first line the
// recorder, "a" and "b" all run, although "a" empties the slot midway: a call in progress must
// finish with the handlers it started with. The second line finds the slot empty, so the order
// stays "ab" and a single event is recorded.
TEST_F(SdkLines, AddedHandlersRunInOrderAndMayEmptyTheirOwnSlot) {
    auto& slot = RealTimeVoicePlatform::Instance().doEventCommitInfoSuccess;
    std::string order;
    slot += [&] { order += "a", slot = nullptr; };
    slot += [&] { order += "b"; };
    Receive("10@@@3@@@1");
    Receive("10@@@3@@@1");
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(TakeEvents().size(), 1);
}

TEST_F(SdkLines, ScriptsReadAndReplaceSlotsAndCallHandlers) {
    // The script keeps the old handler in a local and calls it from the new one, so the recorder
    // still sees the events. Arrays handed to Lua handlers count from 0: for {"a", "b"} the length
    // 2 is joined to args[1], which is "b", giving "2b". A nil list reaches the handler as nil,
    // not as an empty array.
    Lua(R"(
        local before = OrvoPlatform.doMsgProcessDelegateSuccess
        OrvoPlatform.doMsgProcessDelegateSuccess = function(args)
            heard = args and args.Length .. args[1] or "absent"
            before(args)
        end
        OrvoPlatform.Instance:DoMessageProcess(OrvoPlatform.ORVO_PLATFORM_MSG_SUCCESS, {"a", "b"})
        assert(heard == "2b")
        OrvoPlatform.Instance:MsgProcessSuccess(nil)
        assert(heard == "absent")
        OrvoPlatform.Instance:MsgProcessImageMessageUploadResult({"0"})
        FacebookPlatform.MsgProcessOnCancel({"Login"})
        GooglePlatform.doEventUserCanceled = function() error("from the script") end)");
    EXPECT_THAT(TakeEvents(), ElementsAre("OrvoPlatform.doMsgProcessDelegateSuccess(a,b)",
                                          "OrvoPlatform.doMsgProcessDelegateSuccess(absent)",
                                          "OrvoPlatform.doMsgProcessImageMessageUploadFail(0)",
                                          "FacebookPlatform.doMsgProcessCallbackOnCancel(Login)"));
    // The script's function replaced the recorder in this slot, so its error is the only trace of
    // the call.
    Receive("2@@@3");
    ExpectError("from the script");

    RestartLua();
    Receive("2@@@3");  // the function went with its machine
}

// Makes one to three edits, each removing up to two bytes and, three times in four, inserting a
// piece at the same place. The pieces aim at separators, integer limits, a number too large for a
// double, broken UTF-8, a NUL byte and very deep nesting.
std::string Damage(std::string text, std::mt19937& random) {
    const std::string pieces[] = {
        "@@@", "###",  "2147483647",         "-2147483648",          "1e999", "\"", "\\", "\xff", "{", "[", "]",
        "}",   "null", std::string(1, '\0'), std::string(20000, '[')};
    for (int edits = 1 + random() % 3; edits > 0; --edits) {
        // The + 1 lets an edit fall at the very end, where replace appends, and keeps the modulus
        // above zero if earlier edits have emptied the text.
        const std::size_t at = random() % (text.size() + 1);
        text.replace(at, random() % 3, random() % 4 ? pieces[random() % std::size(pieces)] : "");
    }
    return text;
}

// The fixed seed repeats the same damage on each run, so a failure can be reproduced. Two longer
// JSON lines are added because the table has no accepted example of a 1@@@9 reply or of a filled
// request list.
TEST_F(SdkLines, SeededDamageNeverEscapesOrAffectsTheNextLine) {
    std::mt19937 random(8);
    std::vector<std::string> lines{R"(1@@@9@@@{"reply":99,"status":0})",
                                   R"(4@@@1@@@Send_Request_Data###{"data":[{"id":"1","to":{"id":"2","name":"n"},)"
                                   R"("from":{"id":"3","name":"m"},"created_time":"t"}]})"};
    for (const Line& line : kSoundLines) lines.push_back(line.text);
    for (const std::string& line : lines) {
        // Lines with JSON get ten times the rounds, since they have far more places where an edit
        // matters.
        for (int round = 0, rounds = Contains(line, "{") ? 300 : 30; round < rounds; ++round) {
            Receive(Damage(line, random));
        }
        // Calls into the telephone module after each batch, so that numbers taken from damaged
        // lines are also used and not just parsed.
        Lua("local t = TelephoneVerifyPlatform.Instance; t:GetVerifyCodeExpiryTime(); t:DoTelephoneBind('1')");
    }
    // Guards against an empty success: if the damage were too mild or the lines went unread, few
    // errors would appear and the test would prove nothing.
    EXPECT_GT(TakeErrors().size(), 500);
    // Damaged lines can still fire slots, so those events are thrown away before the intact line
    // is checked alone.
    TakeEvents();
    Receive("2@@@2");
    EXPECT_THAT(TakeEvents(), ElementsAre("GooglePlatform.doEventPurchaseSucceeded"));
}

}  // namespace
}  // namespace kavrix::test
