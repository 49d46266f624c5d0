/*
 * Puts an interceptor before a PatchHost that serves a temporary folder. Each request is logged
 * and counted, then redirected, encoded or spoilt as the test has set it; what the interceptor
 * declines, the host answers itself. The test's thread and the server's share the settings and
 * counters, so one mutex guards them. Slow and broken bodies are written by callbacks that run
 * after the interceptor has returned, and which look up the current fault again, so a test can
 * lift it in the middle of a transfer.
 */
#include "support/test_host.h"

#include <httplib.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/base/files.h"
#include "patch_host/patch_host.h"
#include "support/temp_directory.h"

namespace kavrix::test {

using namespace std::chrono_literals;

std::string Pack(std::string_view text, Packing packing) {
    // By Packing: zlib's window bits say which wrapping it writes.
    constexpr int kWindows[] = {15 + 16, 15, -15};
    // The enumerator is the index, so the table must keep Packing's order: 31 writes gzip, 15 zlib
    // and -15 raw deflate.
    const int window = kWindows[static_cast<int>(packing)];
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, window, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so that a single call with Z_FINISH completes the stream; the
    // string is cut to the real length afterwards.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

class TestHost::State {
public:
    // Answers true when the response is settled here, false to let the host serve the file. The
    // mutex is held throughout, so the helpers called from here must not lock it again.
    bool Intercept(const httplib::Request& request, httplib::Response& response) {
        // The key for all settings has no leading slash and no query, while the log keeps the
        // whole target: "/a/b?v=1" counts as "a/b".
        const std::string path = request.path.substr(1);
        std::scoped_lock lock(mutex);
        requests.push_back(request.target);
        ++counts[path];
        if (redirections.contains(path)) {
            response.set_redirect(redirections[path]);
            return true;
        }
        // An unknown path gets the enumeration's zero value here, so None must be that value.
        const Fault fault = faults[path];
        const auto coding = codings.find(path);
        if (coding != codings.end()) response.set_header("Content-Encoding", coding->second);
        // The set coding describes the bytes as they are stored, so they are not compressed again.
        if (fault == Fault::None && coding != codings.end()) return SendAsStored(path, response);
        if (fault == Fault::None) return compression != Compression::None && SendCompressed(path, request, response);

        std::string body = ReadFileText(folder.path() / path).value_or("");
        if (fault == Fault::ServerError) {
            response.status = 500;
        } else if (fault == Fault::NotFound || body.empty()) {
            response.status = 404;
        } else if (fault == Fault::FlippedByte) {
            // Keeps the length and spoils only the content: "hello" becomes "hemlo".
            body[body.size() / 2] ^= 0x01;
            response.set_content(body, kContentType);
        } else if (fault == Fault::Trickle) {
            Trickle(path, body, response);
        } else if (fault == Fault::Endless) {
            SendForEver(path, body, response);
        } else {
            SendInHalves(path, body, fault, response);
        }
        return true;
    }

    TempDirectory folder;
    std::mutex mutex;
    // Goes with `mutex`; notified after changes to `faults`.
    std::condition_variable faultsChanged;
    std::map<std::string, Fault> faults;
    std::map<std::string, std::string> redirections;
    std::map<std::string, std::string> codings;
    std::map<std::string, int> counts;
    std::vector<std::string> requests;
    Compression compression = Compression::None;
    int compressedCount = 0;

private:
    static constexpr const char* kContentType = "application/octet-stream";

    // The content type is one that the library would not compress again.
    bool SendCompressed(const std::string& path, const httplib::Request& request, httplib::Response& response) {
        const bool asked = request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
        // Any setting other than None and WhenAsked sends gzip even to a client that did not ask
        // for it.
        if (compression == Compression::WhenAsked && !asked) return false;
        const std::optional<std::string> body = ReadFileText(folder.path() / path);
        if (!body) return false;
        response.set_header("Content-Encoding", "gzip");
        response.set_content(Pack(*body, Packing::Gzip), kContentType);
        ++compressedCount;
        return true;
    }

    bool SendAsStored(const std::string& path, httplib::Response& response) {
        const std::optional<std::string> body = ReadFileText(folder.path() / path);
        if (body) response.set_content(*body, kContentType);
        return body.has_value();
    }

    void SendInHalves(const std::string& path, const std::string& body, Fault fault, httplib::Response& response) {
        // Captures copies, because the callback runs when the interceptor's locals are gone.
        response.set_content_provider(body.size(), kContentType, [=, this](std::size_t, std::size_t, auto& sink) {
            const std::size_t half = body.size() / 2;
            sink.write(body.data(), half);
            // The full length was announced, so the client misses the rest: of 5 bytes it gets 2.
            if (fault == Fault::Cut) return false;
            std::unique_lock lock(mutex);
            faultsChanged.wait(lock, [&] { return faults[path] != Fault::Stall; });
            // Writing under the lock would let a slow client hold up other requests and SetFault.
            lock.unlock();
            return sink.write(body.data() + half, body.size() - half);
        });
    }

    void Trickle(const std::string& path, const std::string& body, httplib::Response& response) {
        response.set_content_provider(body.size(), kContentType, [=, this](std::size_t, std::size_t, auto& sink) {
            std::size_t sent = 0;
            for (bool lifted = false; !lifted && sent < body.size(); ++sent) {
                if (!sink.write(body.data() + sent, 1)) return false;
                std::unique_lock lock(mutex);
                // Doubles as the pause between bytes: it gives false after a second, and true as
                // soon as the fault changes. The rest then goes out in one piece.
                lifted = faultsChanged.wait_for(lock, 1s, [&] { return faults[path] != Fault::Trickle; });
            }
            return sink.write(body.data() + sent, body.size() - sent);
        });
    }

    void SendForEver(const std::string& path, const std::string& body, httplib::Response& response) {
        // Chunked, since no total length can be announced. Once the fault changes, done() ends the
        // body properly.
        response.set_chunked_content_provider(kContentType, [=, this](std::size_t, auto& sink) {
            while (Current(path) == Fault::Endless) {
                if (!sink.write(body.data(), body.size())) return false;
            }
            sink.done();
            return true;
        });
    }

    Fault Current(const std::string& path) {
        // Locks for itself, so it is for the callbacks, not for code that runs under Intercept.
        std::scoped_lock lock(mutex);
        return faults[path];
    }
};

TestHost::TestHost()
    : _state(std::make_unique<State>()),
      _host(std::make_unique<PatchHost>(folder(), 0, std::bind_front(&State::Intercept, _state.get()))) {}

TestHost::~TestHost() {
    std::scoped_lock lock(_state->mutex);
    // Wakes stalled and trickling callbacks and ends endless ones, which might otherwise keep the
    // server busy while it is being destroyed. The lock is released before the members go.
    _state->faults.clear();
    _state->faultsChanged.notify_all();
}

const std::string& TestHost::address() const { return _host->address(); }

const std::filesystem::path& TestHost::folder() const { return _state->folder.path(); }

void TestHost::Put(const std::string& path, std::string_view content) { WriteFileAtomically(folder() / path, content); }

void TestHost::SetFault(const std::string& path, Fault fault) {
    std::scoped_lock lock(_state->mutex);
    _state->faults[path] = fault;
    // Callbacks for different paths wait on the same condition, so all are woken and each checks
    // its own path.
    _state->faultsChanged.notify_all();
}

void TestHost::Redirect(const std::string& path, const std::string& target) {
    std::scoped_lock lock(_state->mutex);
    // An empty target lifts the redirection.
    if (target.empty()) {
        _state->redirections.erase(path);
    } else {
        _state->redirections[path] = target;
    }
}

void TestHost::SetCompression(Compression compression) {
    std::scoped_lock lock(_state->mutex);
    _state->compression = compression;
}

void TestHost::SetContentEncoding(const std::string& path, const std::string& coding) {
    std::scoped_lock lock(_state->mutex);
    if (coding.empty()) {
        _state->codings.erase(path);
    } else {
        _state->codings[path] = coding;
    }
}

int TestHost::CompressedCount() const {
    std::scoped_lock lock(_state->mutex);
    return _state->compressedCount;
}

std::vector<std::string> TestHost::requests() const {
    std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

int TestHost::RequestCount(const std::string& path) const {
    std::scoped_lock lock(_state->mutex);
    // Zero for a path that was not requested; the lookup adds an entry, hence the lock.
    return _state->counts[path];
}

}  // namespace kavrix::test
