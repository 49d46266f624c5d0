// Binds a telephone number to the account, and passes verifications with it, by codes sent as text messages (module 7
// of the account SDK). It keeps the state that the SDK reported last and holds back what that state does not allow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdk/sdk_module.h"

namespace kavrix {

class TelephoneVerifyPlatform : public SdkModule<TelephoneVerifyPlatform, dEventProcess> {
public:
    static constexpr int MAX_FAIL_COUNT = 3;
    static constexpr int STATUS_BIND_FAIL = 0;
    static constexpr int STATUS_BIND_SUCCESS = 1;
    static constexpr int STATUS_REQUEST_VERIFY_CODE_SUCCESS = 0;
    static constexpr int STATUS_REQUEST_VERIFY_CODE_FAIL = 1;
    static constexpr int STATUS_TELEPHONE_NUMBER_REPEAT = 2;
    static constexpr int Action_RequestVerifyCode = 1;
    static constexpr int Action_DoVerify = 2;

    TelephoneVerifyPlatform();

    bool IsBind() const { return _isBind; }
    int GetBindFailCount() const { return _bindFailCount; }
    int GetBindFailHistory() const { return _bindFailHistory; }
    bool IsWaitToVerify() const { return _isWaitToVerify; }
    bool IsWaitingStatus() const { return _isWaitingStatus; }

    // Seconds that are left, at least 0. Asking about a code that has expired unused counts it as a failed attempt.
    int GetBindFailTime() const;
    int GetPassTime() const;
    int GetVerifyCodeExpiryTime();

    void GetTelephoneVerifyStatus();
    void StartTelephoneBind(const std::optional<std::string>& telephoneNumber);
    void DoTelephoneBind(const std::string& verifyCode);
    void RequestTelephoneVerifyPass();
    void DoTelephoneVerifyPass(const std::string& verifyCode);

    void MsgProcessSendTelephoneVerifyStatus(const SdkArgs& args);
    void MsgProcessBindResult(const SdkArgs& args);
    void MsgProcessSendVerifyCodeResult(const SdkArgs& args);

    const NativeHandle& GetTelephoneVerifyClass();
    static void Describe(Type<TelephoneVerifyPlatform>& type);

    dEventProcess doEventHasBinded{this, "doEventHasBinded"};
    dEventProcess doEventBindSucceeded{this, "doEventBindSucceeded"};
    dEventProcess doEventBindFailed{this, "doEventBindFailed"};
    dEventProcess doEventTelephoneNumberRepeat{this, "doEventTelephoneNumberRepeat"};
    dEventProcess doEventVerifyCodeTimeout{this, "doEventVerifyCodeTimeout"};
    dEventProcess doEventBindFailLock{this, "doEventBindFailLock"};
    dEventProcess doEventRequestPassSucceeded{this, "doEventRequestPassSucceeded"};
    dEventProcess doEventRequestPassFailed{this, "doEventRequestPassFailed"};
    dEventProcess doEventVerifyCodeReady{this, "doEventVerifyCodeReady"};

private:
    bool MayPass() const { return _isBind && GetPassTime() == 0; }
    void CountUnusedCode();

    bool _isBind = false;
    // Deadlines, in whole seconds since the application started.
    std::int64_t _bindFailTime = 0;
    std::int64_t _verifyCodeExpiryTime = 0;
    std::int64_t _passTime = 0;
    int _bindFailCount = 0;
    int _bindFailHistory = 0;
    bool _isWaitToVerify = false;
    bool _isWaitingStatus = false;
    NativeHandle mJo;
};

}  // namespace kavrix
