// One client's connection, from the key packet to the close: it cuts requests out of the stream and hands them to the
// game's rules. The operations under way keep it alive.
#pragma once

#include <deque>
#include <memory>

#include "game_server/game_rules.h"
#include "game_server/link.h"
#include "game_server/wire_codec.h"

namespace kavrix::server {

class Session final : public Client, public std::enable_shared_from_this<Session> {
public:
    Session(std::uint32_t id, std::unique_ptr<Link> link, Bytes key, const GameRules& rules)
        : _id(id), _link(std::move(link)), _codec(std::move(key)), _rules(rules) {}

    void Start();

    std::uint32_t id() const override { return _id; }
    void Send(const Response& response) override { Queue(_codec.Packet(response.body())); }
    void Close() override;

private:
    void ReadNext();
    void Receive(ByteView bytes);
    void Dispatch(ByteView body);
    void Queue(Bytes packet);
    void WriteNext();
    void Abort();
    void CloseOnFailure(const std::function<void()>& work);
    void Report(std::string_view problem) const;

    std::uint32_t _id;
    std::unique_ptr<Link> _link;
    WireCodec _codec;
    const GameRules& _rules;
    std::deque<Bytes> _outgoing;  // the first is being written
    std::size_t _outgoingSize = 0;
    bool _closing = false;
};

}  // namespace kavrix::server
