#include "platform/webplugin/http_url_api.h"

#include "engine/scene/routine.h"
#include "engine/web/download.h"
#include "engine/web/url.h"
#include "platform/webplugin/vq_plugin.h"

namespace kavrix {
namespace {

using Handler = HttpUrlAPI::RequestHttpUrlApiEvent;

void Report(const Download& download, const Handler& onSuccess, const Handler& onError) {
    if (!download.error().empty()) return onError("Login failed : " + download.error(), std::nullopt);
    const std::string body = download.text();
    if (body.empty()) return onError("empty data", std::nullopt);
    const WebReply reply = JsonData::TryParse(body);
    if (!reply || !reply->IsObject()) return onError("not json format", std::nullopt);
    onSuccess("", reply);
}

Routine Request(std::string url, Handler onSuccess, Handler onError) {
    const auto download = Download::Get(std::move(url));
    while (!download->isDone()) co_await NextFrame();
    Report(*download, onSuccess, onError);
}

}  // namespace

void HttpUrlAPI::Run(VQPlugin& plugin) const {
    // An address whose host is not set consists of its query alone.
    if (!IsWebAddress(_url)) return _onError("invalid url", std::nullopt);
    plugin.StartCoroutine(Request(_url, _onSuccess, _onError));
}

}  // namespace kavrix
