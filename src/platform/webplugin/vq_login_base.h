// What the flows of the web plug-in share. A flow belongs to its plug-in and reports through that plug-in's events.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ordered_map.h"
#include "platform/webplugin/http_url_api.h"

namespace kavrix {

// Further members for the account binder's request.
using LoginArgs = OrderedMap<std::string, std::string>;

class VQLoginBase {
public:
    explicit VQLoginBase(VQPlugin& plugin) : _VQPlugin(plugin) {}
    VQLoginBase(const VQLoginBase&) = delete;
    VQLoginBase& operator=(const VQLoginBase&) = delete;

protected:
    using ReplyHandler = std::function<void(const JsonData& reply)>;

    // Without `onError`, a failure goes to the plug-in's `OnError`.
    void RequestHttpUrlAPI(std::string url, ReplyHandler onSuccess, HttpUrlAPI::RequestHttpUrlApiEvent onError = {});
    void OnError_API_ALL(const std::string& message, const WebReply& reply);

    // The last step of every login. `beforeSuccess` sees a reply that admits the player before the plug-in's listeners.
    void LoginAtAccountBinder(const std::string& token, int tokenType, const LoginArgs& args,
                              ReplyHandler beforeSuccess = {});

    // Whether a page in the web view has loaded; a failure is logged.
    static bool CheckPageLoaded(bool success, const std::string& error);

    VQPlugin& _VQPlugin;

private:
    void OnBinderReply(const JsonData& reply, const ReplyHandler& beforeSuccess);
};

// Logs in as a guest, with the device token that the account binder issued, or with a Facebook access token.
class VQLogin_AccBinder : public VQLoginBase {
public:
    static constexpr const char* kDeviceTokenKey = "qpKey";

    using VQLoginBase::VQLoginBase;

    void LoginGuest(const LoginArgs& args);
    void LoginFB(const std::string& accessToken, const LoginArgs& args);
};

}  // namespace kavrix
