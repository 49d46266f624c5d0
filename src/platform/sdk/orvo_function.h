// The account facade for the scripts and the shell. It checks what a player has typed and forwards to the modules of
// the SDK; the outcome of a login or binding arrives later, as a message of OrvoPlatform or MobileMailPlatform.
#pragma once

#include <string>

#include "platform/json_data.h"
#include "platform/sdk/login_mgr.h"
#include "platform/sdk/mobile_mail_platform.h"
#include "platform/sdk/orvo_additional_protocols.h"

namespace kavrix {

class OrvoFunction {
public:
    using Text = LoginMgr::Text;
    using ReplyAction = OrvoAdditionalProtocols::ReplyAction;

    static void ClearInfoForLogin() { LoginMgr::ClearOrvoInfoForLogin(); }
    // The SDK has no such id: always "", with an error in the log.
    static std::string GetAccountId();
    static Text GetDeviceId() { return LoginMgr::GetDeviceID(); }
    static Text GetPlayerId() { return LoginMgr::GetPlayerID(); }
    static Text GetVQUID() { return LoginMgr::GetVQUID(); }
    static Text GetPassword() { return LoginMgr::GetOneClickPassword(); }
    static Text GetServerUrl() { return LoginMgr::GetServiceURL(); }
    static Text GetLoginSession() { return LoginMgr::GetLoginSession(); }
    static Text GetLoginPasskey() { return LoginMgr::GetPassKey(); }
    // An array of one element, the passkey.
    static JsonData GetJsonLoginPasskey();

    static void LoginByOneClick() { LoginMgr::LoginByOneClick(); }
    static void LoginByOneClickV2() { LoginMgr::LoginByOneClickV2(); }
    // An id or password of the wrong form gets a warning and no answer.
    static void LoginByPlayerIDWithPassword(const Text& playerid, const Text& password);
    static void LoginByVQAccount();
    static void OpenLoginAccountPanel();
    static void ModifyPassword(const std::string& pass, const std::string& newpass, const std::string& confirmnewpass);

    static void LoginByFacebook(bool updateToken = false) { LoginMgr::LoginByFacebook(updateToken); }
    static void LoginByFacebook(const TextList& permission, bool updateToken = false) {
        LoginMgr::LoginByFacebook(permission, updateToken);
    }
    static void LoginByBrevantFacebook(bool updateToken = false) { LoginMgr::LoginByBrevantFacebook(updateToken); }
    static void LoginByBrevantFacebook(const TextList& permission, bool updateToken = false) {
        LoginMgr::LoginByBrevantFacebook(permission, updateToken);
    }
    static void BindByFacebook() { LoginMgr::BindByFacebook(); }
    static void BindByFacebook(const TextList& permission, bool replace) {
        LoginMgr::BindByFacebook(permission, replace);
    }
    static void BindByBrevantFacebook() { LoginMgr::BindByBrevantFacebook(); }
    static void BindByBrevantFacebook(const TextList& permission, bool replace) {
        LoginMgr::BindByBrevantFacebook(permission, replace);
    }

    // The SDK asks the player itself, so this nickname is not passed on.
    static void RequestSetNickname(const Text& /*nickname*/) { LoginMgr::RequestSetNickname(); }
    static void CheckRequestSetNickname(const std::string& nickname);
    static void WebBillingTest_SendTradeData();
    static void UseSystemData(bool enabled);

    static void SetServiceUrl(const std::string& url);
    static void SetDSSDownloadURL(const std::string& url);
    static Text GetDSSDownloadURL() { return LoginMgr::GetDSSDownloadURL(); }
    static void SetDSSUploadURL(const std::string& url);
    static void SetImagePersonalUploadURL(const std::string& url) { LoginMgr::SetImagePersonalUploadURL(url); }
    static void SetImageMessageUploadURL(const std::string& url) { LoginMgr::SetImageMessageUploadURL(url); }

    static bool IsBindEmail() { return MobileMailPlatform::IsBindEmail(); }
    static void BindEmailAccount(const std::string& mailaccount, const std::string& password);
    static void CreateEmailAccount(const std::string& mailaccount, const std::string& password);
    static void LoginEmailAccount(const std::string& mailaccount, const std::string& password);
    static void ModifyEmailAccountPassword(const std::string& password, const std::string& newpassword);
    static Text GetMobileMailAccount() { return MobileMailPlatform::GetMobileMailAccount(); }
    static void ForgotEmailAccountPassword(const std::string& mailaccount);
    static void SetMobileMailAccount(const Text& mailaccount);
    static void OpenLoginPanel() { MobileMailPlatform::OpenLoginPanel(); }
    static void OpenCreatePanel() { MobileMailPlatform::OpenCreatePanel(); }
    static void OpenModifyPanel() { MobileMailPlatform::OpenModifyPanel(); }
    static void OpenForgotPanel() { MobileMailPlatform::OpenForgotPanel(); }

    // Only the first of the three registers `action` for the reply.
    static void AdditionalOrvoProtocol(eNetCmd_Extended addition_cmd, const TextList& args,
                                       eNetCmd_Extended addition_cmd_reply, ReplyAction action);
    static void AdditionalGameProtocol(eNetCmd_Extended addition_cmd, const TextList& args, eNetCmd_Extended,
                                       ReplyAction);
    static void AdditionalApiProtocol(eNetCmd_Extended addition_cmd, const TextList& args, eNetCmd_Extended,
                                      ReplyAction);

    static void Describe(Type<OrvoFunction>& type);
};

}  // namespace kavrix
