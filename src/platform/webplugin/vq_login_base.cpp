#include "platform/webplugin/vq_login_base.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/engine_log.h"
#include "platform/webplugin/stored_token.h"
#include "platform/webplugin/url_builder.h"
#include "platform/webplugin/vq_plugin.h"
#include "platform/webplugin/vq_plugin_define.h"

namespace kavrix {
namespace {

constexpr int kLoginRequestId = 8;
constexpr int kLoginReplyId = 9;

// The event of each answer of the account binder; any other answer is an error.
struct Ack {
    std::string_view text;
    VQPlugin::AccBinderApiEvent VQPlugin::*event;
};

constexpr Ack kAcks[] = {
    {"ok", &VQPlugin::OnSuccess},
    {"update", &VQPlugin::OnNeedUpdate},
    {"maintenance", &VQPlugin::OnMaintenance},
};

}  // namespace

void VQLoginBase::RequestHttpUrlAPI(std::string url, ReplyHandler onSuccess,
                                    HttpUrlAPI::RequestHttpUrlApiEvent onError) {
    VQPlugin::LogAddress("request", url);
    if (!onError) onError = std::bind_front(&VQLoginBase::OnError_API_ALL, this);
    const auto onReply = [onSuccess](const std::string&, const WebReply& reply) { onSuccess(*reply); };
    HttpUrlAPI(std::move(url), onReply, std::move(onError)).Run(_VQPlugin);
}

void VQLoginBase::OnError_API_ALL(const std::string& message, const WebReply& reply) {
    _VQPlugin.OnError.Invoke(message, reply);
}

void VQLoginBase::LoginAtAccountBinder(const std::string& token, int tokenType, const LoginArgs& args,
                                       ReplyHandler beforeSuccess) {
    nlohmann::ordered_json request{{"0", token}, {"1", tokenType}, {"2", VQPluginDefine::Define("GameName")}};
    for (const auto& [key, value] : args) request[key] = value;

    URLBuilder::Init(VQPluginDefine::Define("ACC_BINDER_API_PATH"));
    URLBuilder::AddParam("k", kLoginRequestId);
    URLBuilder::AddParam("p", JsonData(std::move(request)).ToJson());
    RequestHttpUrlAPI(URLBuilder::escapeURL(),
                      [this, beforeSuccess](const JsonData& reply) { OnBinderReply(reply, beforeSuccess); });
}

void VQLoginBase::OnBinderReply(const JsonData& reply, const ReplyHandler& beforeSuccess) {
    if (reply.FindNumber("replyID") != kLoginReplyId) return _VQPlugin.OnError.Invoke("replyID error", std::nullopt);
    const std::string ack = reply.FindText("ack").value_or("");
    const auto known = std::ranges::find(kAcks, ack, &Ack::text);
    if (known == std::end(kAcks)) return _VQPlugin.OnError.Invoke(ack, reply);
    if (known->event == &VQPlugin::OnSuccess && beforeSuccess) beforeSuccess(reply);
    (_VQPlugin.*known->event).Invoke(ack, reply);
}

bool VQLoginBase::CheckPageLoaded(bool success, const std::string& error) {
    if (!success) EngineLog::Info("Something wrong in webview loading: " + error);
    return success;
}

void VQLogin_AccBinder::LoginGuest(const LoginArgs& args) {
    const auto keepDeviceToken = [](const JsonData& reply) {
        const std::string token = reply.FindText("DeviceToken").value_or("");
        if (!token.empty()) StoredToken::Write(kDeviceTokenKey, token);
    };
    LoginAtAccountBinder(StoredToken::Read(kDeviceTokenKey), VQPlugin::TOKEN_TYPE_GUEST, args, keepDeviceToken);
}

void VQLogin_AccBinder::LoginFB(const std::string& accessToken, const LoginArgs& args) {
    LoginAtAccountBinder(accessToken, VQPlugin::TOKEN_TYPE_FB, args);
}

}  // namespace kavrix
