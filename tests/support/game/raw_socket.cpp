/*
 * Wraps one TCP descriptor, from creation to close, for tests on the loopback address. Listen,
 * Connect and Accept all pass their descriptor through the private constructor, which sets the
 * same options on each. Failures while setting up a connection throw, while sending and receiving
 * report them through their results. A value of -1 means that nothing is owned.
 */
#include "support/game/raw_socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace kavrix::test {

namespace {

int Checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

sockaddr_in LoopbackV4(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// A template, so that sizeof gives the length of the real address type, which differs between the
// two families.
template <class Address>
int Call(int (*call)(int, const sockaddr*, socklen_t), int socket, const Address& address) {
    return call(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

}  // namespace

RawSocket::RawSocket(int socket) : _socket(Checked(socket, "socket")) {
    // These limits also cover accept and connect on Linux, so an Accept that nobody answers fails
    // after ten seconds instead of hanging.
    const timeval patience{.tv_sec = 10};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const int on = 1;
    // Small sends go out at once instead of being held back to be joined with later ones.
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

RawSocket& RawSocket::operator=(RawSocket&& other) noexcept {
    Close();
    _socket = std::exchange(other._socket, -1);
    return *this;
}

RawSocket RawSocket::Listen(bool ipv6) {
    RawSocket listener(socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in6 loopbackV6{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    // Both addresses carry port 0, so the system picks a free one, which port() reads back.
    Checked(ipv6 ? Call(bind, listener._socket, loopbackV6) : Call(bind, listener._socket, LoopbackV4(0)), "bind");
    Checked(listen(listener._socket, SOMAXCONN), "listen");
    return listener;
}

RawSocket RawSocket::Connect(std::uint16_t port) {
    RawSocket client(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    Checked(Call(connect, client._socket, LoopbackV4(port)), "connect");
    return client;
}

RawSocket RawSocket::Accept() { return RawSocket(Checked(accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC), "accept")); }

std::uint16_t RawSocket::port() const {
    sockaddr_in6 address{};  // the port lies at the same offset for both families
    socklen_t size = sizeof address;
    Checked(getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin6_port);
}

bool RawSocket::Send(ByteView bytes) {
    // Without MSG_NOSIGNAL, a send to a closed peer would raise SIGPIPE and could end the test
    // process. A partial send answers false.
    return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

Bytes RawSocket::Receive(std::size_t count) {
    Bytes bytes(count);
    const auto received = recv(_socket, bytes.data(), count, MSG_WAITALL);
    bytes.resize(received < 0 ? 0 : static_cast<std::size_t>(received));
    return bytes;
}

Bytes RawSocket::ReceiveAvailable() {
    Bytes bytes;
    std::array<std::uint8_t, 65536> chunk;
    // Stops alike when nothing is waiting, when the peer has closed and on an error.
    for (ssize_t count; (count = recv(_socket, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0;) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    return bytes;
}

bool RawSocket::AwaitClose() {
    std::array<std::uint8_t, 4096> chunk;
    ssize_t count = 0;
    while ((count = recv(_socket, chunk.data(), chunk.size(), 0)) > 0) {
    }
    // A reset counts as closing too; ten seconds of silence leave another errno and answer false.
    return count == 0 || errno == ECONNRESET;
}

void RawSocket::Close() {
    // The member becomes -1 before the close, so a second Close or the destructor cannot hit a
    // reused descriptor number.
    if (_socket >= 0) close(std::exchange(_socket, -1));
}

void RawSocket::Reset() {
    // Lingering for zero seconds makes close send a reset and drop unsent data, so it must be set
    // first.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(_socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    Close();
}

}  // namespace kavrix::test
