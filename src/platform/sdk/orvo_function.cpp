#include "platform/sdk/orvo_function.h"

#include <nlohmann/json.hpp>

#include "core/vq_debug.h"
#include "engine/reflect/type.h"
#include "platform/sdk/brevant_platform.h"
#include "platform/sdk/format_checker.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/sdk/orvo_tools.h"

namespace kavrix {
namespace {

constexpr const char* kLoginFirstToast = "請先進行登入";

void DescribeLogins(Type<OrvoFunction>& type) {
    type.Static("ClearInfoForLogin", &OrvoFunction::ClearInfoForLogin)
        .Static("LoginByOneClick", &OrvoFunction::LoginByOneClick)
        .Static("LoginByOneClickV2", &OrvoFunction::LoginByOneClickV2)
        .Static("LoginByPlayerIDWithPassword", &OrvoFunction::LoginByPlayerIDWithPassword)
        .Static("LoginByVQAccount", &OrvoFunction::LoginByVQAccount)
        .Static("OpenLoginAccountPanel", &OrvoFunction::OpenLoginAccountPanel)
        .Static("ModifyPassword", &OrvoFunction::ModifyPassword)
        .Static("LoginByFacebook", Overload<bool>(&OrvoFunction::LoginByFacebook))
        .Defaults(false)
        .Static("LoginByFacebook", Overload<const TextList&, bool>(&OrvoFunction::LoginByFacebook))
        .Defaults(false)
        .Static("LoginByBrevantFacebook", Overload<bool>(&OrvoFunction::LoginByBrevantFacebook))
        .Defaults(false)
        .Static("LoginByBrevantFacebook", Overload<const TextList&, bool>(&OrvoFunction::LoginByBrevantFacebook))
        .Defaults(false)
        .Static("BindByFacebook", Overload<>(&OrvoFunction::BindByFacebook))
        .Static("BindByFacebook", Overload<const TextList&, bool>(&OrvoFunction::BindByFacebook))
        .Static("BindByBrevantFacebook", Overload<>(&OrvoFunction::BindByBrevantFacebook))
        .Static("BindByBrevantFacebook", Overload<const TextList&, bool>(&OrvoFunction::BindByBrevantFacebook));
}

void DescribeEmail(Type<OrvoFunction>& type) {
    type.Static("IsBindEmail", &OrvoFunction::IsBindEmail)
        .Static("BindEmailAccount", &OrvoFunction::BindEmailAccount)
        .Static("CreateEmailAccount", &OrvoFunction::CreateEmailAccount)
        .Static("LoginEmailAccount", &OrvoFunction::LoginEmailAccount)
        .Static("ModifyEmailAccountPassword", &OrvoFunction::ModifyEmailAccountPassword)
        .Static("GetMobileMailAccount", &OrvoFunction::GetMobileMailAccount)
        .Static("ForgotEmailAccountPassword", &OrvoFunction::ForgotEmailAccountPassword)
        .Static("SetMobileMailAccount", &OrvoFunction::SetMobileMailAccount)
        .Static("OpenLoginPanel", &OrvoFunction::OpenLoginPanel)
        .Static("OpenCreatePanel", &OrvoFunction::OpenCreatePanel)
        .Static("OpenModifyPanel", &OrvoFunction::OpenModifyPanel)
        .Static("OpenForgotPanel", &OrvoFunction::OpenForgotPanel);
}

}  // namespace

std::string OrvoFunction::GetAccountId() {
    VQDebug::LogError("Not Need Get AccountId by Orvo SDK ");
    return {};
}

JsonData OrvoFunction::GetJsonLoginPasskey() {
    using Json = nlohmann::ordered_json;
    const Text passkey = GetLoginPasskey();
    return JsonData(Json::array({passkey ? Json(*passkey) : Json()}));
}

void OrvoFunction::LoginByPlayerIDWithPassword(const Text& playerid, const Text& password) {
    if (!FormatChecker::IsPlayerId(playerid)) {
        return EngineLog::Warning("LoginByPlayerIDWithPassword with wrong playerId format!!");
    }
    if (!FormatChecker::IsPassword(password)) {
        return EngineLog::Warning("LoginByPlayerIDWithPassword with wrong password format!!");
    }
    LoginMgr::LoginByPlayerIDWithPassword(*playerid, *password);
}

void OrvoFunction::LoginByVQAccount() { BrevantPlatform::OpenDevLoginPanel(); }

void OrvoFunction::OpenLoginAccountPanel() { OrvoPlatform::Instance().OpenLoginAccountPanel(); }

void OrvoFunction::ModifyPassword(const std::string& pass, const std::string& newpass,
                                  const std::string& confirmnewpass) {
    if (!LoginMgr::HasSession()) {
        EngineLog::Error("Please Login before Modify password!!");
        return OrvoTools::SafeToast(kLoginFirstToast);
    }
    OrvoPlatform::Instance().ModifyPassword(pass, newpass, confirmnewpass);
}

void OrvoFunction::CheckRequestSetNickname(const std::string& nickname) {
    LoginMgr::CheckRequestSetNickname(LoginMgr::GetPlayerID(), nickname);
}

void OrvoFunction::WebBillingTest_SendTradeData() { OrvoPlatform::Instance().WebBillingTest_SendTradeData(); }

void OrvoFunction::UseSystemData(bool enabled) { OrvoPlatform::Instance().UseSystemData(enabled); }

void OrvoFunction::SetServiceUrl(const std::string& url) {
    VQDebug::Log("[Override Orvo ServiceURL] url => " + url);
    LoginMgr::SetServiceURL(url);
}

void OrvoFunction::SetDSSDownloadURL(const std::string& url) {
    VQDebug::Log("[Override DSS DownloadURL] url => " + url);
    LoginMgr::SetDSSDownloadURL(url);
}

void OrvoFunction::SetDSSUploadURL(const std::string& url) {
    VQDebug::Log("[Override DSS UploadURL] url => " + url);
    LoginMgr::SetDSSUploadURL(url);
}

void OrvoFunction::BindEmailAccount(const std::string& mailaccount, const std::string& password) {
    MobileMailPlatform::BindEmailAccount(mailaccount, password);
}

void OrvoFunction::CreateEmailAccount(const std::string& mailaccount, const std::string& password) {
    MobileMailPlatform::CreateEmailAccount(mailaccount, password);
}

void OrvoFunction::LoginEmailAccount(const std::string& mailaccount, const std::string& password) {
    MobileMailPlatform::LoginEmailAccount(mailaccount, password);
}

void OrvoFunction::ModifyEmailAccountPassword(const std::string& password, const std::string& newpassword) {
    if (!MobileMailPlatform::CheckSessionForModify()) return OrvoTools::SafeToast(kLoginFirstToast);
    const Text account = GetMobileMailAccount();
    if (!FormatChecker::IsEmail(account) || !IsBindEmail()) {
        constexpr const char* kRefusal = "Current account is not email account!!";
        EngineLog::Error(kRefusal);
        return OrvoTools::SafeToast(kRefusal);
    }
    if (password == newpassword) return EngineLog::Error("password count not equals new password!!");
    MobileMailPlatform::ModifyEmailAccountPassword(*account, password, newpassword);
}

void OrvoFunction::ForgotEmailAccountPassword(const std::string& mailaccount) {
    MobileMailPlatform::ForgotEmailAccountPassword(mailaccount);
}

void OrvoFunction::SetMobileMailAccount(const Text& mailaccount) {
    if (!FormatChecker::IsEmail(mailaccount)) return EngineLog::Warning("Set email account with wrong email format!!");
    MobileMailPlatform::SetMobileMailAccount(*mailaccount);
}

void OrvoFunction::AdditionalOrvoProtocol(eNetCmd_Extended addition_cmd, const TextList& args,
                                          eNetCmd_Extended addition_cmd_reply, ReplyAction action) {
    OrvoAdditionalProtocols::OnReplyRegister(addition_cmd_reply, std::move(action));
    OrvoPlatform::Instance().AdditionalOrvoProtocol(addition_cmd, args);
}

void OrvoFunction::AdditionalGameProtocol(eNetCmd_Extended addition_cmd, const TextList& args, eNetCmd_Extended,
                                          ReplyAction) {
    OrvoPlatform::Instance().AdditionalGameProtocol(addition_cmd, args);
}

void OrvoFunction::AdditionalApiProtocol(eNetCmd_Extended addition_cmd, const TextList& args, eNetCmd_Extended,
                                         ReplyAction) {
    OrvoPlatform::Instance().AdditionalApiProtocol(addition_cmd, args);
}

void OrvoFunction::Describe(Type<OrvoFunction>& type) {
    DescribeLogins(type);
    DescribeEmail(type);
    type.Constructor<>()
        .Static("GetAccountId", &OrvoFunction::GetAccountId)
        .Static("GetDeviceId", &OrvoFunction::GetDeviceId)
        .Static("GetPlayerId", &OrvoFunction::GetPlayerId)
        .Static("GetVQUID", &OrvoFunction::GetVQUID)
        .Static("GetPassword", &OrvoFunction::GetPassword)
        .Static("GetServerUrl", &OrvoFunction::GetServerUrl)
        .Static("GetLoginSession", &OrvoFunction::GetLoginSession)
        .Static("GetLoginPasskey", &OrvoFunction::GetLoginPasskey)
        .Static("GetJsonLoginPasskey", &OrvoFunction::GetJsonLoginPasskey)
        .Static("RequestSetNickname", &OrvoFunction::RequestSetNickname)
        .Static("CheckRequestSetNickname", &OrvoFunction::CheckRequestSetNickname)
        .Static("WebBillingTest_SendTradeData", &OrvoFunction::WebBillingTest_SendTradeData)
        .Static("UseSystemData", &OrvoFunction::UseSystemData)
        .Static("SetServiceUrl", &OrvoFunction::SetServiceUrl)
        .Static("SetDSSDownloadURL", &OrvoFunction::SetDSSDownloadURL)
        .Static("GetDSSDownloadURL", &OrvoFunction::GetDSSDownloadURL)
        .Static("SetDSSUploadURL", &OrvoFunction::SetDSSUploadURL)
        .Static("SetImagePersonalUploadURL", &OrvoFunction::SetImagePersonalUploadURL)
        .Static("SetImageMessageUploadURL", &OrvoFunction::SetImageMessageUploadURL)
        .Static("AdditionalOrvoProtocol", &OrvoFunction::AdditionalOrvoProtocol)
        .Static("AdditionalGameProtocol", &OrvoFunction::AdditionalGameProtocol)
        .Static("AdditionalApiProtocol", &OrvoFunction::AdditionalApiProtocol);
}

}  // namespace kavrix
