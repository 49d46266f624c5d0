/*
 * Starts real game servers and talks to them over local sockets, mostly byte by byte, so that
 * framing, splitting, closing and a shortage of descriptors are checked from the client's side. A
 * server serves while the test's own thread blocks in Receive. It speaks first, with a packet that
 * carries its key, and a test has to read that packet before it can compare replies. The last two
 * tests turn to WebSocketClient, against a server and against a listener that does not answer.
 */
#include "game_server/game_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <future>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/web/websocket_client.h"
#include "game_server/sample_rules.h"
#include "game_server/wire_codec.h"
#include "support/game/raw_socket.h"
#include "wire_vectors.h"

namespace kavrix::test {
namespace {

using namespace server;
using namespace std::chrono_literals;

// Command 7 takes an int and is answered with response 5, whose one byte is the int plus 37: 5
// gives 42.
GameRules AddsThirtySeven() {
    return {.handlers = {{7, [](Client& client, Request& request) {
                              client.Send(Response(5).Byte(static_cast<std::uint32_t>(request.Int() + 37)));
                          }}}};
}

// Without a key the two directions are framed alike.
Bytes Plain(const Bytes& body) { return WireCodec({}).Packet(body); }

// Reads the eight bytes of the opening packet for an empty key. Left unread, they would stand in
// front of the first reply that a test compares.
RawSocket JoinWithoutKey(const GameServer& server) {
    RawSocket client = RawSocket::Connect(server.port());
    EXPECT_EQ(client.Receive(8), (Bytes{0x38, 0x5A, 0x04, 0x04, 0, 0, 0, 0}));
    return client;
}

// Asks up to 10000 times, a millisecond or more apart, so it gives up after ten seconds at the
// earliest. The condition is asked once more for the result, so it must stay true once it is.
template <class Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 10000 && !condition(); ++i) std::this_thread::sleep_for(1ms);
    return condition();
}

TEST(GameServer, SpeaksTheHandWorkedConversationHoweverItIsSplit) {
    const GameServer server(AddsThirtySeven(), {.key = kKey});
    RawSocket client = RawSocket::Connect(server.port());
    EXPECT_EQ(client.Receive(kKeyPacket.size()), kKeyPacket);
    // One byte a send: the server has to keep an unfinished packet until the rest of it comes.
    for (const std::uint8_t byte : Joined({kRequestSentFirst, kRequestSentSecond})) client.Send({&byte, 1});
    EXPECT_EQ(client.Receive(2 * kResponsePacket.size()), Joined({kResponsePacket, kResponsePacket}));
}

TEST(GameServer, FindsEachRequestOfAPacketBehindItsStrings) {
    GameRules rules = AddsThirtySeven();
    // Both numbers are read before a string is asked for, because the body does not say how long
    // its fields are and the strings' lengths stand right behind them.
    rules.handlers[8] = [](Client& client, Request& request) {
        const std::uint32_t first = request.Dword(), second = request.Dword();
        client.Send(Response(9).Utf(request.String(second) + "|" + request.String(first)));
    };
    const GameServer server(rules, {.key = Bytes()});
    RawSocket client = JoinWithoutKey(server);
    client.Send(Plain({0x63, 0, 0}));  // an unknown command costs only its packet
    // Command 8 has two strings, numbered 0 and 1 in its fields. Their lengths, 3 and 1, count the
    // closing zero, so they are "ab" and "", and the handler answers "|ab". The request of command
    // 7 starts directly behind the last zero and is found only if the strings are skipped exactly.
    client.Send(Plain(Joined({{8, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 1, 0, 'a', 'b', 0, 0}, kRequest})));

    const Bytes expected = Joined({Plain({9, 0, 3, 0, '|', 'a', 'b'}), Plain(kResponse)});
    EXPECT_EQ(client.Receive(expected.size()), expected);
}

TEST(GameServer, DropsAClientThatBreaksTheProtocolAndServesTheOthers) {
    const GameServer server(MakeSampleRules(), {.key = Bytes()});
    RawSocket speaker = JoinWithoutKey(server), listener = JoinWithoutKey(server);
    // The last offence is framed properly but ends one byte into the four-byte number with which
    // the fields of command 12 begin, as in the speaker's message below.
    for (const Bytes& offence : {Bytes{0x3C, 0x5A, 0, 0}, Bytes{0x3D, 0x5A, 0, 0, 9}, Plain({12, 0, 0, 1})}) {
        RawSocket offender = JoinWithoutKey(server);
        offender.Send(offence);
        EXPECT_TRUE(offender.AwaitClose());
    }
    speaker.Send(Plain({12, 0, 0, 4, 0, 0, 0, 2, 0, 'h', 'i'}));
    // The sender's number 1 comes first, then the 4 and the text from the message. These are the
    // listener's first bytes since it joined, so the offenders' coming and going sent it nothing.
    const Bytes passed = Plain({6, 0, 1, 0, 0, 0, 4, 0, 0, 0, 2, 0, 'h', 'i'});
    EXPECT_EQ(listener.Receive(passed.size()), passed);
}

TEST(GameServer, TicksAndSendsWhatIsQueuedBeforeItCloses) {
    Client* joined = nullptr;
    // Declared before the server, like the pointer above, so that both outlive it and the
    // callbacks that refer to them.
    std::promise<std::uint32_t> left;
    const GameServer server({.onJoin = [&](Client& client) { joined = &client; },
                             .onLeave = [&](Client& client) { left.set_value(client.id()); },
                             .onTick =
                                 [&](double) {
                                     if (!joined) return;
                                     joined->Send(Response(5).Byte(42));
                                     // The pointer is cleared along with the close, so later ticks
                                     // return early and do not touch a client that has left.
                                     std::exchange(joined, nullptr)->Close();
                                 }},
                            {.key = kKey});
    // More is asked for than will come, so Receive ends with the server's close, and the response
    // queued just before it must have arrived.
    EXPECT_EQ(RawSocket::Connect(server.port()).Receive(100), Joined({kKeyPacket, kResponsePacket}));
    EXPECT_EQ(left.get_future().wait_for(10s), std::future_status::ready);
}

// Takes every descriptor that the process may still open, and gives them back at the end.
class SpentDescriptors {
public:
    // The soft limit is lowered to 1024 at most, which keeps the loop short where the system
    // allows far more. The hard limit stays, so the destructor may raise the soft one again. The
    // loop ends at the first open that fails.
    SpentDescriptors() {
        getrlimit(RLIMIT_NOFILE, &_saved);
        rlimit fewer = _saved;
        fewer.rlim_cur = std::min<rlim_t>(fewer.rlim_cur, 1024);
        setrlimit(RLIMIT_NOFILE, &fewer);
        for (int taken; (taken = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) _taken.push_back(taken);
    }
    ~SpentDescriptors() {
        while (!_taken.empty()) GiveOneBack();
        setrlimit(RLIMIT_NOFILE, &_saved);
    }

    // Needs at least one descriptor still held.
    void GiveOneBack() {
        close(_taken.back());
        _taken.pop_back();
    }

private:
    rlimit _saved{};
    std::vector<int> _taken;
};

TEST(GameServer, WaitsOutRunningOutOfDescriptorsAndSaysSoOnce) {
    const GameServer server(AddsThirtySeven(), {.key = Bytes()});
    std::ostringstream told;
    std::streambuf* const errors = std::cerr.rdbuf(told.rdbuf());
    {
        SpentDescriptors spent;
        // This one goes to the client's own socket, which leaves none for the server's accept.
        spent.GiveOneBack();
        RawSocket client = RawSocket::Connect(server.port());  // waits in the backlog: the server has no descriptor
        std::this_thread::sleep_for(500ms);                    // for a few failed accepts
        spent.GiveOneBack();
        spent.GiveOneBack();  // with none to spare, even an accept that finds nobody fails
        EXPECT_EQ(client.Receive(8), (Bytes{0x38, 0x5A, 0x04, 0x04, 0, 0, 0, 0}));
    }
    // Put back before `told` goes away, or std::cerr would be left writing to a dead buffer.
    std::cerr.rdbuf(errors);
    EXPECT_EQ(told.str(), "accept: Too many open files\n");
}

TEST(WebSocketClient, ExchangesMessagesAndKeepsTheLastOnesOfAPeerThatLeft) {
    GameRules rules = AddsThirtySeven();
    // The old handler is copied into the capture before the slot is overwritten, so the new one
    // calls it and not itself.
    rules.handlers[7] = [answer = rules.handlers[7]](Client& client, Request& request) {
        answer(client, request);
        client.Close();
    };
    const GameServer server(rules, {.webSocket = true, .key = kKey});
    WebSocketClient client("ws://127.0.0.1:" + std::to_string(server.port()));
    client.WaitWhileConnecting(10s);
    client.Send(kRequestSentFirst);

    // The peer has gone, as the error tells, but the client counts as connected while messages
    // wait. Once both have been taken, it no longer does.
    ASSERT_TRUE(Eventually([&] { return client.IsConnected() && !client.error().empty(); }));
    EXPECT_EQ(client.Receive(), kKeyPacket);
    EXPECT_EQ(client.Receive(), kResponsePacket);
    EXPECT_FALSE(client.IsConnected());
}

TEST(WebSocketClient, ReportsBadAddressesAndPeersThatAreNoServers) {
    EXPECT_THROW(WebSocketClient("http://127.0.0.1"), std::invalid_argument);
    EXPECT_THROW(WebSocketClient("ws://:80"), std::invalid_argument);

    // The listener takes the TCP connection but leaves the WebSocket handshake unanswered, so the
    // client goes on connecting until the listener closes.
    RawSocket listener = RawSocket::Listen();
    WebSocketClient client("ws://127.0.0.1:" + std::to_string(listener.port()) + "/game");
    client.WaitWhileConnecting(50ms);
    EXPECT_TRUE(client.IsConnecting());
    listener.Close();
    client.WaitWhileConnecting(10s);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_NE(client.error(), "");
}

}  // namespace
}  // namespace kavrix::test
