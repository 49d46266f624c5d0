// What answers in the place of a device that the host does not provide: always a failure, never silence.
#include <stdexcept>

#include "engine/base/engine_log.h"
#include "engine/base/service.h"
#include "engine/device/attribution.h"
#include "engine/device/native_messages.h"
#include "engine/device/push_messaging.h"
#include "engine/device/url_opener.h"
#include "engine/device/web_view.h"

namespace kavrix {
namespace {

// Both calls throw at once, so the caller learns of the failure inside its own call and not
// through a later message.
class NoPushMessaging : public PushMessaging {
public:
    void Subscribe(const std::string&) override { Fail(); }
    void Unsubscribe(const std::string&) override { Fail(); }

private:
    static void Fail() { throw std::runtime_error("this device has no push service"); }
};

// Start and TrackRichEvent have no one to answer and do nothing. Only the request that names a
// callback object gets the error, as a message in a later frame.
class NoAttribution : public Attribution {
public:
    void Start(const std::string&, const std::string&) override {}
    void RequestConversionData(const std::string& callbackObject) override {
        NativeMessages::Send(callbackObject, kErrorMethod, "this device has no attribution service");
    }
    void TrackRichEvent(const std::string&, const EventValues&) override {}
};

class NoUrlOpener : public UrlOpener {
public:
    void Open(const std::string&) override { EngineLog::Warning("This device cannot open addresses"); }
};

// Fails each load in a later frame. The view must be owned by a shared_ptr, as NoWebViews makes
// it, or weak_from_this would give nothing to lock and the failure would be lost.
class NoWebView : public WebView, public std::enable_shared_from_this<NoWebView> {
public:
    explicit NoWebView(Listener listener) : _listener(std::move(listener)) {}

    void AddUrlScheme(const std::string&) override {}
    void Show() override {}
    void Load(const std::string& address) override {
        _address = address;
        // Posted, so that the listener never runs inside Load. The weak pointer lets a view that
        // was dropped meanwhile go without a report.
        NativeMessages::Post([view = weak_from_this()] {
            if (const auto pinned = view.lock()) pinned->Fail();
        });
    }
    std::string currentUrl() const override { return _address; }
    void Close() override { _closed = true; }

private:
    void Fail() {
        if (!_closed && _listener.loadComplete) _listener.loadComplete(false, "this device has no web view");
        // Tested again, because loadComplete may itself have closed the view.
        if (!_closed && _listener.closeRequested) _listener.closeRequested();
    }

    Listener _listener;
    std::string _address;
    bool _closed = false;
};

class NoWebViews : public WebViews {
public:
    std::shared_ptr<WebView> Create(WebView::Listener listener) override {
        return std::make_shared<NoWebView>(std::move(listener));
    }
};

}  // namespace

// In each of these lines the second type answers when the host provides no service of the first.
PushMessaging& PushMessaging::Current() { return *ServiceOr<PushMessaging, NoPushMessaging>(); }
Attribution& Attribution::Current() { return *ServiceOr<Attribution, NoAttribution>(); }
UrlOpener& UrlOpener::Current() { return *ServiceOr<UrlOpener, NoUrlOpener>(); }
WebViews& WebViews::Current() { return *ServiceOr<WebViews, NoWebViews>(); }

}  // namespace kavrix
