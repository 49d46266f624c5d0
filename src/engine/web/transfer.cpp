/*
 * Starts a transfer by one of two roads: a job reads a streaming asset in pieces, and the run's
 * HttpClient carries a web address. Other addresses are refused with an error. Both roads work on
 * a shared TransferState, which holds the sink, the byte counts behind progress() and the
 * callback, and which may outlive the Transfer.
 */
#include "engine/web/transfer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/jobs.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/web/http_client.h"
#include "engine/web/transfer_state.h"
#include "engine/web/url.h"

namespace kavrix {
namespace {

constexpr std::size_t kFilePieceSize = 256 * 1024;

std::string StreamingFolder() { return Application::streamingAssetsPath() + '/'; }

bool IsStreamingAsset(std::string_view path) {
    const std::string folder = StreamingFolder();
    // The folder ends in a slash, so with "/app/Assets/" the path "/app/AssetsOld/x" fails the
    // first test. The rest is judged on its own as a relative path.
    return path.starts_with(folder) && IsSafeRelativePath(path.substr(folder.size()));
}

void CopyFile(TransferState& state) {
    std::error_code error;
    const auto size = std::filesystem::file_size(state.address, error);
    std::ifstream file;
    if (!error) file.open(state.address, std::ios::binary);
    if (!file.is_open()) throw std::runtime_error("Couldn't open file " + state.address);

    state.expected = size;
    std::string piece(kFilePieceSize, '\0');
    // A file of 600 KB arrives as pieces of 256, 256 and 88 KB; the short read sets the
    // end-of-file flag and ends the loop.
    while (file && !state.cancelled) {
        file.read(piece.data(), std::ssize(piece));
        const auto count = static_cast<std::size_t>(file.gcount());
        state.sink->Write(AsBytes(piece).first(count));
        state.received += count;
    }
    // A cancelled copy that has not met the end of the file also lands here, so its sink is not
    // completed.
    if (!file.eof()) throw std::runtime_error("Couldn't read file " + state.address);
    state.sink->Complete();
}

// Passes on no more than `largest` bytes.
class BoundedSink : public TransferSink {
public:
    BoundedSink(std::shared_ptr<TransferSink> sink, std::uint64_t largest, std::atomic<bool>& tooLarge)
        : _sink(std::move(sink)), _largest(largest), _tooLarge(tooLarge) {}

    void Write(ByteView piece) override {
        // Subtracting cannot wrap, as `_taken` never exceeds `_largest`. With a bound of 100 and
        // 90 taken, a piece of 10 passes, while one of 11 is refused whole.
        if (piece.size() > _largest - _taken) {
            _tooLarge = true;
            throw std::runtime_error(Format("The response is larger than {0} bytes", _largest));
        }
        _taken += piece.size();
        _sink->Write(piece);
    }

    void Complete() override { _sink->Complete(); }

private:
    std::shared_ptr<TransferSink> _sink;
    std::uint64_t _largest;
    std::uint64_t _taken = 0;
    std::atomic<bool>& _tooLarge;  // of the state that owns the sink
};

void RunAsJob(const std::shared_ptr<TransferState>& state, Jobs::Work work) {
    Jobs::Run(std::move(work), [state](const std::string& error) {
        state->result.error = error;
        state->Report();
    });
}

// A refusal takes the road of every other failure, so that no caller is called back from within its own call.
void Refuse(const std::shared_ptr<TransferState>& state, const char* reason) {
    // Only the pointer is captured and the job reads it later, so the reason must outlive this
    // call, as a literal does.
    RunAsJob(state, [reason] { throw std::runtime_error(reason); });
}

}  // namespace

WebSettings& WebSettings::Current() { return PerRun<WebSettings>(); }

DownloadSource DownloadSource::StreamingAsset(std::string_view path) {
    const std::string folder = StreamingFolder();
    const bool isFull = path.starts_with(folder) || path.starts_with('/');
    return {isFull ? std::string(path) : folder + std::string(path), true};
}

Transfer::Transfer(const DownloadSource& source, std::shared_ptr<TransferSink> sink, Callback onEnd,
                   std::uint64_t largest)
    : _state(std::make_shared<TransferState>()) {
    _state->address = source.address();
    // The bound counts what reaches the sink, which for a coded web body is the decoded size, not
    // the bytes received.
    _state->sink = largest == kUnbounded ? std::move(sink)
                                         : std::make_shared<BoundedSink>(std::move(sink), largest, _state->tooLarge);
    _state->onEnd = std::move(onEnd);

    if (source.isLocal()) {
        if (IsStreamingAsset(source.address())) {
            RunAsJob(_state, [state = _state] { CopyFile(*state); });
        } else {
            Refuse(_state, "The file is not one of the application's streaming assets");
        }
    } else if (IsWebAddress(source.address())) {
        PerRun<HttpClient>().Start(_state);
    } else {
        Refuse(_state, "Only http and https addresses are supported");
    }
}

Transfer::~Transfer() {
    // Does not wait for the work: a running copy or exchange holds the state itself, and stops
    // when it next looks at this flag.
    _state->cancelled = true;
    _state->onEnd = nullptr;
}

float Transfer::progress() const {
    const auto expected = static_cast<double>(_state->expected);
    // Stays 0 while the size is unknown or zero; 300 bytes of 1200 give 0.25. The cap keeps a file
    // that grows while it is read from passing 1.
    return expected > 0 ? static_cast<float>(std::min(1.0, static_cast<double>(_state->received) / expected)) : 0.f;
}

}  // namespace kavrix
