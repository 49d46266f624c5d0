/*
 * Drives the network agent from Lua while the test plays the server on a raw socket, frame by
 * frame. The handlers of the noting receiver write what they are told into the Lua table `events`,
 * and the tests compare that table, the log and the bytes that reach the peer. A connection needs
 * a fixed order: the agent connects, the peer sends the key packet, "success" is noted, and then
 * the first request goes out. Dispatch leaves the sockets aside and hands bodies straight to the
 * agent, and one test talks to a real server over a WebSocket.
 */
#include "net/net_agent.h"

#include <random>

#include "app/process/proc_manager.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/service.h"
#include "game_server/game_server.h"
#include "game_server/sample_rules.h"
#include "game_server/wire_codec.h"
#include "net/net_global.h"
#include "net/tcp_stream_web_socket.h"
#include "support/game/game_test.h"
#include "support/game/raw_socket.h"
#include "support/locations.h"
#include "wire_vectors.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The network module that connection_life.lua uses too.
std::string NotingReceiver() { return ReadFileText(SourceDirectory() / "tests/net/noting_receiver.lua").value(); }

class Agent : public GameTest {
protected:
    Agent() { Lua(NotingReceiver()); }

    // Leaves the connection open but without a key, so the agent does not count as connected yet.
    // The agent gets to run before Accept, which needs a connection to take. The doubled braces
    // are Format's way to write plain ones.
    void Connect() {
        Lua(Format("events = {{}} assert(agent:Connect('localhost', {0}, request(5)))", listener.port()));
        RunFrames();
        peer = listener.Accept();
        TakeErrors();  // "localhost" may name ::1 first
    }
    // The peer has to speak first: the request given to Connect is held back until the key packet
    // has come, and the engine runs again before it is read.
    void Join() {
        Connect();
        peer.Send(kKeyPacket);
        ExpectEvents("success");
        RunFrames();
        EXPECT_EQ(peer.Receive(kRequestSentFirst.size()), kRequestSentFirst);
    }
    // The false marks an end that the script did not ask for with Disconnect(true), which is noted
    // as "close true".
    void LoseConnection() {
        peer.Close();
        ExpectEvents("close false");
    }

    std::string Events() { return Lua("return table.concat(events, ', ')").ToString(); }
    // Waits for enough text, not for the right text, so a wrong event shows up in the comparison
    // and not as a wait that runs out. The list is emptied afterwards; an event that comes late is
    // met by the next call.
    void ExpectEvents(const std::string& expected) {
        EXPECT_TRUE(RunUntil([&] { return Events().size() >= expected.size(); }));
        EXPECT_EQ(Events(), expected);
        Lua("events = {}");
    }
    auto CountLogged(std::string_view start) {
        return std::ranges::count_if(Logged(), [&](const std::string& line) { return line.starts_with(start); });
    }

    RawSocket listener = RawSocket::Listen();
    RawSocket peer;
};

TEST_F(Agent, GetsItsPacketsAtOneByteAFrameAndSendsTheFirstRequestFirst) {
    Connect();
    Lua("assert(not agent:IsConnected()) agent:Send(request(1))  -- too early, so dropped");
    Lua("on.success = function() agent:Send(request(5)) end");
    RunFrames();
    // With one byte a frame, packets have to be put together over many frames, the key packet
    // included.
    for (const std::uint8_t byte : Joined({kKeyPacket, kResponsePacket, kResponsePacket})) {
        peer.Send({&byte, 1});
        RunFrames();
    }
    ExpectEvents("success, data 42, data 42");
    // Both are request(5): the one given to Connect, then the one from the success handler. The
    // handler runs before anything has been sent, and still its request comes second.
    EXPECT_EQ(peer.Receive(22), Joined({kRequestSentFirst, kRequestSentSecond}));

    // A second Connect is refused while the first connection stands, and does not disturb it.
    Lua("assert(not agent:Connect('localhost', 1, nil) and agent:IsConnected()) agent:Disconnect(true)");
    ExpectEvents("close true");
    EXPECT_TRUE(peer.AwaitClose());
    EXPECT_EQ(CountLogged("[NetAgent Log]: Disconnect("), 1);
}

TEST_F(Agent, ResponsesThatAScriptKeepsStayItsOwnWhileMoreArrive) {
    Join();
    // Takes over the handler for response 5 and keeps every second one, which leaves the others to
    // the garbage collector.
    Lua(R"(
        kept, seen = {}, 0
        function Net.OnFive(self, r)
            seen = seen + 1
            if seen % 2 == 0 then kept[#kept + 1] = r end
        end
    )");
    // Enough packets that the dropped responses are collected and their memory serves the later ones.
    const server::WireCodec codec(kKey);
    for (int round = 0; round < 2; ++round) {
        Bytes packets;
        for (int i = 0; i < 2000; ++i)
            std::ranges::copy(codec.Packet(server::Response(5).Int(round * 2000 + i).body()),
                              std::back_inserter(packets));
        peer.Send(packets);
        EXPECT_TRUE(RunUntil([&] { return Lua("return seen").ToInt() == (round + 1) * 2000; }));
        // Collected twice, since Lua frees an object that has a finaliser only in the cycle after
        // the one that runs it.
        Lua("collectgarbage() collectgarbage()");
    }
    // The numbers sent run from 0, so the k-th response kept holds 2k - 1: the first 1, the last
    // 3999. A response whose memory had been handed to a later one would show a wrong number or be
    // the same object as its neighbour.
    EXPECT_TRUE(Lua(R"(
        for k, r in ipairs(kept) do
            r:ResetReadPos()
            if r:ReadInt() ~= 2 * k - 1 or rawequal(r, kept[k + 1]) then return false end
        end
        return #kept == 2000
    )")
                    .ToBool());
}

TEST_F(Agent, ReportsAConnectThatFailsAndAMissingFirstRequest) {
    Lua("agent:Connect('', 9, nil)");
    ExpectEvents("error (0x0001) ip(:9)connect failure, target reject connent");

    // The connection is made and both packets arrive, but with no first request neither success
    // nor data is noted. The peer does not close here, so the agent itself ends the connection.
    Lua(Format("agent:Connect('127.0.0.1', {0}, nil)", listener.port()));
    RunFrames();
    peer = listener.Accept();
    peer.Send(Joined({kKeyPacket, kResponsePacket}));
    ExpectEvents("close false");
    ExpectError("[NetAgent] : firt pkt data is null.");
}

TEST_F(Agent, OfTwoConnectsInOneFrameTheFirstConnectsAndTheSecondIsReconnectedTo) {
    RawSocket other = RawSocket::Listen();
    // Both calls return true, as neither has a connection yet. The first address is the one
    // connected to, but the second is the one remembered, so the reconnect further down goes to
    // `other`.
    Lua(Format("assert(agent:Connect('127.0.0.1', {0}, request(5)) and agent:Connect('127.0.0.1', {1}, request(5)))",
               listener.port(), other.port()));
    RunFrames();
    peer = listener.Accept();
    EXPECT_EQ(std::ranges::count(Logged(), "connecting!"), 1) << "the second routine finds the first one's socket";
    peer.Send(kKeyPacket);
    ExpectEvents("success");

    Lua("agent:SetAutoConnect(true, nil)");
    LoseConnection();
    // Longer than the second that the agent waits before it reconnects.
    RunSeconds(1.1f);
    // Asserted before Accept, which would otherwise wait for a connection that nobody makes.
    ASSERT_THAT(Logged(), Contains(Format("AutoReConnect to server 127.0.0.1:{0} ... 1", other.port())));
    peer = other.Accept();
    peer.Send(kKeyPacket);
    ExpectEvents("success");
    Lua("agent:Disconnect(true)");
    TakeErrors();
}

TEST_F(Agent, AHandlerThatAlwaysTriesAgainGetsOneAttemptAFrame) {
    // Both handlers start the very thing that calls them. Three frames must give three calls of
    // each, so a new attempt waits for the next frame and does not run inside the handler. The
    // limit of 100 ends the chain if that is ever broken.
    Lua(R"(connects, sends = 0, 0
           function on.error()
               connects = connects + 1
               agent:Disconnect(true)
               if connects < 100 then agent:Connect('', 9, nil) end
           end
           function Net.OnReConnect()
               sends = sends + 1
               if sends < 100 then agent:Send(request(1)) end
           end
           agent:Connect('', 9, nil)
           agent:Send(request(1)))");
    RunFrames(3);
    EXPECT_EQ(Lua("return connects .. ' ' .. sends").text(), "3 3");
}

TEST_F(Agent, AnyHandlerMayDisconnectOrFail) {
    const Bytes good = Joined({kKeyPacket, kResponsePacket, kResponsePacket}), bad = {0x3C, 0x5A, 0, 0, 0};
    const std::string unreadable = "error [Socket Error]: couldn't read data(Responese =-2)";
    const std::string damaged = "error [Socket Error]: -1 couldn't read data(error_code=-2)";
    // After `leave` nothing more of the stream is delivered: from the data handler the second 42
    // is dropped, and a Disconnect inside the close handler does not bring a second close. A
    // damaged stream gives two errors. Leaving at the first puts "close true" between them, and no
    // "close false" follows. A handler that fails is logged and the next events still arrive.
    const struct {
        std::string handlers;
        Bytes stream;
        std::string events;
    } cases[] = {
        {"success = leave", good, "success, close true"},
        {"data = leave, close = leave", good, "success, data 42, close true"},
        {"success = function() agent:IsConnected() end", good, "success, data 42, data 42, close false"},
        {"error = leave", bad, damaged + ", close true, " + unreadable},
        {"close = leave", bad, damaged + ", " + unreadable + ", close false"},
        {"success = fail, data = fail, close = fail", good, "success, data 42, data 42, close false"},
    };
    Lua("function leave() agent:Disconnect(true) end function fail() error('handler fault') end");
    for (const auto& [handlers, stream, events] : cases) {
        // A new table, so no handler of the case before is left.
        Lua("on = {" + handlers + "}");
        Connect();
        peer.Send(stream);
        // Closed straight after sending: what has already arrived must still be read before the
        // close is noted.
        peer.Close();
        ExpectEvents(events);
    }
    ExpectError("handler fault");
}

TEST_F(Agent, ReconnectsAfterASecondAndHoldsOneRequestUntilTheMapIsEntered) {
    Join();
    Lua("agent:SetAutoConnect(true, nil) mayWait = 1");
    LoseConnection();
    Lua("agent:Send(request(1))");
    RunFrames();
    // Three requests are tried while the connection is down, and one gets through. request(1) goes
    // with ClearCoroutineWorker, request(5) takes the free place, and request(2) finds it taken.
    Lua("agent:ClearCoroutineWorker() agent:Send(request(5)) agent:Send(request(2))");
    // 0.9 seconds are still too early and 1.1 are enough, which holds the wait to about one
    // second.
    RunSeconds(0.9f);
    EXPECT_EQ(CountLogged("AutoReConnect to server"), 0);
    RunSeconds(0.2f);

    peer = listener.Accept();
    peer.Send(kKeyPacket);
    ExpectEvents("success");
    RunFrames(5);
    // The request given to the first Connect is sent again as the first of the new connection. The
    // waiting one stays back, although the agent is connected, until inMap is set.
    EXPECT_EQ(peer.Receive(kRequestSentFirst.size()), kRequestSentFirst);
    EXPECT_EQ(peer.ReceiveAvailable(), Bytes());
    Lua("inMap = 1");
    RunFrames(5);
    Lua("agent:Disconnect(true)");
    // The agent has disconnected, so asking for 100 bytes returns whatever was sent: the held
    // request(5) as the second of this connection, and no request(2) behind it.
    EXPECT_EQ(peer.Receive(100), kRequestSentSecond);
    TakeErrors();
}

TEST_F(Agent, GivesUpAfterTwentyOneAttempts) {
    Lua("gaveUp = 0 agent:SetAutoConnect(true, function() gaveUp = gaveUp + 1 end)");
    RunSeconds(2);  // nothing to repeat yet
    Join();
    // Closed before the connection is lost, so that no attempt can find a listener.
    listener.Close();
    LoseConnection();
    // One second passes before the first attempt, and the other twenty fit into what is left, so
    // they do not wait a second each. Each attempt notes one error, and the callback is called
    // once at the end.
    RunSeconds(2);
    EXPECT_EQ(CountLogged("AutoReConnect to server localhost:"), 21);
    EXPECT_EQ(Lua("return #events").ToInt(), 21);
    EXPECT_EQ(Lua("return gaveUp").ToInt(), 1);
    ExpectError("refused");
}

TEST_F(Agent, TheScriptsGiveUpCallbackAsksForTheLaunchProcess) {
    Lua("NetReceiverLua.Instance:AutoConnectFail()");  // harmless without a process manager
    GameProcMgr::CreateInstance();
    Lua("NetReceiverLua.Instance:AutoConnectFail()");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the switch waits for the manager's next update";
    // The test has registered no process, so the error about the missing one proves that the
    // switch was really asked for.
    GameProcMgr::Instance()->Update(kFrame);
    EXPECT_THAT(TakeErrors(), Contains("Proc Not registed: ProcessLunchGame"));
}

TEST_F(Agent, ThePlainReceiverSwitchesReconnectionOnAndTheSenderOutlivesTheAgent) {
    Join();
    const NetSenderGlobal& sender = NetSenderGlobal::Instance();
    EXPECT_TRUE(sender.IsConnected());
    // Nothing here calls SetAutoConnect: that the peer gets a new connection after
    // Disconnect(false) shows that this receiver turned reconnection on.
    NetAgent::Instance().SetCbNetReceiver(std::make_shared<NetReceiverGlobal>());
    Lua("agent:Disconnect(false)");
    RunSeconds(1.1f);
    peer = listener.Accept();

    // The Lua receiver was replaced above, so clearing it is refused with a warning. Destroying
    // the agent closes the connection, and the sender can still be called afterwards and reports
    // no connection.
    Lua("agent:ClearNetReceiver(NetReceiverLua.Instance) agent:Destory()");
    RunFrames();
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre(HasSubstr("[ClearNetReceiver] Receiver Not Match")));
    EXPECT_TRUE(peer.AwaitClose());
    sender.DisConnect();
    EXPECT_FALSE(sender.IsConnected());
    TakeErrors();
}

TEST_F(Agent, RandomDamageToTheStreamEndsInAClosedConnection) {
    const server::WireCodec codec(kKey);
    // The clean stream is the key packet and 40 packets with bodies of 2 to 119 bytes, their types
    // running through 0 to 7.
    Bytes clean = kKeyPacket;
    for (std::uint8_t type = 0; type < 40; ++type) {
        Bytes body(2u + type * 3u, type);
        body[0] = type % 8, body[1] = 0;
        clean = Joined({clean, codec.Packet(body)});
    }
    // A fixed seed gives the same damage on each run, so a round that fails can be repeated.
    std::mt19937 random(7);
    int errors = 0;
    for (int round = 0; round < 150; ++round) {
        Bytes stream = clean;
        // Round 0 overwrites one byte, round 29 thirty, and then it starts again. The key packet
        // may be hit too.
        for (int hits = round % 30; hits >= 0; --hits)
            stream[random() % stream.size()] = static_cast<std::uint8_t>(random());
        Connect();
        // Cuts the stream into random pieces of 1 to 700 bytes with a frame behind each; the
        // exchange moves `rest` on and sends the piece just cut off.
        for (ByteView rest = stream; !rest.empty(); RunFrames()) {
            const std::size_t size = std::min<std::size_t>(1 + random() % 700, rest.size());
            peer.Send(std::exchange(rest, rest.subspan(size)).first(size));
        }
        peer.Close();
        ASSERT_TRUE(RunUntil([&] { return Events().ends_with("close false"); })) << round;
        errors += Events().find("couldn't read data") != std::string::npos;
    }
    // Guards the test itself: if few of the 150 rounds ended in a read error, the damage would not
    // be reaching the decoder.
    EXPECT_GT(errors, 30);
    TakeErrors();
}

TEST_F(Agent, TalksToTheSampleServerOverAWebSocket) {
    // Provided before the agent connects, so that its socket comes from this factory.
    Provide<ISocketFactory>(std::make_shared<TcpStreamWebSocket::Factory>());
    // Held in an optional so that the server can be stopped in the middle of the test.
    std::optional<server::GameServer> server(std::in_place, server::MakeSampleRules(),
                                             server::ServerOptions{.webSocket = true});
    lua().SetGlobal("port", server->port());
    // The sample server passes a message on to its sender as well. The same hello goes out twice,
    // as the first request and from the success handler, so the text comes back twice. The 3 that
    // it carries is the key under which the callback is registered.
    Lua(R"(
        NetReceiverLua.Instance:SetNet2C2CallbackFunc(3, function(_, r) events[#events + 1] = r:ReadUTF() end)
        hello = Game.Core.KX9Net.FlashRequestWithStr.New(12)
        hello:writeDword(3) hello:writeUTF("你好")
        on.success = function() agent:Send(hello) end
        agent:Connect("localhost", port, hello)
    )");
    ExpectEvents("success, 你好, 你好");

    server.reset();
    ASSERT_TRUE(RunUntil([&] { return Events().ends_with("close false"); }));
    Lua("events = {} agent:Connect('localhost', port, hello)");
    RunFrames();
    EXPECT_THAT(Events(), HasSubstr("connect failure"));
    ExpectError("refused");
}

class Dispatch : public Agent {
protected:
    Dispatch() { Lua(kHelpers); }

    // Kept as a constant because a restarted Lua machine needs the helpers again.
    static constexpr std::string_view kHelpers = R"(
        receiver = NetReceiverLua.Instance
        function arrive(body) agent:onData(Game.Core.KX9Net.FlashResponseBase.New(body, #body)) end
        function note(...) events[#events + 1] = table.concat({...}, " ") end
    )";
};

TEST_F(Dispatch, BuiltInTypesGoToTheHandlersOfTheirKeys) {
    // The second body holds three entries of a one-byte key and a signed int: key 9 has no handler
    // and gives a warning, key 4 fails, and key 3 is still served with -1. The first body has no
    // entries and notes nothing. Type 2 carries two ints an entry, type 6 the sender, a key and
    // then its data. A handler for the whole of type 1 comes before those of its keys. It destroys
    // the receiver while being called, after which type 98 gives not even a warning.
    Lua(R"(
        receiver:SetNetUp1CallbackFunc(3, note)
        receiver:SetNetUp1CallbackFunc(4, function() error("handler fault") end)
        receiver:SetNetUp2CallbackFunc(3, note)
        receiver:SetNet2C2CallbackFunc(8, function(sender, r) note(sender, r:ReadByte()) end)
        arrive("\1\0\7\0\0\0\0")
        arrive("\1\0\7\0\0\0\3" .. "\9\1\0\0\0" .. "\4\1\0\0\0" .. "\3\255\255\255\255")
        arrive("\2\0\7\0\0\0\1\3\1\0\0\0\2\0\0\0")
        arrive("\6\0\7\0\0\0\8\0\0\0\42")
        arrive("\99\0")
        receiver:SetNetCallbackFunc(1, function(type) receiver:OnDestroy() note("whole", type) end)
        arrive("\1\0\7\0\0\0\1\3\0\0\0\0")
        arrive("\98\0")
    )");
    EXPECT_EQ(Events(), "7 -1, 7 1 2, 7 42, whole 1");
    EXPECT_THAT(Logged(LogType::Warning),
                ElementsAre("(0x0002) type(9) unregister recvd fun", "(0x0002) type(99) unregister recvd fun"));
    ExpectError("handler fault");
}

TEST_F(Dispatch, ASecondRegistrationIsRefusedUnlessTheFirstEndedWithItsMachine) {
    // Both second registrations log a duplicate, but they end differently: type 40, registered by
    // function name, is answered by Other, while key 3 keeps `note`.
    Lua(R"(
        function Net.Other() note("other") end
        NetReceiverLua.SetNetCallbackFuncLua(40, "OnFive")
        NetReceiverLua.SetNetCallbackFuncLua(40, "Other")
        receiver:SetNetUp1CallbackFunc(3, note)
        receiver:SetNetUp1CallbackFunc(3, error)
        arrive("\40\0") arrive("\1\0\7\0\0\0\1\3\1\0\0\0")
    )");
    EXPECT_EQ(Events(), "other, 7 1");
    EXPECT_THAT(TakeErrors(), ElementsAre("(0x0003) net cb fun duplicate , type is (40)",
                                          "(0x0003) net cb fun duplicate , type is (3)"));
    // The handlers go with the old machine. Key 3 can be registered again without a duplicate, and
    // type 40, which is not registered again, is reported as unknown.
    RestartLua();
    Lua(NotingReceiver());
    Lua(kHelpers);
    Lua(R"(receiver:SetNetUp1CallbackFunc(3, note) arrive("\40\0") arrive("\1\0\7\0\0\0\1\3\2\0\0\0"))");
    EXPECT_EQ(Events(), "7 2");
    EXPECT_THAT(Logged(LogType::Warning), Contains("(0x0002) type(40) unregister recvd fun"));
}

}  // namespace
}  // namespace kavrix::test
