// The web account plug-in: logs in at our web services by plain GET requests, apart from the native account SDK, and
// shows the platform's pages in a web view. Every flow ends in one of the four events. One lives in the scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/event.h"
#include "engine/scene/behaviour.h"
#include "platform/webplugin/vq_login_mobile_platform.h"
#include "platform/webplugin/vq_login_mobile_platform_store.h"

namespace kavrix {

class WebView;

class VQPlugin : public Behaviour {
public:
    using AccBinderApiEvent = Event<const std::string& /*message*/, const WebReply&>;
    using LoadHandler = std::function<void(bool success, const std::string& error)>;

    static constexpr int TOKEN_TYPE_NONE = -1;
    static constexpr int TOKEN_TYPE_GUEST = 0;
    static constexpr int TOKEN_TYPE_FB = 1;
    static constexpr int TOKEN_TYPE_VQ = 2;

    // Made, on an object of its own, when there is none.
    static VQPlugin& Instance();

    static bool& DebugMsg();
    static bool& TestMode();
    // Of the login that is under way or done.
    static int CurrentTokenType();
    // Whole seconds since 1970.
    static int GetNowTimeStamp();
    // A debug line that leaves out the address's query, where tokens and secrets travel.
    static void LogAddress(std::string_view step, std::string_view address);

    std::string GetGuestDeviceToken() const;
    void LoginGuest(const LoginArgs& args = {});
    void LoginFB(const std::string& FaceBookAccessToken, const LoginArgs& args = {});
    void LoginVQ(VQMP_TYPE type);
    void OpenVQMobilePlatformStore_VQAcc(VQMP_REDIRECT_NO redirectNo);
    void OpenVQMobilePlatformStore_CustomAcc(const std::string& account, VQMP_REDIRECT_NO redirectNo);
    // Deletes every preference and every protected secret, not only the plug-in's.
    void ClearData();

    bool IsSupportWebView() const { return true; }
    // A view that is open already keeps the handler it was opened with.
    void RunWebView(const std::string& url, LoadHandler onLoadComplete);
    void ShowWebView();
    std::string WebViewAddress() const;
    // Closes as the player or the page does, which is an error for the flow; the quiet form is for the flow itself.
    void DestroyWebView();
    void CloseWebViewQuietly();

    VQLogin_AccBinder& Login_AccBinder() { return _login_AccBinder; }
    VQLogin_VQMobilePlatform& Login_VQPlatform() { return _login_VQPlatform; }
    VQLogin_VQMobilePlatformStore& Login_VQMPStore() { return _login_VQMPStore; }

    static void Describe(Type<VQPlugin>& type);

    AccBinderApiEvent OnSuccess;
    AccBinderApiEvent OnError;
    AccBinderApiEvent OnNeedUpdate;
    AccBinderApiEvent OnMaintenance;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { CloseWebViewQuietly(); }

private:
    void OnWebViewMessage(const std::string& scheme, const std::string& rawMessage);

    VQLogin_AccBinder _login_AccBinder{*this};
    VQLogin_VQMobilePlatform _login_VQPlatform{*this};
    VQLogin_VQMobilePlatformStore _login_VQMPStore{*this};
    std::shared_ptr<WebView> _webViewInstance;
};

}  // namespace kavrix
