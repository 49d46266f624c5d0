#include "platform/webplugin/vq_login_mobile_platform.h"

#include <algorithm>
#include <cmath>

#include "core/text/simple_md5.h"
#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/web/url.h"
#include "platform/webplugin/stored_token.h"
#include "platform/webplugin/url_builder.h"
#include "platform/webplugin/vq_plugin.h"
#include "platform/webplugin/vq_plugin_define.h"

namespace kavrix {
namespace {

constexpr std::string_view kCodeMark = "vq_login.aspx?code=";
constexpr int kExpiryMarginSeconds = 60;

struct TokenKeys {
    VQMP_TYPE type;
    const char* access;
    const char* refresh;
    const char* expiry;
};

constexpr TokenKeys kTokenKeys[] = {
    {VQMP_TYPE::VQMP_ACC, "VQMP_AccessToken", "VQMP_RefreshToken", "VQMP_ExpiresTime"},
    {VQMP_TYPE::VQMP_FB, "VQMP_AccessToken_FB", "VQMP_RefreshToken_FB", "VQMP_ExpiresTime_FB"},
};

const TokenKeys* KeysOf(VQMP_TYPE type) {
    const auto keys = std::ranges::find(kTokenKeys, type, &TokenKeys::type);
    return keys == std::end(kTokenKeys) ? nullptr : keys;
}

bool IsAccepted(const JsonData& reply) { return reply.FindNumber("code") == 1; }

std::string TextOf(const JsonData& reply, std::string_view member) { return reply.FindText(member).value_or(""); }

}  // namespace

void VQLogin_VQMobilePlatform::RunLoginInner(VQMP_TYPE type) {
    _loginType = type;
    LoadTokens();
    if (!_access_token.empty() && VQPlugin::GetNowTimeStamp() < _expires_time) return OnAccessTokenGet(_access_token);
    if (!_refresh_token.empty()) return RequestRefreshAccessToken();
    RequestLoginToken();
}

void VQLogin_VQMobilePlatform::RequestLoginToken() {
    const std::string clientId = VQPluginDefine::Define("VQ_client_id");
    const std::string gameId = VQPluginDefine::Define("VQ_gameid");
    const int timestamp = VQPlugin::GetNowTimeStamp();
    const std::string signedText =
        Format("{0}{1}{2}{3}0{4}", clientId, VQPluginDefine::Define("VQ_client_secret"), gameId, timestamp, _loginType);

    URLBuilder::Init(VQPluginDefine::Define("VQ_MP_API_URL_REQUEST_TOKEN"));
    URLBuilder::AddParam("client_id", clientId);
    URLBuilder::AddParam("game_id", gameId);
    URLBuilder::AddParam("timestamp", timestamp);
    URLBuilder::AddParam("login_type", 0);
    URLBuilder::AddParam("srctype", static_cast<int>(_loginType));
    URLBuilder::AddParam("checkkey", SimpleMd5::Convert(signedText));
    RequestHttpUrlAPI(URLBuilder::escapeURL(), [this](const JsonData& reply) { OpenLoginPage(reply); });
}

void VQLogin_VQMobilePlatform::OpenLoginPage(const JsonData& reply) {
    if (!IsAccepted(reply)) return ReportRefusal(reply);
    URLBuilder::Init(VQPluginDefine::Define("VQ_MP_API_URL_VQ_LOGIN"));
    URLBuilder::AddParam("data", TextOf(reply, "data"));
    _VQPlugin.RunWebView(URLBuilder::escapeURL(), std::bind_front(&VQLogin_VQMobilePlatform::OnLoginPageLoaded, this));
}

void VQLogin_VQMobilePlatform::OnLoginPageLoaded(bool success, const std::string& error) {
    if (!CheckPageLoaded(success, error)) return;
    const std::string address = _VQPlugin.WebViewAddress();
    const std::size_t mark = address.rfind(kCodeMark);
    if (mark == address.npos) return _VQPlugin.ShowWebView();

    // The code comes out of an address: decoded here, it is encoded exactly once on its way back.
    const std::string code = UnescapeForm(Replace(address.substr(mark + kCodeMark.size()), "+", "%2B"));
    _VQPlugin.CloseWebViewQuietly();
    BeginAuthorizeAddress("authorization_code");
    URLBuilder::AddParam("redirect_uri", VQPluginDefine::Define("VQ_redirect_uri"));
    URLBuilder::AddParam("code", code);
    RequestHttpUrlAPI(URLBuilder::escapeURL(), [this](const JsonData& reply) { OnTokenReply(reply); });
}

void VQLogin_VQMobilePlatform::RequestRefreshAccessToken() {
    BeginAuthorizeAddress("refresh_token");
    URLBuilder::AddParam("refresh_token", _refresh_token);
    RequestHttpUrlAPI(URLBuilder::escapeURL(), [this](const JsonData& reply) {
        // Kept, a refused token would bar the way to the login page for good.
        if (!IsAccepted(reply)) DeleteTokens();
        OnTokenReply(reply);
    });
}

void VQLogin_VQMobilePlatform::BeginAuthorizeAddress(const char* grantType) {
    URLBuilder::Init(VQPluginDefine::Define("VQ_MP_API_URL_AUTHORIZE"));
    URLBuilder::AddParam("grant_type", grantType);
    URLBuilder::AddParam("client_id", VQPluginDefine::Define("VQ_client_id"));
    URLBuilder::AddParam("client_secret", VQPluginDefine::Define("VQ_client_secret"));
}

void VQLogin_VQMobilePlatform::OnTokenReply(const JsonData& reply) {
    if (!IsAccepted(reply)) return ReportRefusal(reply);
    _access_token = TextOf(reply, "access_token");
    _refresh_token = TextOf(reply, "refresh_token");
    const double lifetime = std::trunc(reply.FindNumber("expires_in").value_or(0));
    _expires_time = TruncateToInt(VQPlugin::GetNowTimeStamp() + lifetime - kExpiryMarginSeconds);
    SaveTokens();
    OnAccessTokenGet(_access_token);
}

void VQLogin_VQMobilePlatform::OnAccessTokenGet(const std::string& access_token) {
    URLBuilder::Init(VQPluginDefine::Define("VQ_MP_API_URL_USER"));
    URLBuilder::AddParam("access_token", access_token);
    RequestHttpUrlAPI(URLBuilder::escapeURL(),
                      [this, access_token](const JsonData& reply) { OnAccountReply(reply, access_token); });
}

void VQLogin_VQMobilePlatform::OnAccountReply(const JsonData& reply, const std::string& accessToken) {
    if (!IsAccepted(reply)) {
        EngineLog::Error("GetVQAccount error " + TextOf(reply, "error_msg"));
        return ReportRefusal(reply);
    }
    _VQMP_Account = TextOf(reply, "game_account");
    SaveTokens();
    RunLoginAccBinder_VQ(accessToken);
}

void VQLogin_VQMobilePlatform::RunLoginAccBinder_VQ(const std::string& VQAccessToken, const LoginArgs& args) {
    LoginAtAccountBinder(VQAccessToken, VQPlugin::TOKEN_TYPE_VQ, args);
}

void VQLogin_VQMobilePlatform::ReportRefusal(const JsonData& reply) {
    _VQPlugin.OnError.Invoke("error:" + TextOf(reply, "error_msg"), reply);
}

void VQLogin_VQMobilePlatform::LoadTokens() {
    const TokenKeys* keys = KeysOf(_loginType);
    if (!keys) return;
    _access_token = StoredToken::Read(keys->access);
    _refresh_token = StoredToken::Read(keys->refresh);
    _expires_time = StoredToken::ReadNumber(keys->expiry);
}

void VQLogin_VQMobilePlatform::SaveTokens() const {
    const TokenKeys* keys = KeysOf(_loginType);
    if (!keys) return;
    StoredToken::Write(keys->access, _access_token);
    StoredToken::Write(keys->refresh, _refresh_token);
    StoredToken::Write(keys->expiry, std::to_string(_expires_time));
}

void VQLogin_VQMobilePlatform::DeleteTokens() {
    _access_token.clear();
    _refresh_token.clear();
    _expires_time = 0;
    if (const TokenKeys* keys = KeysOf(_loginType)) {
        for (const char* key : {keys->access, keys->refresh, keys->expiry}) StoredToken::Delete(key);
    }
}

}  // namespace kavrix
