// One GET request whose reply is a JSON object. It runs as a routine of the plug-in, and ends with the plug-in.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/json_data.h"

namespace kavrix {

class VQPlugin;

using WebReply = std::optional<JsonData>;

class HttpUrlAPI {
public:
    using RequestHttpUrlApiEvent = std::function<void(const std::string& message, const WebReply& reply)>;

    HttpUrlAPI(std::string url, RequestHttpUrlApiEvent onSuccess, RequestHttpUrlApiEvent onError)
        : _url(std::move(url)), _onSuccess(std::move(onSuccess)), _onError(std::move(onError)) {}

    // Exactly one of the handlers is called; `onSuccess` always with a reply.
    void Run(VQPlugin& plugin) const;

private:
    std::string _url;
    RequestHttpUrlApiEvent _onSuccess;
    RequestHttpUrlApiEvent _onError;
};

}  // namespace kavrix
