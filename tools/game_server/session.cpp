#include "game_server/session.h"

#include <iostream>
#include <string>

namespace kavrix::server {

namespace {

// A client that is this far behind has stopped reading.
constexpr std::size_t kLargestBacklog = 64 << 20;

}  // namespace

void Session::Start() {
    _link->Open([this, self = shared_from_this()](bool opened) {
        if (!opened) return;
        Queue(_codec.KeyPacket());
        if (_rules.onJoin) CloseOnFailure([&] { _rules.onJoin(*this); });
        ReadNext();
    });
}

void Session::Close() {
    _closing = true;
    if (_outgoing.empty()) _link->Close();
}

// From the join on a read is always under way, so its failure is the one place where a client leaves.
void Session::ReadNext() {
    _link->Read([this, self = shared_from_this()](ByteView bytes) {
        if (bytes.empty()) {
            Abort();
            if (_rules.onLeave) CloseOnFailure([&] { _rules.onLeave(*this); });
            return;
        }
        if (!_closing) CloseOnFailure([&] { Receive(bytes); });
        ReadNext();
    });
}

void Session::Receive(ByteView bytes) {
    _codec.Feed(bytes);
    while (const std::optional<Bytes> body = _codec.NextBody()) Dispatch(*body);
}

void Session::Dispatch(ByteView body) {
    while (!body.empty() && !_closing) {
        Request request(body);
        const auto handler = _rules.handlers.find(request.command());
        if (handler == _rules.handlers.end()) {
            // Only its handler knows where a request ends, so the rest of the packet is lost with it.
            Report("unknown command " + std::to_string(request.command()));
            return;
        }
        handler->second(*this, request);
        body = request.Finish();
    }
}

void Session::Queue(Bytes packet) {
    if (_closing) return;
    if (_outgoingSize > kLargestBacklog) {
        Report("does not read what it is sent");
        Abort();
        return;
    }
    _outgoingSize += packet.size();
    _outgoing.push_back(std::move(packet));
    if (_outgoing.size() == 1) WriteNext();
}

void Session::WriteNext() {
    _link->Write(_outgoing.front(), [this, self = shared_from_this()](bool written) {
        _outgoingSize -= _outgoing.front().size();
        _outgoing.pop_front();
        if (written && !_outgoing.empty()) {
            WriteNext();
        } else if (!written || _closing) {
            Abort();
        }
    });
}

void Session::Abort() {
    _closing = true;
    _link->Close();
}

void Session::CloseOnFailure(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Report(error.what());
        Close();
    }
}

void Session::Report(std::string_view problem) const { std::cerr << "client " << _id << ": " << problem << '\n'; }

}  // namespace kavrix::server
