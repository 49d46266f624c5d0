#include "game_server/sample_rules.h"

#include <gtest/gtest.h>

#include "net/protocol.h"

namespace kavrix::server {
namespace {

const std::string kToken(32, 'a'), kOtherToken(32, 'b');

class Peer : public Client {
public:
    Peer(const GameRules& rules, std::uint32_t id) : _rules(rules), _id(id) { rules.onJoin(*this); }
    ~Peer() override { _rules.onLeave(*this); }

    std::uint32_t id() const override { return _id; }
    void Send(const Response&) override { ++received; }
    void Close() override { closed = true; }

    // A request without strings is written as a response with a zero for their count.
    static Response Command(std::uint32_t number) { return Response(number).Byte(0); }
    void Ask(const Response& message) {
        Request request(message.body());
        _rules.handlers.at(request.command())(*this, request);
    }
    void Login(std::uint32_t version, const std::string& playerId, const std::string& token) {
        Ask(Command(Protocol::CMD_LOGIN_ACCOUNT).Dword(version).Utf(playerId).Utf(token).Utf(token));
    }

    int received = 0;
    bool closed = false;

private:
    const GameRules& _rules;
    std::uint32_t _id;
};

TEST(SampleRules, BadLoginsAreClosedAndGainNothing) {
    const GameRules rules = MakeSampleRules();
    Peer owner(rules, 1);
    owner.Login(1, "123456789", kToken);
    const std::tuple<std::uint32_t, std::string, std::string> attempts[] = {
        {2, "987654321", kToken}, {1, "alice", kToken}, {1, "987654321", ""}, {1, "123456789", kOtherToken}};
    for (const auto& [version, playerId, token] : attempts) {
        Peer stranger(rules, 2);
        stranger.Login(version, playerId, token);
        EXPECT_TRUE(stranger.closed) << playerId;
        EXPECT_THROW(stranger.Ask(Peer::Command(Protocol::CMD_CREATE_CHAR).Utf("Eve").Byte(1)), ProtocolError);
    }
    EXPECT_FALSE(owner.closed);
}

TEST(SampleRules, ReconnectionTakesOverAndOnlyTheOwnerSelectsACharacter) {
    const GameRules rules = MakeSampleRules();
    const Response select = Peer::Command(Protocol::CMD_SELECT_CHAR).Dword(1);
    Peer old(rules, 1), fresh(rules, 2), other(rules, 3);
    old.Login(1, "123456789", kToken);
    old.Ask(Peer::Command(Protocol::CMD_CREATE_CHAR).Utf("Alice").Byte(1));
    old.Ask(select);
    other.Login(1, "987654321", kOtherToken);
    EXPECT_THROW(other.Ask(select), ProtocolError);

    fresh.Login(1, "123456789", kToken);
    fresh.Ask(select);
    EXPECT_TRUE(old.closed);
    old.received = fresh.received = other.received = 0;
    fresh.Ask(Peer::Command(Protocol::CMD_CHAT).Utf("hello"));
    EXPECT_EQ(std::tuple(old.received, fresh.received, other.received), std::tuple(0, 1, 0));
}

TEST(SampleRules, WalksOfNeighbouringTilesReachEveryoneInTheGame) {
    const GameRules rules = MakeSampleRules();
    Peer walker(rules, 1), watcher(rules, 2), outsider(rules, 3);
    const auto walk = [](std::vector<std::uint32_t> tiles) {
        Response request = Peer::Command(Protocol::CMD_REQUEST_MOVE).Word(static_cast<std::uint32_t>(tiles.size()));
        for (const std::uint32_t tile : tiles) request.Dword(tile);
        return request;
    };
    EXPECT_THROW(walker.Ask(walk({5, 6})), ProtocolError) << "before a character was selected";
    for (auto [peer, id, name] :
         {std::tuple(&walker, "123456789", "Alice"), std::tuple(&watcher, "987654321", "Bob")}) {
        peer->Login(1, id, kToken);
        peer->Ask(Peer::Command(Protocol::CMD_CREATE_CHAR).Utf(name).Byte(1));
        peer->Ask(Peer::Command(Protocol::CMD_SELECT_CHAR).Dword(peer == &walker ? 1 : 2));
    }
    walker.received = watcher.received = 0;
    walker.Ask(walk({5, 6, 70, 133, 133}));
    EXPECT_EQ(std::tuple(walker.received, watcher.received, outsider.received), std::tuple(1, 1, 0));

    const std::vector<std::uint32_t> refused[] = {{},       {63, 64},  {5, 7},
                                                  {5, 133}, {64 * 48}, std::vector<std::uint32_t>(1025, 5)};
    for (const auto& tiles : refused) EXPECT_THROW(walker.Ask(walk(tiles)), ProtocolError) << tiles.size();
}

TEST(SampleRules, GmLinesNeedACharacterAndAnswerTheirSender) {
    const GameRules rules = MakeSampleRules();
    const auto gm = [](const std::string& line) { return Peer::Command(Protocol::CMD_STRCMD).Utf(line); };
    Peer admin(rules, 1), bystander(rules, 2);
    admin.Login(1, "123456789", kToken);
    EXPECT_THROW(admin.Ask(gm("gm_who")), ProtocolError);
    admin.Ask(Peer::Command(Protocol::CMD_CREATE_CHAR).Utf("Alice").Byte(1));
    admin.Ask(Peer::Command(Protocol::CMD_SELECT_CHAR).Dword(1));
    bystander.Login(1, "987654321", kOtherToken);
    bystander.Ask(Peer::Command(Protocol::CMD_CREATE_CHAR).Utf("Bob").Byte(2));
    bystander.Ask(Peer::Command(Protocol::CMD_SELECT_CHAR).Dword(2));

    for (const auto& [line, toAdmin, toBystander] : {std::tuple{"gm_level 12", 2, 0},
                                                     {"gm_level 100", 1, 0},
                                                     {"gm_level 3x", 1, 0},
                                                     {"gm_who", 1, 0},
                                                     {"gm_shout hello", 1, 1},
                                                     {"gm_shout", 1, 0},
                                                     {"gm_nothing", 1, 0}}) {
        admin.received = bystander.received = 0;
        admin.Ask(gm(line));
        EXPECT_EQ(std::tuple(admin.received, bystander.received), std::tuple(toAdmin, toBystander)) << line;
    }
    EXPECT_FALSE(admin.closed);
}

}  // namespace
}  // namespace kavrix::server
