// The moving of bytes from a web address or a streaming asset into a sink, off the frame. `Download` and
// `BundleDownload` are built on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace kavrix {

// The times are real time, as the far side knows no other.
struct WebSettings {
    // A transfer fails when nothing arrives for this long,
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
    // and when less than `slowestRate` bytes a second arrive over `slowWindow`, so that a host that sends a byte now
    // and then cannot keep one going for ever. The window slides on in quarters; 0 bytes a second lets any pace go on.
    //
    // The slowest link that a phone still calls online, one slot of the oldest mobile data, carries about 1,100 bytes
    // a second, some 370 for each of the three transfers that may share it. A transfer that is silent for half the
    // window (30 s of silence fail it anyway) still brings 11 KB at that pace, half again the 7.5 KB that the window
    // asks for; a host that sends a byte a second fails a minute after it began to trickle, at most 75 s.
    std::uint64_t slowestRate = 128;
    std::chrono::milliseconds slowWindow = std::chrono::seconds(60);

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
    std::string error;      // "" on success
    int status = 0;         // the HTTP status; 0 when there was none
    bool tooLarge = false;  // it has failed because more bytes came than it takes
};

struct TransferState;

// Destroying a transfer cancels it.
class Transfer {
public:
    using Callback = std::function<void(const TransferResult&)>;

    static constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

    // `onEnd` runs once, in FramePhase::Loading; the sink is left alone from then on. A piece that would take the body
    // past `largest` bytes fails the transfer, and the sink never sees it.
    Transfer(const DownloadSource& source, std::shared_ptr<TransferSink> sink, Callback onEnd,
             std::uint64_t largest = kUnbounded);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    // From 0 to 1, by the bytes that have come of the length that the source states, before any decoding; 0 while it
    // states none.
    float progress() const;

private:
    std::shared_ptr<TransferState> _state;
};

}  // namespace kavrix
