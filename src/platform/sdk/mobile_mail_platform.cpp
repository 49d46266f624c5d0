#include "platform/sdk/mobile_mail_platform.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "platform/sdk/login_mgr.h"

namespace kavrix {
namespace {

using Code = MobileMailPlatformCode;

struct Failure {
    std::string_view code;
    std::string_view text;
};

constexpr Failure kFailures[] = {
    {Code::OverTime, "驗證逾時"},
    {Code::DBError, "VQ平台DB錯誤"},
    {Code::NotAllowIP, "非允許的IP"},
    {Code::WrongCheckkey, "驗証碼錯誤"},
    {Code::WrongGameid, "遊戲編碼錯誤"},
    {Code::WrongChannel, "無此登入管道"},
    {Code::WrongAccountFormat, "帳號格式錯誤"},
    {Code::NotAccountExist, "帳號不存在"},
    {Code::WrongPassword, "密碼錯誤"},
    {Code::AccountLock, "帳號已封鎖"},
    {Code::WrongsrcType, "登入管道錯誤"},
    {Code::WrongPasswordFormat, "密碼格式錯誤"},
    {Code::AccountExist, "帳號已存在"},
    {Code::SendMailFail, "發送信件失敗"},
};

}  // namespace

MobileMailPlatform::MobileMailPlatform() : SdkModule("MobileMailPlatform") {
    mMsgProcesses = {
        {"1", "MOBILEMAIL_PLATFORM_MSG_SUCCESS", "MsgProcessSuccess", &MsgProcessSuccess},
        {"2", "MOBILEMAIL_PLATFORM_MSG_ERROR", "MsgProcessError", &MsgProcessError},
    };
}

void MobileMailPlatform::DoMessageProcess(const std::string& msg, const SdkArgs& args) {
    EngineLog::Info("DoMessageProcess, " + msg);
    SdkModule::DoMessageProcess(msg, args);
}

void MobileMailPlatform::MsgProcessSuccess(const SdkArgs& args) { Instance().doMobileMailCallbackOnSuccess.Fire(args); }

void MobileMailPlatform::MsgProcessError(const SdkArgs& args) { Instance().doMobileMailCallbackOnError.Fire(args); }

bool MobileMailPlatform::IsBindEmail() { return GetMobileMailClass().Call<bool>("IsBindEmail"); }

void MobileMailPlatform::BindEmailAccount(const std::string& account, const std::string& password) {
    GetMobileMailClass().Call("BindEmailAccount", account, password);
}

void MobileMailPlatform::CreateEmailAccount(const std::string& account, const std::string& password) {
    GetMobileMailClass().Call("CreateEmailAccount", account, password);
}

void MobileMailPlatform::LoginEmailAccount(const std::string& account, const std::string& password) {
    GetMobileMailClass().Call("LoginEmailAccount", account, password);
}

void MobileMailPlatform::ModifyEmailAccountPassword(const std::string& account, const std::string& password,
                                                    const std::string& newpassword) {
    if (CheckSessionForModify())
        GetMobileMailClass().Call("ModifyEmailAccountPassword", account, password, newpassword);
}

void MobileMailPlatform::ForgotEmailAccountPassword(const std::string& account) {
    GetMobileMailClass().Call("ForgotEmailAccountPassword", account);
}

std::optional<std::string> MobileMailPlatform::GetMobileMailAccount() {
    return GetMobileMailClass().Call<std::optional<std::string>>("GetMobileMailAccount");
}

void MobileMailPlatform::SetMobileMailAccount(const std::string& mailaccount) {
    GetMobileMailClass().Call("SetMobileMailAccount", mailaccount);
}

void MobileMailPlatform::OpenLoginPanel() { GetMobileMailClass().Call("OpenLoginPanel"); }
void MobileMailPlatform::OpenCreatePanel() { GetMobileMailClass().Call("OpenCreatePanel"); }
void MobileMailPlatform::OpenModifyPanel() { GetMobileMailClass().Call("OpenModifyPanel"); }
void MobileMailPlatform::OpenForgotPanel() { GetMobileMailClass().Call("OpenForgotPanel"); }

bool MobileMailPlatform::CheckSessionForModify() {
    if (LoginMgr::HasSession()) return true;
    EngineLog::Error("Please Login before Modify email account's password!!");
    return false;
}

NativeHandle MobileMailPlatform::GetMobileMailClass() { return SdkClass("platform.MobileMailPlatform"); }

void MobileMailReplyResolver::DoResolve(const std::string& api_name, const std::string& code) {
    if (code == Code::Success) return MobileMailPlatform::MsgProcessSuccess(TextList{api_name, code});
    const std::string message = MessageOf(code);
    EngineLog::Error(Format("[{0}] {1}", api_name, message));
    MobileMailPlatform::MsgProcessError(TextList{api_name, code, message});
}

std::string MobileMailReplyResolver::MessageOf(std::string_view code) {
    const auto failure = std::ranges::find(kFailures, code, &Failure::code);
    return Format("{0}(code:{1})", failure == std::end(kFailures) ? "待解析的錯誤碼" : failure->text, code);
}

}  // namespace kavrix
