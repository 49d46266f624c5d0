#include "platform/webplugin/vq_plugin.h"

#include "core/time/date_time.h"
#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/per_run.h"
#include "engine/device/preferences.h"
#include "engine/device/url_opener.h"
#include "engine/device/web_view.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/web/url.h"
#include "platform/webplugin/stored_token.h"

namespace kavrix {
namespace {

struct PluginState {
    Handle<VQPlugin> instance;
    bool debugMsg = true;
    bool testMode = true;
    int currentTokenType = VQPlugin::TOKEN_TYPE_NONE;
};

PluginState& State() { return PerRun<PluginState>(); }

}  // namespace

VQPlugin& VQPlugin::Instance() {
    auto& instance = State().instance;
    if (!instance) instance = GameObject::Create("VQPlugin").AddComponent<VQPlugin>();
    return *instance;
}

bool& VQPlugin::DebugMsg() { return State().debugMsg; }

bool& VQPlugin::TestMode() { return State().testMode; }

int VQPlugin::CurrentTokenType() { return State().currentTokenType; }

int VQPlugin::GetNowTimeStamp() { return TruncateToInt(EpochTime::Current()); }

void VQPlugin::LogAddress(std::string_view step, std::string_view address) {
    if (DebugMsg()) EngineLog::Info(Format("VQPlugin {0}: {1}", step, address.substr(0, address.find_first_of("?#"))));
}

void VQPlugin::Awake() {
    const auto endLogin = [](const std::string&, const WebReply&) { State().currentTokenType = TOKEN_TYPE_NONE; };
    for (AccBinderApiEvent* event : {&OnError, &OnNeedUpdate, &OnMaintenance}) event->AddListener(endLogin);
    OnError.AddListener([](const std::string&, const WebReply&) { EngineLog::Info("_currentTokenType = -1"); });
}

void VQPlugin::Start() {
    auto& instance = State().instance;
    if (!instance) instance = *this;
    if (instance.get() != this) return EngineLog::Error("VQPlugin error, 同時只能存在一個plugin");
    EngineLog::Info("VQPlugin Start.");
}

std::string VQPlugin::GetGuestDeviceToken() const { return StoredToken::Read(VQLogin_AccBinder::kDeviceTokenKey); }

void VQPlugin::LoginGuest(const LoginArgs& args) {
    State().currentTokenType = TOKEN_TYPE_GUEST;
    _login_AccBinder.LoginGuest(args);
}

void VQPlugin::LoginFB(const std::string& FaceBookAccessToken, const LoginArgs& args) {
    State().currentTokenType = TOKEN_TYPE_FB;
    _login_AccBinder.LoginFB(FaceBookAccessToken, args);
}

void VQPlugin::LoginVQ(VQMP_TYPE type) {
    State().currentTokenType = TOKEN_TYPE_VQ;
    _login_VQPlatform.RunLogin(type);
}

void VQPlugin::OpenVQMobilePlatformStore_VQAcc(VQMP_REDIRECT_NO redirectNo) {
    _login_VQMPStore.RunOpenVQMP_VQAcc(redirectNo);
}

void VQPlugin::OpenVQMobilePlatformStore_CustomAcc(const std::string& account, VQMP_REDIRECT_NO redirectNo) {
    _login_VQMPStore.RunOpenVQMP_CustomAcc(account, redirectNo);
}

void VQPlugin::ClearData() {
    Preferences::DeleteAll();
    Preferences::Save();
}

void VQPlugin::RunWebView(const std::string& url, LoadHandler onLoadComplete) {
    if (!_webViewInstance) {
        _webViewInstance = WebViews::Current().Create({
            .loadBegin = [this] { LogAddress("load begin", WebViewAddress()); },
            .loadComplete = std::move(onLoadComplete),
            .message = std::bind_front(&VQPlugin::OnWebViewMessage, this),
            .closeRequested = [this] { DestroyWebView(); },
        });
    }
    for (const char* scheme : {"close", "browser"}) _webViewInstance->AddUrlScheme(scheme);
    _webViewInstance->Show();
    _webViewInstance->Load(url);
}

void VQPlugin::ShowWebView() {
    if (_webViewInstance) _webViewInstance->Show();
}

std::string VQPlugin::WebViewAddress() const { return _webViewInstance ? _webViewInstance->currentUrl() : ""; }

void VQPlugin::DestroyWebView() {
    if (!_webViewInstance) return;
    CloseWebViewQuietly();
    OnError.Invoke("on WebView Close", std::nullopt);
}

void VQPlugin::CloseWebViewQuietly() {
    if (!_webViewInstance) return;
    std::exchange(_webViewInstance, nullptr)->Close();
    EngineLog::Info("web view closed");
}

void VQPlugin::OnWebViewMessage(const std::string& scheme, const std::string& rawMessage) {
    if (scheme == "close") return DestroyWebView();
    if (scheme != "browser") return;
    constexpr std::string_view kMark = "url=";
    const std::size_t mark = rawMessage.rfind(kMark);
    const std::string address = mark == rawMessage.npos ? "" : rawMessage.substr(mark + kMark.size());
    if (!IsWebAddress(address)) return EngineLog::Warning("VQPlugin: a page may open http and https addresses only");
    UrlOpener::Current().Open(address);
}

void VQPlugin::Describe(Type<VQPlugin>& type) { type.Extends<Behaviour>().NativeOnly(); }

}  // namespace kavrix
