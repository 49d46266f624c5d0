/*
 * Puts plain TCP and WebSocket behind the same asynchronous calls. Both kinds of link own their
 * socket and one read buffer; the bytes handed to a reader lie in that buffer and hold only until
 * the next Read. Error codes go no further than this: an open or write reports false, and a read
 * reports no bytes.
 */
#include "game_server/link.h"

#include <array>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace kavrix::server {

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// The defaulted size lets one callable serve both the WebSocket accept, which passes only a code,
// and the writes, which pass a byte count as well.
auto Completion(Link::Done done) {
    return [done = std::move(done)](error_code code, std::size_t = 0) { done(!code); };
}

// Errors go into a variable because the overloads without one throw, as when the peer has already
// gone.
void CloseSocket(tcp::socket& socket) {
    error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    socket.close(ignored);
}

class TcpLink final : public Link {
public:
    explicit TcpLink(tcp::socket socket) : _socket(std::move(socket)) {}

    // TCP has no handshake of its own here, but `done` is still posted, as completions must not
    // run inside the call.
    void Open(Done done) override {
        asio::post(_socket.get_executor(), [done = std::move(done)] { done(true); });
    }
    void Read(Received received) override {
        // The code can go unread: a failed read reports a size of 0, which already means the end.
        _socket.async_read_some(asio::buffer(_buffer),
                                [this, received = std::move(received)](error_code, std::size_t size) {
                                    received({_buffer.data(), size});
                                });
    }
    void Write(ByteView bytes, Done done) override {
        asio::async_write(_socket, asio::buffer(bytes.data(), bytes.size()), Completion(std::move(done)));
    }
    void Close() override { CloseSocket(_socket); }

private:
    tcp::socket _socket;
    std::array<std::uint8_t, 16384> _buffer;
};

class WebSocketLink final : public Link {
public:
    // Streams send text messages by default, and those must be UTF-8; packets are arbitrary bytes.
    explicit WebSocketLink(tcp::socket socket) : _stream(std::move(socket)) { _stream.binary(true); }

    void Open(Done done) override { _stream.async_accept(Completion(std::move(done))); }
    void Read(Received received) override {
        // A read appends to the buffer, so the previous message has to go first. Each read
        // completes with one whole message.
        _buffer.clear();
        _stream.async_read(_buffer, [this, received = std::move(received)](error_code code, std::size_t size) {
            // A failed read may still count bytes of a partial message, so the size is forced to
            // 0.
            received({static_cast<const std::uint8_t*>(_buffer.data().data()), code ? 0 : size});
        });
    }
    void Write(ByteView bytes, Done done) override {
        _stream.async_write(asio::buffer(bytes.data(), bytes.size()), Completion(std::move(done)));
    }
    // Closes the TCP socket underneath, with no WebSocket closing handshake to wait for.
    void Close() override { CloseSocket(_stream.next_layer()); }

private:
    boost::beast::websocket::stream<tcp::socket, false> _stream;
    boost::beast::flat_buffer _buffer;
};

}  // namespace

std::unique_ptr<Link> MakeTcpLink(tcp::socket socket) { return std::make_unique<TcpLink>(std::move(socket)); }

std::unique_ptr<Link> MakeWebSocketLink(tcp::socket socket) {
    return std::make_unique<WebSocketLink>(std::move(socket));
}

}  // namespace kavrix::server
