#include "engine/web/websocket_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <stdexcept>
#include <utility>

namespace kavrix {

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

// Reading pauses here, so that a peer which outruns the owner is slowed down instead of filling our memory.
constexpr std::size_t kMostWaitingMessages = 64;

struct Url {
    std::string authority, host, port, path;
};

Url ParseUrl(std::string_view text) {
    constexpr std::string_view kScheme = "ws://";
    const auto refuse = [&] { return std::invalid_argument("'" + std::string(text) + "' is not a ws:// address"); };
    if (!text.starts_with(kScheme)) throw refuse();

    const std::string rest(text.substr(kScheme.size()));
    const std::size_t slash = rest.find('/');
    Url url{.authority = rest.substr(0, slash), .path = slash == std::string::npos ? "/" : rest.substr(slash)};

    const std::size_t colon = url.authority.rfind(':');
    const bool hasPort = colon != std::string::npos && !url.authority.ends_with(']');
    url.host = hasPort ? url.authority.substr(0, colon) : url.authority;
    url.port = hasPort ? url.authority.substr(colon + 1) : "80";
    if (url.host.starts_with('[') && url.host.ends_with(']')) url.host = url.host.substr(1, url.host.size() - 2);
    if (url.host.empty() || url.port.empty()) throw refuse();
    return url;
}

}  // namespace

class WebSocketClient::Connection {
public:
    enum class State { Connecting, Open, Closed };

    explicit Connection(Url url) : _url(std::move(url)) {
        _stream.binary(true);
        _resolver.async_resolve(_url.host, _url.port, [this](error_code code, tcp::resolver::results_type found) {
            if (Succeeded(code)) Connect(found);
        });
    }

    // Does what can be done without waiting, and answers the state that this leads to.
    State Poll() {
        ReadNext();
        _io.restart();
        _io.poll();
        return _state;
    }

    void WaitWhileConnecting(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        _io.restart();
        while (_state == State::Connecting && _io.run_one_until(deadline) > 0) {
        }
    }

    void Send(ByteView message) {
        if (_state != State::Open) return;
        _outgoing.emplace_back(message.begin(), message.end());
        if (_outgoing.size() == 1) WriteNext();
        Poll();
    }

    void Close() {
        if (Poll() != State::Open) return;
        _state = State::Closed;
        _stream.async_close(websocket::close_code::normal, [](error_code) {});
        Poll();
    }

    std::deque<Bytes> incoming;
    std::string error;

private:
    void Connect(const tcp::resolver::results_type& candidates) {
        asio::async_connect(_stream.next_layer(), candidates, [this](error_code code, const tcp::endpoint&) {
            if (!Succeeded(code)) return;
            _stream.next_layer().set_option(tcp::no_delay(true), code);
            _stream.async_handshake(_url.authority, _url.path, [this](error_code outcome) {
                if (Succeeded(outcome)) _state = State::Open;
                ReadNext();
            });
        });
    }

    void ReadNext() {
        if (_state != State::Open || _reading || incoming.size() >= kMostWaitingMessages) return;
        _reading = true;
        _stream.async_read(_received, [this](error_code code, std::size_t size) {
            _reading = false;
            if (!Succeeded(code)) return;
            const auto* first = static_cast<const std::uint8_t*>(_received.data().data());
            incoming.emplace_back(first, first + size);
            _received.clear();
            ReadNext();
        });
    }

    void WriteNext() {
        _stream.async_write(asio::buffer(_outgoing.front()), [this](error_code code, std::size_t) {
            _outgoing.pop_front();
            if (Succeeded(code) && _state == State::Open && !_outgoing.empty()) WriteNext();
        });
    }

    bool Succeeded(error_code code) {
        if (!code) return true;
        if (_state != State::Closed && code != websocket::error::closed) error = code.message();
        _state = State::Closed;
        return false;
    }

    Url _url;
    State _state = State::Connecting;
    bool _reading = false;
    boost::beast::flat_buffer _received;
    std::deque<Bytes> _outgoing;  // the first is being written
    asio::io_context _io{1};
    tcp::resolver _resolver{_io};
    websocket::stream<tcp::socket, false> _stream{_io};
};

WebSocketClient::WebSocketClient(std::string_view url) : _connection(std::make_unique<Connection>(ParseUrl(url))) {}

WebSocketClient::~WebSocketClient() { _connection->Close(); }

bool WebSocketClient::IsConnecting() { return _connection->Poll() == Connection::State::Connecting; }

void WebSocketClient::WaitWhileConnecting(std::chrono::milliseconds limit) { _connection->WaitWhileConnecting(limit); }

bool WebSocketClient::IsConnected() {
    return _connection->Poll() == Connection::State::Open || !_connection->incoming.empty();
}

bool WebSocketClient::HasMessage() {
    if (_connection->incoming.empty()) _connection->Poll();
    return !_connection->incoming.empty();
}

std::optional<Bytes> WebSocketClient::Receive() {
    if (!HasMessage()) return std::nullopt;
    Bytes message = std::move(_connection->incoming.front());
    _connection->incoming.pop_front();
    return message;
}

void WebSocketClient::Send(ByteView message) { _connection->Send(message); }

const std::string& WebSocketClient::error() const { return _connection->error; }

}  // namespace kavrix
