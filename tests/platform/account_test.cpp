#include <cstdlib>

#include "engine/base/format.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"
#include "platform/sdk/format_checker.h"
#include "platform/sdk/orvo_function.h"
#include "platform/sdk/orvo_tools.h"
#include "platform/sdk/permission_manager.h"
#include "platform/sdk/telephone_verify_platform.h"
#include "recorded_sdk_test.h"

namespace kavrix::test {
namespace {

using Account = RecordedSdkTest;

TEST_F(Account, FormatsAreCheckedInLinearTime) {
    for (const char* good : {"a@bb.tw", "12@bb.com", "a.b-c@1.2.3.250", "王小明@mail.example.info", "a@bb.tw\n"}) {
        EXPECT_TRUE(FormatChecker::IsEmail(good)) << good;
    }
    for (const char* bad :
         {"", "1@bb.tw", "a@b.tw", "a@bb.store", "a@1.256.3.4", "a@bb.tw\n\n", "a b@bb.tw", "\xff@"}) {
        EXPECT_FALSE(FormatChecker::IsEmail(bad)) << bad;
    }
    // A backtracking matcher would never be done with this one.
    EXPECT_FALSE(FormatChecker::IsEmail("a@" + Join(TextList(500, "aaaaaaaa"), ".") + "!"));
    EXPECT_FALSE(FormatChecker::IsEmail(std::nullopt));
}

TEST_F(Account, ALoginOfTheWrongFormIsRefusedWithOneWarning) {
    const struct {
        OrvoFunction::Text id, password;
        const char* complaint;
    } cases[] = {{"12345678", "abc", "playerId"},     {"12345678901234567", "abc123", "playerId"},
                 {"12345678a", "abc123", "playerId"}, {std::nullopt, "abc123", "playerId"},
                 {"123456789", "abc12", "password"},  {"123456789", "abcdefgh123456789", "password"},
                 {"123456789", "abc_123", "password"}};
    std::vector<std::string> expected;
    for (const auto& [id, password, complaint] : cases) {
        OrvoFunction::LoginByPlayerIDWithPassword(id, password);
        expected.push_back(std::string("LoginByPlayerIDWithPassword with wrong ") + complaint + " format!!");
    }
    EXPECT_EQ(Logged(LogType::Warning), expected);
    EXPECT_THAT(native.TakeCalls(), IsEmpty());

    OrvoFunction::LoginByPlayerIDWithPassword("1234567890123456", "abcdefgh12345678");
    EXPECT_EQ(native.TakeCalls().size(), 1);
}

TEST_F(Account, APasswordChangesOnlyForALoggedInAccountOfTheRightKind) {
    const auto lastCall = [&] { return native.TakeCalls().back(); };
    OrvoFunction::ModifyPassword("a", "b", "c");
    ExpectError("Please Login before Modify password!!");
    EXPECT_EQ(lastCall(), R"(VqTools.SafeToast("請先進行登入"))");
    OrvoFunction::ModifyEmailAccountPassword("a", "a");
    ExpectError("Please Login before Modify email account's password!!");
    EXPECT_EQ(lastCall(), R"(VqTools.SafeToast("請先進行登入"))");

    native.Answer("LoginMgr.GetLoginSession", "s");
    native.Answer("MobileMailPlatform.GetMobileMailAccount", "me@mail.tw");
    OrvoFunction::ModifyPassword("a", "b", "c");
    EXPECT_EQ(lastCall(), R"(OrvoPlatform.ModifyOrvoPassword("a", "b", "c"))");
    OrvoFunction::ModifyEmailAccountPassword("a", "b");
    ExpectError("Current account is not email account!!");
    EXPECT_EQ(lastCall(), R"(VqTools.SafeToast("Current account is not email account!!"))");

    native.Answer("MobileMailPlatform.IsBindEmail", true);
    OrvoFunction::ModifyEmailAccountPassword("a", "a");
    ExpectError("password count not equals new password!!");
    EXPECT_EQ(lastCall(), "MobileMailPlatform.IsBindEmail()");
    OrvoFunction::ModifyEmailAccountPassword("a", "A");
    EXPECT_EQ(lastCall(), R"(MobileMailPlatform.ModifyEmailAccountPassword("me@mail.tw", "a", "A"))");
}

TEST_F(Account, ScriptsGetThePasskeyAsJsonAndNilForWhatIsAbsent) {
    native.Answer("LoginMgr.GetPassKey", "k\"1");
    EXPECT_EQ(Lua("return OrvoFunction.GetJsonLoginPasskey():ToJson()").text(), R"(["k\"1"])");
    EXPECT_TRUE(Lua("return OrvoFunction.GetPlayerId()").IsNil());
}

TEST_F(Account, MailCodesBecomeResults) {
    for (const char* code : {"1", "-2", "-99"}) MobileMailReplyResolver::DoResolve("Login", code);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(HasSubstr("OnSuccess(Login,1)"), HasSubstr("OnError(Login,-2,VQ平台DB錯誤(code:-2))"),
                            HasSubstr("OnError(Login,-99,待解析的錯誤碼(code:-99))")));
    EXPECT_EQ(TakeErrors().front(), "[Login] VQ平台DB錯誤(code:-2)");
}

TEST_F(Account, ExtendedRepliesGoToTheActionRegisteredLast) {
    Lua(R"(
        heard = ""
        local function first(args) heard = heard .. "first" end
        function Ask(action) OrvoFunction.AdditionalOrvoProtocol(Cmd.RequestPlayerInfos, {"d"}, 99, action) end
        Ask(first)
        Ask(first)
        OrvoFunction.AdditionalGameProtocol(80, {}, 801, first))");
    EXPECT_THAT(native.TakeCalls(), ElementsAre(R"(OrvoPlatform.AdditionalOrvoProtocol(98, {"d"}))", HasSubstr("(98"),
                                                "OrvoPlatform.AdditionalGameProtocol(80, {})"));
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Added new command RequestPlayerInfos_reply, action ")));

    Lua("Ask(function(args) heard = heard .. args[1] end)");
    EXPECT_THAT(Logged().back(), HasSubstr("command RequestPlayerInfos_replyoverride action from "));
    Receive(R"(1@@@9@@@{"reply":99}###a)");
    Receive(R"(1@@@9@@@{"reply":99}###b)");
    EXPECT_EQ(Lua("return heard").text(), "ab");

    Receive(R"(1@@@9@@@{"reply":100})");
    Receive(R"(1@@@9@@@{"reply":801})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Reply command 100 is not defined in eNetCmd_Extended",
                                          HasSubstr("Reply command 801 is not registed"), HasSubstr("OrvoCmdManager")));
}

TEST_F(Account, PermissionAnswersGoToTheLatestRequest) {
    std::string heard;
    const auto note = [&](const char* what) {
        return [&heard, what](const TextList& names) { heard += what + Join(names, ","); };
    };
    auto& manager = PermissionManager::Instance();
    manager.RequestPermission("a", std::make_shared<PermissionCallback>(note(" old "), nullptr, nullptr));
    manager.RequestPermissions({"a", "b"},
                               std::make_shared<PermissionCallback>(note(" yes "), nullptr, note(" never ")));
    EXPECT_THAT(native.TakeCalls(), ElementsAre(R"(PermissionManager.RequestPermission("a"))",
                                                R"(PermissionManager.RequestPermissions({"a", "b"}))"));
    for (const char* line : {"0@@@1@@@a", "0@@@2@@@a###b", "0@@@1@@@a", "0@@@0@@@a"}) Receive(line);
    EXPECT_EQ(heard, " yes a never a,b yes a");
    ExpectError("[Unity PermissionCallback] OnCancel , but no instance here");

    manager.RequestPermissions({"a"});
    Receive("0@@@1@@@a");
    EXPECT_EQ(heard, " yes a never a,b yes a");
}

TEST_F(Account, CalendarTimesBecomeMillisecondsSince1970) {
    const char* zone = std::getenv("TZ");
    const ScopeExit restore([before = OrvoFunction::Text(zone ? zone : OrvoFunction::Text())] {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    });
    setenv("TZ", "EAST-8", 1);
    EXPECT_EQ(OrvoTools::DateTimeToMillis({1970, 1, 1, 8, 0, 1}), 1000);
    EXPECT_EQ(OrvoTools::DateTimeToMillis({1969, 12, 31, 23, 59, 0, true}), -60'000);
    EXPECT_THROW(OrvoTools::DateTimeToMillis({2023, 2, 29}), std::invalid_argument);
}

class Telephone : public RecordedSdkTest {
protected:
    // The calls and events of one step.
    std::string Outcome() {
        return Replace(Join(native.TakeCalls(), " ") + Join(TakeEvents(), " "), "TelephoneVerifyPlatform.", "");
    }
    std::string Start(const char* number = "0912345678") { return phone.StartTelephoneBind(number), Outcome(); }

    TelephoneVerifyPlatform& phone = TelephoneVerifyPlatform::Instance();
};

TEST_F(Telephone, ACodeThatExpiresCountsAsOneFailure) {
    for (const char* number : {"091234567", "09123456789", "0812345678"}) EXPECT_EQ(Start(number), "");
    phone.GetTelephoneVerifyStatus();
    EXPECT_TRUE(phone.IsWaitingStatus());
    Receive("7@@@1@@@0###0###300###0###0###4");
    Outcome();
    EXPECT_FALSE(phone.IsWaitingStatus());
    EXPECT_EQ(phone.GetVerifyCodeExpiryTime(), 300);
    EXPECT_EQ(Start(), "") << "a code is still valid";

    clock->Advance(299);
    phone.DoTelephoneBind("1234");
    EXPECT_EQ(Outcome(), R"(DoTelephoneBind("1234"))");
    clock->Advance(1);
    EXPECT_EQ(phone.GetVerifyCodeExpiryTime(), 0);
    EXPECT_EQ(phone.GetBindFailCount(), 0);
    phone.DoTelephoneBind("1234");
    EXPECT_EQ(Outcome(), "doEventVerifyCodeTimeout");
    EXPECT_EQ(phone.GetBindFailCount(), 1);

    Receive("7@@@1@@@0###0###10###0###1###5");
    clock->Advance(11);
    phone.DoTelephoneBind("1234");
    phone.GetVerifyCodeExpiryTime();
    EXPECT_EQ(phone.GetBindFailCount(), 2);
    EXPECT_FALSE(phone.IsWaitToVerify());
}

TEST_F(Telephone, ThreeFailuresLockBindingUntilTheLockRunsOut) {
    Receive("7@@@1@@@0###60###0###0###2###2");
    EXPECT_EQ(Start(), R"(StartTelephoneBind("0912345678"))");
    Receive("7@@@1@@@0###60###0###0###3###3");
    clock->Advance(59);
    EXPECT_EQ(Start(), "doEventBindFailLock");
    clock->Advance(1);
    EXPECT_EQ(Start(), R"(StartTelephoneBind("0912345678"))");

    Receive("7@@@1@@@1###60###0###0###3###3");
    EXPECT_EQ(Start(), "doEventHasBinded");
    Receive("7@@@1@@@0###0###0###0###0###x");
    ExpectError("argument 5 is not a number");
    EXPECT_TRUE(phone.IsBind());
}

TEST_F(Telephone, ResultsSetTheWaitAndFireByTheirTable) {
    const struct {
        const char* line;
        bool waitBefore, waitAfter;
        const char* event;
    } cases[] = {
        {"7@@@4@@@0", false, true, "doEventVerifyCodeReady"},
        {"7@@@4@@@1", true, false, ""},
        {"7@@@4@@@2", true, false, "doEventTelephoneNumberRepeat"},
        {"7@@@4@@@3", true, true, ""},
        {"7@@@4@@@-1", false, false, ""},
        {"7@@@2@@@1", true, true, "doEventBindSucceeded"},
        {"7@@@2@@@0", false, false, "doEventBindFailed"},
        {"7@@@2@@@2", true, true, ""},
    };
    for (const auto& [line, waitBefore, waitAfter, event] : cases) {
        Receive(Format("7@@@1@@@0###0###{0}###0###0###0", waitBefore ? 300 : 0));
        Receive(line);
        EXPECT_EQ(phone.IsWaitToVerify(), waitAfter) << line;
        EXPECT_EQ(Outcome(), event) << line;
    }
}

TEST_F(Telephone, APassNeedsABindingAndItsTime) {
    const auto tryBoth = [&] {
        return phone.RequestTelephoneVerifyPass(), phone.DoTelephoneVerifyPass("1"), Outcome();
    };
    EXPECT_EQ(tryBoth(), "");
    Receive("7@@@1@@@1###0###50###30###0###0");
    EXPECT_EQ(tryBoth(), "");
    clock->Advance(30);
    EXPECT_EQ(tryBoth(), R"(DoTelephoneVerifyPass("1"))");
    clock->Advance(20);
    EXPECT_EQ(tryBoth(), "RequestTelephoneVerifyPass()doEventVerifyCodeTimeout");
}

}  // namespace
}  // namespace kavrix::test
