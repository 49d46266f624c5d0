#include "platform/webplugin/vq_plugin_define.h"

#include <map>

#include "app/settings/proj_setting_reader.h"
#include "engine/base/per_run.h"
#include "platform/webplugin/vq_plugin.h"

namespace kavrix {
namespace {

std::string Setting(const char* key) { return ProjSettingReader::Instance().getValue("WebPlugin", key, ""); }

std::string Address(const char* hostSetting, const char* path, const char* scheme = "http://") {
    const std::string host = Setting(hostSetting);
    if (host.empty()) return {};
    return (host.find("://") == host.npos ? scheme : "") + host + path;
}

VQPluginDefineEntity Both(const std::string& value) { return {value, value}; }

VQPluginDefineEntity OnPlatform(const char* path) {
    return {Address("PlatformHost", path), Address("PlatformTestHost", path)};
}

struct Defines {
    static constexpr const char* kBinderPath = "/accbinder/account_binder_app/entry/service.php";

    std::map<std::string, VQPluginDefineEntity> dict = {
        {"GameName", Both("Demo")},
        {"ACC_BINDER_API_PATH", {Address("BinderHost", kBinderPath), Address("BinderTestHost", kBinderPath)}},
        {"VQ_client_id", Both("wm8")},
        {"VQ_gameid", Both("2")},
        {"VQ_client_secret", Both(Setting("VQ_client_secret"))},
        {"VQ_redirect_uri", Both(Setting("VQ_redirect_uri"))},
        {"VQ_MP_API_URL_REQUEST_TOKEN", OnPlatform("/vq_mobileacc/oauth/request_token.aspx")},
        {"VQ_MP_API_URL_VQ_LOGIN", OnPlatform("/vq_mobileacc/vq_account/vq_login.aspx")},
        {"VQ_MP_API_URL_AUTHORIZE", OnPlatform("/vq_mobileacc/oauth/authorize.aspx")},
        {"VQ_MP_API_URL_USER", OnPlatform("/vq_mobileacc/oauth/user.aspx")},
        {"VQ_MPS_API_URL_GAME_TOKEN_FUN",
         {Address("PageTokenHost", "/accbinder/account_binder_app/ext/GameTokenFun_Real.php"),
          Address("PageTokenHost", "/accbinder/account_binder_app/ext/GameTokenFun_Test.php")}},
        {"VQ_MPS_API_URL_GAME_TO_MP",
         {Address("MobileSiteHost", "/mp/memlogin/gameToMP.aspx", "https://"),
          Address("PlatformTestHost", "/mp/MemLogin/gameToMP.aspx")}},
    };
};

}  // namespace

std::string VQPluginDefine::Define(const std::string& key) {
    const auto& dict = PerRun<Defines>().dict;
    const auto entry = dict.find(key);
    if (entry == dict.end()) return {};
    return VQPlugin::TestMode() ? entry->second.ValueTest : entry->second.ValueReal;
}

void VQPluginDefine::AddDefnie(const std::string& key, std::string valueReal, std::string ValueTest) {
    PerRun<Defines>().dict[key] = {std::move(valueReal), std::move(ValueTest)};
}

}  // namespace kavrix
