// A plain GET into memory, polled by whoever started it. It never blocks a frame and ends in FramePhase::Loading; a
// status of 400 and above, a cut and a stall are errors. Letting go of it cancels it.
#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/reflect/object.h"
#include "engine/web/transfer.h"

namespace kavrix {

class Download : public Object {
public:
    static constexpr std::size_t kLargestBody = 64 << 20;

    // A body of more than `largestBody` bytes ends the download with an error, and no more of it is kept.
    explicit Download(const DownloadSource& source, std::size_t largestBody = kLargestBody);
    static std::shared_ptr<Download> Get(std::string url, std::size_t largestBody = kLargestBody);

    const std::string& url() const { return _url; }
    bool isDone() const { return !_transfer; }
    float progress() const { return _transfer ? _transfer->progress() : 1.f; }
    // "" while it runs and when it has succeeded. The text may name the host, but never repeats the address, whose
    // path and query may hold secrets.
    const std::string& error() const { return _result.error; }
    int responseCode() const { return _result.status; }
    // It has ended because the body went past its largest size.
    bool tooLarge() const { return _result.tooLarge; }

    // Empty unless it has succeeded. The text is without a byte order mark.
    const Bytes& bytes() const { return _body; }
    std::string text() const;

    // Ends a running download with an error.
    void Abort();

    static void Describe(Type<Download>& type);

private:
    std::string _url;
    TransferResult _result;
    Bytes _body;
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace kavrix
