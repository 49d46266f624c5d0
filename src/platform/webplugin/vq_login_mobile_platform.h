// Logs in with an account of the mobile platform: a signed token request, the login page, the exchange of its code for
// tokens, the account's name, and last the account binder. Stored tokens skip the steps that they make needless.
#pragma once

#include <string>

#include "platform/webplugin/vq_login_base.h"

namespace kavrix {

enum class VQMP_TYPE { VQMP_ACC = 0, VQMP_FB = 2 };

class VQLogin_VQMobilePlatform : public VQLoginBase {
public:
    using VQLoginBase::VQLoginBase;

    void RunLogin(VQMP_TYPE type) { RunLoginInner(type); }
    void RunLoginInner(VQMP_TYPE type);
    void RequestRefreshAccessToken();
    void OnAccessTokenGet(const std::string& access_token);
    void RunLoginAccBinder_VQ(const std::string& VQAccessToken, const LoginArgs& args = {});

    // "" until a login has learnt it.
    const std::string& VQMP_Account() const { return _VQMP_Account; }

private:
    void RequestLoginToken();
    void OpenLoginPage(const JsonData& reply);
    void OnLoginPageLoaded(bool success, const std::string& error);
    static void BeginAuthorizeAddress(const char* grantType);
    void OnTokenReply(const JsonData& reply);
    void OnAccountReply(const JsonData& reply, const std::string& accessToken);
    void ReportRefusal(const JsonData& reply);

    void LoadTokens();
    void SaveTokens() const;
    void DeleteTokens();

    VQMP_TYPE _loginType = VQMP_TYPE::VQMP_ACC;
    std::string _VQMP_Account;
    std::string _access_token;
    std::string _refresh_token;
    int _expires_time = 0;
};

}  // namespace kavrix
