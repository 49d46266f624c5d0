#include "engine/web/download.h"

#include <atomic>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/web/url.h"

namespace kavrix {
namespace {

struct MemorySink : TransferSink {
    explicit MemorySink(std::size_t largest) : largest(largest) {}

    void Write(ByteView piece) override {
        if (piece.size() > largest - bytes.size()) {
            tooLarge = true;
            throw std::runtime_error(Format("The response is larger than {0} bytes", largest));
        }
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    }

    const std::size_t largest;
    Bytes bytes;
    // Read once the transfer has ended.
    std::atomic<bool> tooLarge = false;
};

}  // namespace

Download::Download(const DownloadSource& source, std::size_t largestBody) : _url(source.address()) {
    const auto sink = std::make_shared<MemorySink>(largestBody);
    _transfer = std::make_unique<Transfer>(source, sink, [this, sink](const TransferResult& result) {
        _result = result;
        _tooLarge = sink->tooLarge;
        if (result.error.empty()) _body = std::move(sink->bytes);
        _transfer.reset();
    });
}

std::shared_ptr<Download> Download::Get(std::string url) {
    return std::make_shared<Download>(DownloadSource::Web(std::move(url)));
}

std::string Download::text() const { return std::string(WithoutByteOrderMark(AsText(_body))); }

void Download::Abort() {
    if (isDone()) return;
    _transfer.reset();
    _result.error = "Request aborted";
}

void Download::Describe(Type<Download>& type) {
    type.Static("Get", &Download::Get)
        .Static("EscapeURL", &EscapeForm)
        .Static("UnEscapeURL", &UnescapeForm)
        .Property("url", &Download::url)
        .Property("isDone", &Download::isDone)
        .Property("progress", &Download::progress)
        .Property(
            "error",
            [](const Download& self) { return self.error().empty() ? std::nullopt : std::optional(self.error()); })
        .Property("responseCode", &Download::responseCode)
        .Property("text", &Download::text)
        .Property("bytes", &Download::bytes)
        .Method("Abort", &Download::Abort);
}

}  // namespace kavrix
