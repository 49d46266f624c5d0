/*
 * Keeps what the SDK last reported about the telephone binding and checks bind and pass requests
 * against it before they reach the native object. A status report fills the whole state; the other
 * messages mostly fire slots, chosen through small tables. Times arrive as seconds left, are
 * stored as deadlines and are turned back into seconds left when asked for. Before the first
 * report nothing is bound and no deadline lies ahead, so a binding can be started but a pass
 * cannot be requested.
 */
#include "platform/sdk/telephone_verify_platform.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "platform/sdk/sdk_module_binding.h"

namespace kavrix {
namespace {

// Fractions are dropped, so 12.9 seconds after the start is still second 12, and deadlines compare
// in whole seconds.
std::int64_t Now() { return TruncateToInt(Time::realtimeSinceStartup()); }

// A deadline of 160 gives 60 at second 100 and 0 from second 160 on, never a negative number.
int SecondsUntil(std::int64_t deadline) { return static_cast<int>(std::max<std::int64_t>(deadline - Now(), 0)); }

// The local form is expected: "0912345678" passes, while the same number with a country prefix
// fails.
bool IsMobileNumber(std::string_view number) { return Utf16Length(number) == 10 && number.starts_with("09"); }

using Self = TelephoneVerifyPlatform;

// What each result of a binding fires; other results fire nothing.
struct BindOutcome {
    int result;
    dEventProcess Self::*slot;
};

constexpr BindOutcome kBindOutcomes[] = {
    {Self::STATUS_BIND_SUCCESS, &Self::doEventBindSucceeded},
    {Self::STATUS_BIND_FAIL, &Self::doEventBindFailed},
};

// What each answer to a request for a code means; other answers change nothing.
struct CodeOutcome {
    int result;
    bool waitToVerify;
    dEventProcess Self::*slot;  // null when nothing fires
};

// Kept apart from the bind results because the numbers overlap: 0 means failure for a binding but
// success for a code request.
constexpr CodeOutcome kCodeOutcomes[] = {
    {Self::STATUS_REQUEST_VERIFY_CODE_SUCCESS, true, &Self::doEventVerifyCodeReady},
    {Self::STATUS_REQUEST_VERIFY_CODE_FAIL, false, nullptr},
    {Self::STATUS_TELEPHONE_NUMBER_REPEAT, false, &Self::doEventTelephoneNumberRepeat},
};

}  // namespace

// The slots are initialized before this body runs, so the handlers can safely refer to them here.
// The numbers are text because they are compared with the text of the incoming message.
TelephoneVerifyPlatform::TelephoneVerifyPlatform() : SdkModule("TelephoneVerifyPlatform") {
    mMsgProcesses = {
        {"1", "TELEPHONE_VERIFY_PLATFORM_SEND_STATUS_MSG", "MsgProcessSendTelephoneVerifyStatus",
         Calls(&TelephoneVerifyPlatform::MsgProcessSendTelephoneVerifyStatus)},
        {"2", "TELEPHONE_VERIFY_PLATFORM_BIND_RESULT_MSG", "MsgProcessBindResult",
         Calls(&TelephoneVerifyPlatform::MsgProcessBindResult)},
        {"3", "TELEPHONE_VERIFY_PLATFORM_REQUEST_PASS_RESLULT_MSG", "MsgProcessRequestPassResult",
         FiresByResult(doEventRequestPassSucceeded, doEventRequestPassFailed)},
        {"4", "TELEPHONE_VERIFY_PLATFORM_SEND_VERIFY_CODE_RESULT_MSG", "MsgProcessSendVerifyCodeResult",
         Calls(&TelephoneVerifyPlatform::MsgProcessSendVerifyCodeResult)},
    };
}

int TelephoneVerifyPlatform::GetBindFailTime() const { return SecondsUntil(_bindFailTime); }

int TelephoneVerifyPlatform::GetPassTime() const { return SecondsUntil(_passTime); }

int TelephoneVerifyPlatform::GetVerifyCodeExpiryTime() {
    // The comparison is strict: with a deadline of 100, second 100 already returns 0 but the
    // unused code is counted only from second 101 on.
    if (_verifyCodeExpiryTime < Now()) CountUnusedCode();
    return SecondsUntil(_verifyCodeExpiryTime);
}

void TelephoneVerifyPlatform::CountUnusedCode() {
    // Clearing the flag in the same step makes one code count at most once, however often the time
    // is asked for.
    if (std::exchange(_isWaitToVerify, false)) _bindFailCount = TruncateToInt(_bindFailCount + 1.0);
}

void TelephoneVerifyPlatform::GetTelephoneVerifyStatus() {
    // Set before the call, so that a report that came in during the call would still clear it.
    // Only a report that was read whole clears it.
    _isWaitingStatus = true;
    GetTelephoneVerifyClass().Call("GetTelephoneVerifyStatus");
}

void TelephoneVerifyPlatform::StartTelephoneBind(const std::optional<std::string>& telephoneNumber) {
    // An absent number becomes empty text and so fails the format check below.
    const std::string number = telephoneNumber.value_or("");
    if (!IsMobileNumber(number)) return EngineLog::Info("telephone number(" + number + ") format error");
    if (_isBind) return doEventHasBinded.FireIfSet();
    // The lock needs both conditions: three failures with 20 seconds left lock, three failures
    // with no time left do not.
    if (GetBindFailTime() > 0 && _bindFailCount >= MAX_FAIL_COUNT) return doEventBindFailLock.FireIfSet();
    // While an earlier code still runs, the request is dropped without a slot being fired. This
    // check may itself count an expired code, after the lock has been tested.
    if (GetVerifyCodeExpiryTime() == 0) GetTelephoneVerifyClass().Call("StartTelephoneBind", number);
}

void TelephoneVerifyPlatform::DoTelephoneBind(const std::string& verifyCode) {
    if (GetVerifyCodeExpiryTime() > 0) return GetTelephoneVerifyClass().Call("DoTelephoneBind", verifyCode);
    CountUnusedCode();  // in the very second of the deadline it has not been counted yet
    doEventVerifyCodeTimeout.FireIfSet();
}

void TelephoneVerifyPlatform::RequestTelephoneVerifyPass() {
    // A pass needs a bound number, no remaining pass time and no code still running; otherwise
    // nothing is sent.
    if (MayPass() && GetVerifyCodeExpiryTime() == 0) GetTelephoneVerifyClass().Call("RequestTelephoneVerifyPass");
}

void TelephoneVerifyPlatform::DoTelephoneVerifyPass(const std::string& verifyCode) {
    if (!MayPass()) return;
    if (GetVerifyCodeExpiryTime() == 0) return doEventVerifyCodeTimeout.FireIfSet();
    GetTelephoneVerifyClass().Call("DoTelephoneVerifyPass", verifyCode);
}

void TelephoneVerifyPlatform::MsgProcessSendTelephoneVerifyStatus(const SdkArgs& args) {
    // Read whole first, so that a damaged report changes nothing.
    std::array<int, 6> report{};
    // A missing or non-numeric field throws here, before any member has changed, and the waiting
    // flag then stays set.
    for (std::size_t i = 0; i < report.size(); ++i) report[i] = NumberArgument(args, i);
    const auto [bindState, lockSeconds, codeSeconds, passSeconds, failCount, failHistory] = report;

    // One reading of the clock serves all three deadlines: at second 100, a report of 60 seconds
    // left becomes the deadline 160.
    const std::int64_t now = Now();
    _isBind = bindState == 1;
    _bindFailTime = now + lockSeconds;
    _verifyCodeExpiryTime = now + codeSeconds;
    _passTime = now + passSeconds;
    _bindFailCount = failCount;
    _bindFailHistory = failHistory;
    // A code that still has time left is treated as waiting to be used, so that its expiry is
    // counted later.
    _isWaitToVerify = codeSeconds > 0;
    _isWaitingStatus = false;
}

void TelephoneVerifyPlatform::MsgProcessBindResult(const SdkArgs& args) {
    const auto outcome = std::ranges::find(kBindOutcomes, NumberArgument(args, 0), &BindOutcome::result);
    // Only the slot fires; whether the number is bound changes with the next status report.
    if (outcome != std::end(kBindOutcomes)) (this->*outcome->slot).Fire();
}

void TelephoneVerifyPlatform::MsgProcessSendVerifyCodeResult(const SdkArgs& args) {
    const auto outcome = std::ranges::find(kCodeOutcomes, NumberArgument(args, 0), &CodeOutcome::result);
    if (outcome == std::end(kCodeOutcomes)) return;
    // Stored before the slot fires, so a handler that asks sees the new state. The expiry time is
    // not touched here, since only a status report sets it.
    _isWaitToVerify = outcome->waitToVerify;
    if (outcome->slot) (this->*outcome->slot).Fire();
}

const NativeHandle& TelephoneVerifyPlatform::GetTelephoneVerifyClass() {
    // Made on first use and then kept; as long as the handle is absent, each call tries again.
    if (!mJo) mJo = SdkClass("platform.TelephoneVerifyPlatform").New();
    return mJo;
}

void TelephoneVerifyPlatform::Describe(Type<TelephoneVerifyPlatform>& type) {
    // Nine is the number of slots, which outnumber the four messages. Adding a slot without
    // raising it makes the description throw.
    DescribeSdkModule<9>(type)
        .Constant("MAX_FAIL_COUNT", MAX_FAIL_COUNT)
        .Constant("STATUS_BIND_FAIL", STATUS_BIND_FAIL)
        .Constant("STATUS_BIND_SUCCESS", STATUS_BIND_SUCCESS)
        .Constant("STATUS_REQUEST_VERIFY_CODE_SUCCESS", STATUS_REQUEST_VERIFY_CODE_SUCCESS)
        .Constant("STATUS_REQUEST_VERIFY_CODE_FAIL", STATUS_REQUEST_VERIFY_CODE_FAIL)
        .Constant("STATUS_TELEPHONE_NUMBER_REPEAT", STATUS_TELEPHONE_NUMBER_REPEAT)
        .Constant("Action_RequestVerifyCode", Action_RequestVerifyCode)
        .Constant("Action_DoVerify", Action_DoVerify)
        .Method("IsBind", &TelephoneVerifyPlatform::IsBind)
        .Method("GetBindFailCount", &TelephoneVerifyPlatform::GetBindFailCount)
        .Method("GetBindFailHistory", &TelephoneVerifyPlatform::GetBindFailHistory)
        .Method("IsWaitToVerify", &TelephoneVerifyPlatform::IsWaitToVerify)
        .Method("IsWaitingStatus", &TelephoneVerifyPlatform::IsWaitingStatus)
        .Method("GetBindFailTime", &TelephoneVerifyPlatform::GetBindFailTime)
        .Method("GetPassTime", &TelephoneVerifyPlatform::GetPassTime)
        .Method("GetVerifyCodeExpiryTime", &TelephoneVerifyPlatform::GetVerifyCodeExpiryTime)
        .Method("GetTelephoneVerifyStatus", &TelephoneVerifyPlatform::GetTelephoneVerifyStatus)
        .Method("StartTelephoneBind", &TelephoneVerifyPlatform::StartTelephoneBind)
        .Method("DoTelephoneBind", &TelephoneVerifyPlatform::DoTelephoneBind)
        .Method("RequestTelephoneVerifyPass", &TelephoneVerifyPlatform::RequestTelephoneVerifyPass)
        .Method("DoTelephoneVerifyPass", &TelephoneVerifyPlatform::DoTelephoneVerifyPass);
}

}  // namespace kavrix
