// Accounts with an e-mail address and a password (module 9 of the account SDK). A result carries the operation's
// name, the service's code and, for a failure, a message for the player.
#pragma once

#include <optional>
#include <string>

#include "platform/sdk/sdk_module.h"

namespace kavrix {

class MobileMailPlatform : public SdkModule<MobileMailPlatform, dMsgProcess> {
public:
    static constexpr const char* LOGIN = "Login";
    static constexpr const char* CREATE_ACCOUNT = "CreateAccount";
    static constexpr const char* MODIFY_PASSWORD = "ModifyPassword";
    static constexpr const char* FORGOT_PASSWORD = "ForgotPassword";

    MobileMailPlatform();

    void DoMessageProcess(const std::string& msg, const SdkArgs& args) override;
    static void MsgProcessSuccess(const SdkArgs& args);
    static void MsgProcessError(const SdkArgs& args);

    static bool IsBindEmail();
    static void BindEmailAccount(const std::string& account, const std::string& password);
    static void CreateEmailAccount(const std::string& account, const std::string& password);
    static void LoginEmailAccount(const std::string& account, const std::string& password);
    static void ModifyEmailAccountPassword(const std::string& account, const std::string& password,
                                           const std::string& newpassword);
    static void ForgotEmailAccountPassword(const std::string& account);
    static std::optional<std::string> GetMobileMailAccount();
    static void SetMobileMailAccount(const std::string& mailaccount);

    static void OpenLoginPanel();
    static void OpenCreatePanel();
    static void OpenModifyPanel();
    static void OpenForgotPanel();

    // Whether there is the session that a change of password needs; its absence is logged.
    static bool CheckSessionForModify();
    static NativeHandle GetMobileMailClass();

    dMsgProcess doMobileMailCallbackOnSuccess{this, "doMobileMailCallbackOnSuccess"};
    dMsgProcess doMobileMailCallbackOnError{this, "doMobileMailCallbackOnError"};
};

// The result codes of the e-mail service.
struct MobileMailPlatformCode {
    static constexpr const char* Success = "1";
    static constexpr const char* OverTime = "-1";
    static constexpr const char* DBError = "-2";
    static constexpr const char* NotAllowIP = "-3";
    static constexpr const char* WrongCheckkey = "-4";
    static constexpr const char* WrongGameid = "-5";
    static constexpr const char* WrongChannel = "-6";
    static constexpr const char* WrongAccountFormat = "-7";
    static constexpr const char* NotAccountExist = "-8";
    static constexpr const char* WrongPassword = "-9";
    static constexpr const char* AccountLock = "-10";
    static constexpr const char* WrongsrcType = "-11";
    static constexpr const char* WrongPasswordFormat = "-12";
    static constexpr const char* AccountExist = "-13";
    static constexpr const char* SendMailFail = "-14";
};

// For a layer that receives the service's bare codes: makes a result of one.
class MobileMailReplyResolver {
public:
    static void DoResolve(const std::string& api_name, const std::string& code);
    static std::string MessageOf(std::string_view code);
};

}  // namespace kavrix
