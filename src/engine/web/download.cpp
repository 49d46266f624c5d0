/*
 * Collects a transfer's bytes in a memory sink and keeps them only if it succeeds. The download is
 * running exactly as long as it holds its Transfer: the end callback stores the result and then
 * drops the transfer, and Abort drops it early. Script calls reach the same code through Describe.
 */
#include "engine/web/download.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/web/url.h"

namespace kavrix {
namespace {

struct MemorySink : TransferSink {
    void Write(ByteView piece) override { bytes.insert(bytes.end(), piece.begin(), piece.end()); }

    Bytes bytes;
};

}  // namespace

Download::Download(const DownloadSource& source, std::size_t largestBody) : _url(source.address()) {
    const auto sink = std::make_shared<MemorySink>();
    // Capturing `this` relies on ~Transfer clearing the callback, so a destroyed download is not
    // called. After a failure the partial bytes stay in the sink and the body remains empty.
    const auto onEnd = [this, sink](const TransferResult& result) {
        _result = result;
        if (result.error.empty()) _body = std::move(sink->bytes);
        _transfer.reset();
    };
    // The callback must not run inside this constructor: its reset would come before the
    // assignment, and the download would never count as done.
    _transfer = std::make_unique<Transfer>(source, sink, onEnd, largestBody);
}

std::shared_ptr<Download> Download::Get(std::string url, std::size_t largestBody) {
    return std::make_shared<Download>(DownloadSource::Web(std::move(url)), largestBody);
}

std::string Download::text() const { return std::string(WithoutByteOrderMark(AsText(_body))); }

void Download::Abort() {
    if (isDone()) return;
    _transfer.reset();
    _result.error = "Request aborted";
}

void Download::Describe(Type<Download>& type) {
    type.Static("Get", [](std::string url) { return Get(std::move(url)); })
        .Static("Get",
                [](std::string url, std::int64_t largestBody) {
                    // Checked while still signed, since -1 cast to std::size_t would become an
                    // enormous bound.
                    if (largestBody < 0 || largestBody > std::int64_t{kLargestBody}) {
                        throw std::out_of_range(Format("A body may have from 0 to {0} bytes", kLargestBody));
                    }
                    return Get(std::move(url), static_cast<std::size_t>(largestBody));
                })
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
