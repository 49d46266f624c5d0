// A web page shown over the game. The host provides the maker of such views (see service.h); without it, every load
// fails and the view then asks to be closed.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kavrix {

class WebView {
public:
    // Called between frames, and never after `Close`. A listener may close the view.
    struct Listener {
        std::function<void()> loadBegin;
        std::function<void(bool success, const std::string& error)> loadComplete;
        // The page went to an address of a registered scheme.
        std::function<void(const std::string& scheme, const std::string& rawMessage)> message;
        // The player wants the view gone; it stays until it is closed.
        std::function<void()> closeRequested;
    };

    virtual ~WebView() = default;

    virtual void AddUrlScheme(const std::string& scheme) = 0;
    virtual void Show() = 0;
    virtual void Load(const std::string& address) = 0;
    virtual std::string currentUrl() const = 0;
    virtual void Close() = 0;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    virtual std::shared_ptr<WebView> Create(WebView::Listener listener) = 0;

    static WebViews& Current();
};

}  // namespace kavrix
