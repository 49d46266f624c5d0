#include "engine/web/http_client.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/jobs.h"
#include "engine/base/text.h"
#include "engine/web/body_decoder.h"
#include "engine/web/transfer_state.h"
#include "engine/web/url.h"

namespace kavrix {
namespace {

using RealTime = std::chrono::steady_clock;

constexpr long kMostRedirections = 10;
constexpr long kReceiveBufferSize = 256 * 1024;
// How soon a stall or a cancellation is noticed.
constexpr int kWatchIntervalMs = 50;
constexpr int kIdleIntervalMs = 60'000;

bool IsSuccess(long status) { return status >= 200 && status < 300; }

// Tells a transfer that moves too slowly ever to end from a slow one: over the last window, which slides on in
// quarters, at least the slowest rate must have arrived.
class PaceWatch {
public:
    explicit PaceWatch(const WebSettings& settings)
        : _window(settings.slowWindow),
          _least(static_cast<std::uint64_t>(static_cast<double>(settings.slowestRate) *
                                            std::chrono::duration<double>(settings.slowWindow).count())) {}

    bool IsTooSlow(RealTime::time_point now, std::uint64_t received) {
        if (_marks.empty() || now - _marks.back().time >= _window / 4) _marks.push_back({now, received});
        while (_marks.size() > 1 && now - _marks[1].time >= _window) _marks.pop_front();
        const Mark& start = _marks.front();
        return now - start.time >= _window && received - start.received < _least;
    }

    std::string Refusal() const {
        return Format("Timeout was reached: less than {0} bytes arrived in {1} s", _least,
                      std::chrono::duration<double>(_window).count());
    }

private:
    struct Mark {
        RealTime::time_point time;
        std::uint64_t received;
    };

    std::chrono::milliseconds _window;
    std::uint64_t _least;
    std::deque<Mark> _marks;
};

}  // namespace

// One request and its response.
class HttpClient::Exchange {
public:
    explicit Exchange(std::shared_ptr<TransferState> state) : _state(std::move(state)) {
        if (!_curl) throw std::runtime_error("Couldn't start an HTTP transfer");
        CURL* curl = handle();
        curl_easy_setopt(curl, CURLOPT_URL, NormalizeUri(_state->address).c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // What began encrypted must not be led on in the clear.
        const bool secure = StartsWithIgnoreCase(_state->address, "https:");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirections);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_PROXY, "");  // the environment has no say
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // The codings that the body decoder undoes, before the sink sees a byte: bounds and hashes hold for what the
        // host meant to send. The library's own decoder would take a coded stream that stops short for a whole one.
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, BodyDecoder::kAccepted);
        curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Exchange::OnData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, _details.data());
    }

    CURL* handle() const { return _curl.get(); }
    const std::shared_ptr<TransferState>& state() const { return _state; }
    bool hasEnded() const { return _ended; }

    void End(CURLcode code) {
        _ended = true;
        const long status = Status();
        TransferResult& result = _state->result;
        result.status = static_cast<int>(status);
        if (!result.error.empty()) return;
        if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR) {
            result.error = Reason(code);
        } else if (!IsSuccess(status)) {
            result.error = "HTTP status " + std::to_string(status);
        } else {
            Guard([this] {
                if (_decoder) _decoder->Finish();
                _state->sink->Complete();
            });
        }
    }

    void EndIfAbandoned() {
        if (_ended) return;
        const RealTime::time_point now = RealTime::now();
        if (_state->cancelled) {
            End(CURLE_ABORTED_BY_CALLBACK);
        } else if (now - _lastArrival > _stallTimeout) {
            End(CURLE_OPERATION_TIMEDOUT);
        } else if (_pace.IsTooSlow(now, _state->received)) {
            _state->result.error = _pace.Refusal();
            End(CURLE_OPERATION_TIMEDOUT);
        }
    }

private:
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self) {
        return static_cast<Exchange*>(self)->Receive({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    // Progress and pace count the bytes as they come over the wire, the sink those that they decode to.
    bool Receive(std::string_view piece) {
        _state->received += piece.size();
        _lastArrival = RealTime::now();
        return Guard([this, piece] {
            if (!_decoder) Begin();
            _decoder->Write(AsBytes(piece));
        });
    }

    // No exception may pass through the library's frames.
    template <class Work>
    bool Guard(Work work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            _state->result.error = error.what();
            return false;
        }
    }

    // Once, at the body's first bytes: only the last response of a redirection has a body, and its headers are all
    // there by then. A body without a byte has no coding to undo.
    void Begin() {
        curl_off_t length = 0;
        curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0) _state->expected = static_cast<std::uint64_t>(length);
        _decoder.emplace(Codings(), [sink = _state->sink.get()](ByteView decoded) { sink->Write(decoded); });
    }

    // A host may name its codings in several headers, which then read as one list.
    std::string Codings() const {
        std::string codings;
        curl_header* header = nullptr;
        for (std::size_t index = 0;
             curl_easy_header(handle(), "Content-Encoding", index, CURLH_HEADER, -1, &header) == CURLHE_OK; ++index) {
            codings.append(index ? "," : "").append(header->value);
        }
        return codings;
    }

    // The kind of failure, and what the library found: which certificate check failed, how many redirections.
    std::string Reason(CURLcode code) const {
        const std::string_view details = Trim(_details.data());
        const char* kind = curl_easy_strerror(code);
        return details.empty() || details == kind ? kind : Format("{0}: {1}", kind, details);
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    Jobs::BusyToken _busy = Jobs::MarkBusy();
    std::shared_ptr<TransferState> _state;
    std::unique_ptr<CURL, void (*)(CURL*)> _curl{curl_easy_init(), curl_easy_cleanup};
    std::chrono::milliseconds _stallTimeout = WebSettings::Current().stallTimeout;
    PaceWatch _pace{WebSettings::Current()};
    RealTime::time_point _lastArrival = RealTime::now();
    std::optional<BodyDecoder> _decoder;  // from the body's first bytes
    bool _ended = false;
    std::array<char, CURL_ERROR_SIZE> _details{};
};

// The exchanges under way, and the connections that they share. Only `Wake` may be called from another thread.
class HttpClient::Session {
public:
    Session() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
        if (!_multi) throw std::runtime_error("Couldn't start the HTTP client");
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ~Session() {
        for (const auto& exchange : _running) curl_multi_remove_handle(_multi, exchange->handle());
        _running.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Add(std::unique_ptr<Exchange> exchange) {
        if (curl_multi_add_handle(_multi, exchange->handle()) != CURLM_OK) exchange->End(CURLE_FAILED_INIT);
        _running.push_back(std::move(exchange));
    }

    // Moves what can be moved, and gives up the exchanges that have ended.
    std::vector<std::unique_ptr<Exchange>> Advance() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            for (const auto& exchange : _running) {
                if (exchange->handle() == message->easy_handle) exchange->End(message->data.result);
            }
        }
        std::vector<std::unique_ptr<Exchange>> ended;
        for (auto& exchange : _running) {
            exchange->EndIfAbandoned();
            if (!exchange->hasEnded()) continue;
            curl_multi_remove_handle(_multi, exchange->handle());
            ended.push_back(std::move(exchange));
        }
        std::erase(_running, nullptr);
        return ended;
    }

    void Wait() { curl_multi_poll(_multi, nullptr, 0, _running.empty() ? kIdleIntervalMs : kWatchIntervalMs, nullptr); }
    void Wake() { curl_multi_wakeup(_multi); }

private:
    CURLM* _multi = nullptr;
    std::vector<std::unique_ptr<Exchange>> _running;
};

HttpClient::HttpClient()
    : _session(std::make_unique<Session>()), _thread([this](std::stop_token stop) { Serve(stop); }) {}

HttpClient::~HttpClient() {
    _thread.request_stop();
    _session->Wake();
}

void HttpClient::Start(std::shared_ptr<TransferState> state) {
    auto exchange = std::make_unique<Exchange>(std::move(state));
    std::scoped_lock lock(_mutex);
    _starting.push_back(std::move(exchange));
    _session->Wake();
}

void HttpClient::Serve(std::stop_token stop) {
    while (!stop.stop_requested()) {
        {
            std::scoped_lock lock(_mutex);
            for (auto& exchange : std::exchange(_starting, {})) _session->Add(std::move(exchange));
        }
        for (auto& exchange : _session->Advance()) HandBack(std::move(exchange));
        _session->Wait();
    }
}

void HttpClient::HandBack(std::unique_ptr<Exchange> exchange) {
    std::scoped_lock lock(_mutex);
    _ended.push_back(exchange->state());
}

void HttpClient::ReportEnded() {
    std::vector<std::shared_ptr<TransferState>> ended;
    {
        std::scoped_lock lock(_mutex);
        ended.swap(_ended);
    }
    for (const auto& state : ended) Guarded("Transfer", [&] { state->Report(); });
}

}  // namespace kavrix
