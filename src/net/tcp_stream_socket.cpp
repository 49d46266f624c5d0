/*
 * Drives one socket without blocking, except in WaitForConnect, which waits up to its limit.
 * Connecting takes three steps: BeginConnect starts the attempt, WaitForConnect runs the
 * completion once there is an outcome, and EndConnect throws the error or marks the socket
 * connected. A failed transfer clears that mark but leaves the descriptor open until Close.
 */
#include "net/tcp_stream_socket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/scope_exit.h"

namespace kavrix {

namespace {

template <class Call>
auto RetryIfInterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

}  // namespace

void TcpStreamSocket::BeginConnect(const EndPoint& endPoint, std::function<void()> completion) {
    Close();
    // With numeric flags getaddrinfo accepts only literal addresses, so it never stalls on a name
    // lookup.
    const addrinfo wanted{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* peer = nullptr;
    if (!std::in_range<std::uint16_t>(endPoint.port) ||
        getaddrinfo(endPoint.address.c_str(), std::to_string(endPoint.port).c_str(), &wanted, &peer) != 0) {
        throw std::invalid_argument(Format("{0} port {1} is not a valid end point", endPoint.address, endPoint.port));
    }
    const ScopeExit release([&] { freeaddrinfo(peer); });

    _socket = socket(peer->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (_socket < 0) throw std::system_error(errno, std::generic_category(), "socket");
    // EINPROGRESS and EINTR both mean that the attempt goes on in the background. Any other error
    // is kept for EndConnect to throw.
    const bool begun = connect(_socket, peer->ai_addr, peer->ai_addrlen) == 0 || errno == EINPROGRESS || errno == EINTR;
    _connectError = begun ? 0 : errno;
    _completion = std::move(completion);
}

bool TcpStreamSocket::WaitForConnect(std::chrono::milliseconds limit) {
    if (_connectError == 0 && Poll(POLLOUT, limit) == 0) return false;
    // The member is emptied before the call, so the completion runs once and may itself call Close
    // or BeginConnect.
    if (_completion) std::exchange(_completion, nullptr)();
    return true;
}

void TcpStreamSocket::EndConnect() {
    socklen_t size = sizeof _connectError;
    // SO_ERROR holds the outcome of a background attempt, 0 for success.
    if (_connectError == 0 && getsockopt(_socket, SOL_SOCKET, SO_ERROR, &_connectError, &size) < 0) {
        _connectError = errno;
    }
    if (_connectError != 0) throw std::system_error(_connectError, std::generic_category());
    _connected = true;
}

void TcpStreamSocket::Close() {
    _connected = false;
    _completion = nullptr;
    // Resetting to -1 makes a second Close harmless; the number could by then belong to another
    // descriptor.
    if (_socket >= 0) close(std::exchange(_socket, -1));
}

// Readable with no bytes waiting is how the end of the stream shows.
bool TcpStreamSocket::IsNoAvailableDataToRead() { return Poll(POLLIN) != 0 && Available() == 0; }

bool TcpStreamSocket::IsAvailableForWrite() { return Poll(POLLOUT) & POLLOUT; }

bool TcpStreamSocket::CheckIsError() { return Poll(0) & (POLLERR | POLLNVAL); }

ISocket::Transfer TcpStreamSocket::Receive(std::span<std::uint8_t> buffer) {
    const auto count = RetryIfInterrupted([&] { return recv(_socket, buffer.data(), buffer.size(), 0); });
    if (count >= 0) return {static_cast<int>(count)};
    return errno == EAGAIN ? Transfer::Nothing() : Failure(errno);
}

ISocket::Transfer TcpStreamSocket::Send(ByteView bytes) {
    // Without MSG_NOSIGNAL, writing to a broken connection would raise SIGPIPE, which by default
    // ends the process. The count may be less than asked for.
    const auto count = RetryIfInterrupted([&] { return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
    if (count >= 0) return {static_cast<int>(count)};
    return errno == EAGAIN ? Transfer{0} : Failure(errno);
}

void TcpStreamSocket::Disconnect() {
    if (!std::exchange(_connected, false)) return;
    // A peer that has already reset the connection leaves nothing to shut down.
    if (shutdown(_socket, SHUT_WR) < 0 && errno != ENOTCONN) EngineLog::Error(std::generic_category().message(errno));

    // Closing with bytes unread would reset the connection, and the peer could lose our last requests. What arrives
    // from now on is not waited for, or a talkative peer could hold the frame.
    std::array<std::uint8_t, 1024> discarded;
    // The amount is read once, up front: 2500 waiting bytes take reads of 1024, 1024 and 452 if
    // nothing more arrives.
    for (int left = Available(); left > 0;) {
        const int count = Receive(discarded).count;
        if (count <= 0) break;
        left -= count;
    }
    shutdown(_socket, SHUT_RDWR);
}

int TcpStreamSocket::Poll(short events, std::chrono::milliseconds limit) const {
    using namespace std::chrono;
    // A fixed deadline keeps interruptions from extending the wait. Rounding up makes a remaining
    // 0.4 ms a wait of 1 ms, not a return too early.
    const auto deadline = steady_clock::now() + limit;
    pollfd request{.fd = _socket, .events = events};
    const int ready = RetryIfInterrupted([&] {
        const auto left = std::max(ceil<milliseconds>(deadline - steady_clock::now()), milliseconds::zero());
        return poll(&request, 1, static_cast<int>(left.count()));
    });
    return ready > 0 ? request.revents : 0;
}

int TcpStreamSocket::Available() const {
    int count = 0;
    return ioctl(_socket, FIONREAD, &count) == 0 ? count : 0;
}

ISocket::Transfer TcpStreamSocket::Failure(int errorCode) {
    _connected = false;
    return {-1, errorCode};
}

}  // namespace kavrix
