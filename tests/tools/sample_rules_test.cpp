/*
 * Runs the sample game rules without a network. A peer stands in for a connection: it joins when
 * it is made and leaves when it is destroyed, hands its requests straight to the handlers and
 * keeps what it is sent. Because a handler runs inside the call, its answers are there when the
 * call returns, and its ProtocolError reaches the test directly. Tests mostly go through login,
 * creation and selection of a character in that order, then clear what was received and look at
 * the answers to one request.
 */
#include "game_server/sample_rules.h"

#include <gmock/gmock.h>

#include "net/flash_response.h"
#include "net/protocol.h"

namespace kavrix::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two different tokens of the same length, so that only their content tells them apart.
const std::string kToken(32, 'a'), kOtherToken(32, 'b');

// A client that keeps what it is sent, in the client's own reader of responses.
class Peer : public Client {
public:
    // The rules are kept by reference and used again on destruction, so they must be declared
    // before the peer. The members are ready before `onJoin` gets the peer.
    Peer(const GameRules& rules, std::uint32_t id) : _rules(rules), _id(id) { rules.onJoin(*this); }
    ~Peer() override { _rules.onLeave(*this); }

    std::uint32_t id() const override { return _id; }
    void Send(const Response& response) override { received.emplace_back(response.body()); }
    // Only takes note. The peer can still ask after it was closed, which lets a test check that
    // the rules refuse it.
    void Close() override { closed = true; }

    // The types of what was received.
    std::vector<std::uint16_t> Types() const {
        std::vector<std::uint16_t> types;
        for (const FlashResponseBase& response : received) types.push_back(response.prt());
        return types;
    }

    // A request without strings is written as a response with a zero for their count.
    static Response Command(std::uint32_t number) { return Response(number).Byte(0); }
    // Reads the message back as a request, the way it would arrive. The message itself is not used
    // up, so one can be sent by several peers. A command without a handler throws
    // std::out_of_range from `at`, not a ProtocolError.
    void Ask(const Response& message) {
        Request request(message.body());
        _rules.handlers.at(request.command())(*this, request);
    }
    // The message has two fields for a token, and both get the same one.
    void Login(std::uint32_t version, const std::string& playerId, const std::string& token) {
        Ask(Command(Protocol::CMD_LOGIN_ACCOUNT).Dword(version).Utf(playerId).Utf(token).Utf(token));
    }

    // In order; each reads its fields after its type as the scripts do: `received[0].ReadUTF()`.
    std::vector<FlashResponseBase> received;
    bool closed = false;

private:
    const GameRules& _rules;
    std::uint32_t _id;
};

// The owner logs in first, which ties the account to kToken; the last attempt depends on it. Each
// row has one thing wrong: the version, a player id that is no number, an empty token, and another
// token for the owner's account.
TEST(SampleRules, BadLoginsAreClosedAndGainNothing) {
    const GameRules rules = MakeSampleRules();
    Peer owner(rules, 1);
    owner.Login(1, "123456789", kToken);
    // The refusals are rows of sample/design/UiStringDataPacket.xml.
    const std::tuple<std::uint32_t, std::string, std::string, int> attempts[] = {{2, "987654321", kToken, 101},
                                                                                 {1, "alice", kToken, 102},
                                                                                 {1, "987654321", "", 102},
                                                                                 {1, "123456789", kOtherToken, 103}};
    for (const auto& [version, playerId, token, refusal] : attempts) {
        Peer stranger(rules, 2);
        stranger.Login(version, playerId, token);
        EXPECT_TRUE(stranger.closed) << playerId;
        ASSERT_THAT(stranger.Types(), ElementsAre(Protocol::PRT_LOGIN_ACCOUNT)) << playerId;
        EXPECT_EQ(stranger.received[0].ReadUnsignedShort(), refusal) << playerId;
        // The closed peer tries to go on as if it were logged in.
        EXPECT_THROW(stranger.Ask(Peer::Command(Protocol::CMD_CREATE_CHAR).Utf("Eve").Byte(1)), ProtocolError);
    }
    // A wrong token must not push the owner out, unlike the right one in the next test.
    EXPECT_FALSE(owner.closed);
}

TEST(SampleRules, ReconnectionTakesOverAndOnlyTheOwnerSelectsACharacter) {
    const GameRules rules = MakeSampleRules();
    // 1 is the id of the first character created under these rules, Alice.
    const Response select = Peer::Command(Protocol::CMD_SELECT_CHAR).Dword(1);
    Peer old(rules, 1), fresh(rules, 2), other(rules, 3);
    old.Login(1, "123456789", kToken);
    old.Ask(Peer::Command(Protocol::CMD_CREATE_CHAR).Utf("Alice").Byte(1));
    old.Ask(select);
    other.Login(1, "987654321", kOtherToken);
    // This peer is logged in, but to another account, so the character is not its own.
    EXPECT_THROW(other.Ask(select), ProtocolError);

    // The same account and token from a second connection: the old one is closed, and the
    // character can be selected without being created again.
    fresh.Login(1, "123456789", kToken);
    fresh.Ask(select);
    EXPECT_TRUE(old.closed);
    // Drops the answers to the logins and selections, so that only the chat is counted. `other`
    // must not hear it, as it has no character in the game.
    for (Peer* peer : {&old, &fresh, &other}) peer->received.clear();
    fresh.Ask(Peer::Command(Protocol::CMD_CHAT).Utf("hello"));
    EXPECT_THAT(old.Types(), IsEmpty());
    EXPECT_THAT(other.Types(), IsEmpty());
    ASSERT_THAT(fresh.Types(), ElementsAre(Protocol::PRT_CHAT));
    FlashResponseBase& chat = fresh.received[0];
    EXPECT_EQ(chat.ReadUint(), 1u) << "the speaker";
    EXPECT_EQ(chat.ReadUTF(), "Alice");
    EXPECT_EQ(chat.ReadUTF(), "hello");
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
        // The ids follow the order of creation: Alice is 1 and Bob is 2. The outsider joins but
        // never logs in.
        peer->Ask(Peer::Command(Protocol::CMD_SELECT_CHAR).Dword(peer == &walker ? 1 : 2));
    }
    walker.received.clear();
    watcher.received.clear();
    // Tiles are numbered along rows of 64. From 5 to 6 is a step sideways, 6 to 70 is one row on,
    // 70 to 133 is diagonal (row 1, column 6 to row 2, column 5), and staying on 133 is allowed.
    walker.Ask(walk({5, 6, 70, 133, 133}));
    EXPECT_THAT(outsider.Types(), IsEmpty());
    for (Peer* peer : {&walker, &watcher}) {
        ASSERT_THAT(peer->Types(), ElementsAre(Protocol::PRT_MOVE));
        FlashResponseBase& seen = peer->received[0];
        EXPECT_EQ(seen.ReadUint(), 1u) << "the walker";
        // The count comes before the tiles, so it sizes the list that the loop then fills.
        std::vector<std::uint32_t> tiles(seen.ReadUnsignedShort());
        for (std::uint32_t& tile : tiles) tile = seen.ReadUint();
        EXPECT_THAT(tiles, ElementsAre(5, 6, 70, 133, 133));
    }

    // In turn: no tiles; 63 and 64, which follow each other as numbers but lie at opposite ends of
    // two rows; a jump over one column; a jump over one row; the first number past the last of 48
    // rows; and too many tiles, all the same, so that only the length can be at fault.
    const std::vector<std::uint32_t> refused[] = {{},       {63, 64},  {5, 7},
                                                  {5, 133}, {64 * 48}, std::vector<std::uint32_t>(1025, 5)};
    for (const auto& tiles : refused) EXPECT_THROW(walker.Ask(walk(tiles)), ProtocolError) << tiles.size();
}

TEST(SampleRules, GmLinesNeedACharacterAndAnswerTheirSender) {
    const GameRules rules = MakeSampleRules();
    const auto gm = [](const std::string& line) { return Peer::Command(Protocol::CMD_STRCMD).Utf(line); };
    Peer admin(rules, 1), bystander(rules, 2);
    admin.Login(1, "123456789", kToken);
    // Logged in, but without a character yet.
    EXPECT_THROW(admin.Ask(gm("gm_who")), ProtocolError);
    admin.Ask(Peer::Command(Protocol::CMD_CREATE_CHAR).Utf("Alice").Byte(1));
    admin.Ask(Peer::Command(Protocol::CMD_SELECT_CHAR).Dword(1));
    bystander.Login(1, "987654321", kOtherToken);
    bystander.Ask(Peer::Command(Protocol::CMD_CREATE_CHAR).Utf("Bob").Byte(2));
    bystander.Ask(Peer::Command(Protocol::CMD_SELECT_CHAR).Dword(2));

    // What the admin is told last, and how many responses each of the two gets.
    const std::tuple<const char*, const char*, std::size_t, std::size_t> lines[] = {
        {"gm_level 12", "Alice is now level 12", 2, 0},
        {"gm_level 100", "gm_level takes a level from 1 to 99", 1, 0},
        {"gm_level 3x", "gm_level takes a level from 1 to 99", 1, 0},
        {"gm_who", "In the game: Alice, Bob", 1, 0},
        {"gm_shout hello", "Alice shouts: hello", 1, 1},
        {"gm_shout", "gm_shout takes a text to tell", 1, 0},
        {"gm_nothing", "Unknown GM command: gm_nothing", 1, 0}};
    for (const auto& [line, told, toAdmin, toBystander] : lines) {
        admin.received.clear();
        bystander.received.clear();
        admin.Ask(gm(line));
        EXPECT_EQ(std::tuple(admin.received.size(), bystander.received.size()), std::tuple(toAdmin, toBystander))
            << line;
        // Stops here when nothing came, since `back()` needs an element.
        ASSERT_FALSE(admin.received.empty()) << line;
        EXPECT_EQ(admin.received.back().prt(), Protocol::PRT_GAME_NOTE) << line;
        EXPECT_EQ(admin.received.back().ReadUTF(), told) << line;
    }
    EXPECT_FALSE(admin.closed);
}

}  // namespace
}  // namespace kavrix::server
