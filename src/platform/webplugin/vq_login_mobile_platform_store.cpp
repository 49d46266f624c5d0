#include "platform/webplugin/vq_login_mobile_platform_store.h"

#include "core/text/simple_md5.h"
#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/webplugin/url_builder.h"
#include "platform/webplugin/vq_plugin.h"
#include "platform/webplugin/vq_plugin_define.h"

namespace kavrix {
namespace {

// Adds the time and the signature, which covers the game id, `subject` and that time. The store takes the first and the
// last twelve digits of the digest.
void Sign(const std::string& subject) {
    constexpr std::size_t kDigits = 12;
    const int timestamp = VQPlugin::GetNowTimeStamp();
    const std::string digest = SimpleMd5::Convert(Format("{0}{1}{2}{3}", VQPluginDefine::Define("VQ_gameid"), subject,
                                                         timestamp, VQPluginDefine::Define("VQ_client_secret")));
    URLBuilder::AddParam("timestamp", timestamp);
    URLBuilder::AddParam("checkkey", digest.substr(0, kDigits) + digest.substr(digest.size() - kDigits));
}

}  // namespace

void VQLogin_VQMobilePlatformStore::RunOpenVQMP_VQAcc(VQMP_REDIRECT_NO redirectNO) {
    if (VQPlugin::CurrentTokenType() != VQPlugin::TOKEN_TYPE_VQ) {
        return EngineLog::Error("Can't open VQ Mobile Platform Store before login VQ platforn");
    }
    const std::string& account = _VQPlugin.Login_VQPlatform().VQMP_Account();
    if (account.empty())
        return _VQPlugin.OnError.Invoke("error: must login VQ Mobile Platform Account first", std::nullopt);
    const VQMP_TYPE source = Contains(account, "@fb") ? VQMP_TYPE::VQMP_FB : VQMP_TYPE::VQMP_ACC;
    RequestPageToken(account, static_cast<int>(source), AccountType::Platform, redirectNO);
}

void VQLogin_VQMobilePlatformStore::RunOpenVQMP_CustomAcc(const std::string& accountName, VQMP_REDIRECT_NO redirectNO) {
    RequestPageToken(accountName, 0, AccountType::Custom, redirectNO);
}

void VQLogin_VQMobilePlatformStore::RequestPageToken(const std::string& account, int srctype, AccountType type,
                                                     VQMP_REDIRECT_NO page) {
    URLBuilder::Init(VQPluginDefine::Define("VQ_MPS_API_URL_GAME_TOKEN_FUN"));
    URLBuilder::AddParam("func_name", "getToken");
    URLBuilder::AddParam("gameid", VQPluginDefine::Define("VQ_gameid"));
    URLBuilder::AddParam("gameaccount", account);
    URLBuilder::AddParam("srctype", srctype);
    URLBuilder::AddParam("account_type", static_cast<int>(type));
    Sign(Format("{0}{1}{2}", account, srctype, type));
    RequestHttpUrlAPI(URLBuilder::escapeURL(), [this, page](const JsonData& reply) { OpenPage(reply, page); });
}

void VQLogin_VQMobilePlatformStore::OpenPage(const JsonData& reply, VQMP_REDIRECT_NO page) {
    const auto data = reply.Find("data");
    if (reply.FindText("code") != "1" || !data || !data->IsObject()) {
        return _VQPlugin.OnError.Invoke("error:" + reply.FindText("errormsg").value_or(""), reply);
    }
    const std::string token = data->FindText("token").value_or("");

    URLBuilder::Init(VQPluginDefine::Define("VQ_MPS_API_URL_GAME_TO_MP"));
    URLBuilder::AddParam("gameid", VQPluginDefine::Define("VQ_gameid"));
    URLBuilder::AddParam("token", token);
    URLBuilder::AddParam("redirectno", static_cast<int>(page));
    Sign(Format("{0}{1}", token, page));
    URLBuilder::AddParam("showtype", "0");
    URLBuilder::AddParamEscape("data", R"({"nickname":"user","devicetype":"Android"})");
    _VQPlugin.RunWebView(URLBuilder::URL(), [this](bool success, const std::string& error) {
        if (CheckPageLoaded(success, error)) _VQPlugin.ShowWebView();
    });
}

}  // namespace kavrix
