// The moving of bytes from a web address or a streaming asset into a sink, off the frame. `Download` and
// `BundleDownload` are built on it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace kavrix {

struct WebSettings {
    // A transfer fails when nothing arrives for this long. It is real time, as the far side knows no other.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);

    static WebSettings& Current();
};

// The two roads are kept apart, so that no address from outside can ever name a local file.
class DownloadSource {
public:
    // Anything but an http or https address fails, also as the target of a redirection.
    static DownloadSource Web(std::string url) { return {std::move(url), false}; }
    // A file below the application's streaming assets, by its relative or its full path. Any other file fails.
    static DownloadSource StreamingAsset(std::string_view path);

    // The web address, or the file's full path.
    const std::string& address() const { return _address; }
    bool isLocal() const { return _local; }

private:
    DownloadSource(std::string address, bool local) : _address(std::move(address)), _local(local) {}

    std::string _address;
    bool _local;
};

// Called on another thread. An exception fails the transfer with its text.
class TransferSink {
public:
    virtual ~TransferSink() = default;

    virtual void Write(ByteView piece) = 0;
    // Everything has arrived. Never called for a transfer that failed.
    virtual void Complete() {}
};

struct TransferResult {
    std::string error;  // "" on success
    int status = 0;     // the HTTP status; 0 when there was none
};

struct TransferState;

// Destroying a transfer cancels it.
class Transfer {
public:
    using Callback = std::function<void(const TransferResult&)>;

    // `onEnd` runs once, in FramePhase::Loading; the sink is left alone from then on.
    Transfer(const DownloadSource& source, std::shared_ptr<TransferSink> sink, Callback onEnd);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    // From 0 to 1; 0 while the size is unknown.
    float progress() const;

private:
    std::shared_ptr<TransferState> _state;
};

}  // namespace kavrix
