#include "net/net_socket.h"

#include "engine/base/format.h"
#include "engine/base/service.h"
#include "game_server/game_server.h"
#include "game_server/messages.h"
#include "game_server/wire_codec.h"
#include "net/flash_response.h"
#include "net/net_packet.h"
#include "net/tcp_stream_web_socket.h"
#include "support/engine_test.h"
#include "support/game/raw_socket.h"
#include "wire_vectors.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The network as a test dictates it, for the conditions that a loopback socket cannot be brought into.
struct ScriptedNetwork final : ISocket, ISocketFactory, std::enable_shared_from_this<ScriptedNetwork> {
    enum class Answer { Accept, Refuse, Silence };

    std::shared_ptr<ISocket> Create() override { return shared_from_this(); }

    void BeginConnect(const EndPoint& endPoint, std::function<void()> onEnd) override {
        answer = answers.at(tried.size());
        tried.push_back(endPoint.address);
        completion = std::move(onEnd);
    }
    bool WaitForConnect(std::chrono::milliseconds) override {
        if (answer != Answer::Silence) completion();
        return answer != Answer::Silence;
    }
    void EndConnect() override {
        if (answer == Answer::Refuse) throw std::runtime_error("refused");
    }
    void Close() override { ++closes; }
    void Disconnect() override {}

    bool IsConnected() override { return true; }
    bool IsNoAvailableDataToRead() override { return false; }
    bool IsAvailableForRead() override { return !incoming.empty() || receiveFailure; }
    bool IsAvailableForWrite() override { return true; }
    bool CheckIsError() override { return inError; }

    Transfer Receive(std::span<std::uint8_t> buffer) override {
        if (receiveFailure) return *receiveFailure;
        const auto count = std::min(std::ssize(incoming), std::ssize(buffer));
        std::copy_n(incoming.begin(), count, buffer.begin());
        incoming.erase(incoming.begin(), incoming.begin() + count);
        return {static_cast<int>(count)};
    }
    Transfer Send(ByteView bytes) override {
        if (room < 0) return {-1, 32};
        const int count = std::min(room, static_cast<int>(bytes.size()));
        outgoing.insert(outgoing.end(), bytes.begin(), bytes.begin() + count);
        room -= count;
        return {count};
    }

    std::vector<Answer> answers{Answer::Accept};
    Answer answer{};
    std::function<void()> completion;
    std::vector<std::string> tried;
    int closes = 0;
    Bytes incoming, outgoing;
    std::optional<Transfer> receiveFailure;
    int room = 1 << 30;
    bool inError = false;
};

class Pump : public EngineTest, public INetEvent {
protected:
    void onConnected() override {}
    void onFirstPacket() override { events.push_back("key"); }
    void onClose() override { events.push_back("close"); }
    void onError(const std::string& errMsg) override { events.push_back(errMsg); }
    void onData(FlashResponseBase& r) override {
        events.push_back(Format("{0}:{1}", r.prt(), r.ReadByte()));
        if (failingHandler) throw std::runtime_error("handler fault");
    }

    void NewPump() {
        pump.emplace(*this);
        pump->SetEnCrypt(std::make_unique<Crypt2>());
        pump->SetDeCrypt(std::make_unique<Crypt1>());
        events.clear();
    }
    void UseScriptedNetwork() {
        network = std::make_shared<ScriptedNetwork>();
        Provide<ISocketFactory>(network);
        NewPump();
    }
    void ConnectScripted() {
        UseScriptedNetwork();
        ASSERT_TRUE(pump->FlashSocket_Connect_Start("::1", 1));
    }
    bool Arrive(const Bytes& bytes) {
        network->incoming = bytes;
        return pump->Run();
    }

    std::vector<std::string> events;
    bool failingHandler = false;
    std::shared_ptr<ScriptedNetwork> network;
    std::optional<NetSocket> pump;
};

TEST_F(Pump, TriesAnIPv4AddressThenItsNat64FormWithOneOutcomeEach) {
    using enum ScriptedNetwork::Answer;
    UseScriptedNetwork();
    network->answers = {Silence, Refuse, Refuse, Accept};
    EXPECT_FALSE(pump->FlashSocket_Connect_Start("", 1));
    EXPECT_FALSE(pump->FlashSocket_Connect_Start("192.0.2.1", 1));
    EXPECT_THAT(network->tried, ElementsAre("192.0.2.1", "64:ff9b::192.0.2.1"));
    EXPECT_THAT(events, ElementsAre("[Socket Error]: TimeOut Exception"));
    EXPECT_EQ(network->closes, 2);

    EXPECT_TRUE(pump->FlashSocket_Connect_Start("192.0.2.1", 1));
    EXPECT_TRUE(pump->FlashSocket_Connect_Check());
    EXPECT_FALSE(pump->FlashSocket_Connect_Start("192.0.2.1", 1));
    EXPECT_TRUE(pump->IsConnected());
    EXPECT_THAT(TakeErrors(), ElementsAre("refused", "refused"));

    UseScriptedNetwork();
    network->answers = {Refuse, Accept};
    EXPECT_FALSE(pump->FlashSocket_Connect_Start("2001:db8::1", 1));
    EXPECT_THAT(network->tried, ElementsAre("2001:db8::1"));
    ExpectError("refused");
}

TEST_F(Pump, ConnectsOverIPv6AndRefusesImpossiblePorts) {
    RawSocket listener;
    try {
        listener = RawSocket::Listen(true);
    } catch (const std::system_error&) {
        GTEST_SKIP() << "this machine has no IPv6 loopback";
    }
    NewPump();
    EXPECT_FALSE(pump->FlashSocket_Connect_Start("::1", listener.port() + 65536));
    ASSERT_TRUE(pump->FlashSocket_Connect_Start("::1", listener.port()));
    listener.Accept().Send(Joined({kKeyPacket, kResponsePacket}));
    ASSERT_TRUE(RunUntil([&] { return !pump->Run(); }));
    EXPECT_THAT(events, ElementsAre("key", "5:42", "close"));
    EXPECT_THAT(Logged(), Contains("NetSocket.Disconnect [reason=7]"));
}

TEST_F(Pump, DeliversTheSamePacketsWhereverTheStreamIsCut) {
    const Bytes stream = Joined({kKeyPacket, kResponsePacket, kResponsePacket});
    for (auto cut = stream.begin(); cut != stream.end(); ++cut) {
        ConnectScripted();
        EXPECT_TRUE(Arrive({stream.begin(), cut}) && Arrive({cut, stream.end()}));
        EXPECT_THAT(events, ElementsAre("key", "5:42", "5:42")) << cut - stream.begin();
    }
    Bytes largest(65532, 42);
    EXPECT_TRUE(Arrive(Joined({kResponsePacket, server::WireCodec(kKey).Packet(largest)})));
    EXPECT_EQ(events.back(), "10794:42");
}

TEST_F(Pump, GivesAFailingHandlerEachPacketOnceAndGoesOn) {
    ConnectScripted();
    failingHandler = true;
    EXPECT_TRUE(Arrive(Joined({kKeyPacket, kResponsePacket, kResponsePacket})));
    EXPECT_TRUE(Arrive(kResponsePacket));
    EXPECT_THAT(events, ElementsAre("key", "5:42", "5:42", "5:42"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("handler fault"), testing::HasSubstr("handler fault"),
                                          testing::HasSubstr("handler fault")));
}

TEST_F(Pump, ReportsEachFailureAndThenClosesOnce) {
    const std::string unreadable = "[Socket Error]: couldn't read data(Responese =-2)";
    const std::vector<std::string> damaged = {"[Socket Error]: -1 couldn't read data(error_code=-2)", unreadable};
    const struct {
        std::function<void()> fault;
        std::vector<std::string> errors;
        int reason;
    } cases[] = {
        {[&] {
             network->incoming = Joined({kKeyPacket, kResponsePacket, {0x3D, 0x5A, 0, 0, 9}});
         },
         damaged, 4},
        {[&] {
             network->incoming = NetPacket::Build(Bytes{2, 0, 0, 0, 1}, nullptr);
         },
         damaged, 4},
        {[&] {
             network->incoming = NetPacket::Build(Bytes{0, 0}, nullptr);
         },
         damaged, 4},
        {[&] {
             network->receiveFailure = ISocket::Transfer{-1, 104};
         },
         {"[Socket error]: read(errno = 104)", unreadable},
         4},
        {[&] { network->receiveFailure = ISocket::Transfer{0}; },
         {"[Socket error]: Connection Closed", "[Socket Error]: couldn't read data(Responese =-1)"},
         4},
        {[&] { network->room = 1, pump->Write(kRequest), network->room = -1; },
         {"[Socket Error]: send(errno = 32)", "[Socket Error]: couldn't write data"},
         5},
        {[&] { network->inError = true; }, {"[Socket Error]: Socket Run() Error"}, 6},
    };
    for (auto [fault, expected, reason] : cases) {
        ConnectScripted();
        fault();
        EXPECT_FALSE(pump->Run());
        EXPECT_THAT(Logged(), Contains(Format("NetSocket.Disconnect [reason={0}]", reason)));
        pump->Disconnect(DisconnectReason::ClientDriven);
        expected.push_back("close");
        EXPECT_THAT(events, ElementsAreArray(expected));
    }
    TakeErrors();
}

TEST_F(Pump, PacksTheRequestsThatWaitedIntoOnePacket) {
    ConnectScripted();
    Arrive(kKeyPacket);
    network->room = 10;
    for (const std::size_t size : {64995, 100, 200, 300}) EXPECT_TRUE(pump->Write(Bytes(size, 7)));
    network->room = 1 << 30;
    EXPECT_TRUE(pump->Run() && pump->Run());

    EXPECT_FALSE(pump->Write(Bytes(64996)));
    EXPECT_EQ(events.back(), "Write() nSize(64996) > MAX_PACKET_LEN(65000)");
    pump->EnableStopSend(true);
    EXPECT_FALSE(pump->Write(Bytes(1)));
    pump->EnableStopSend(false);
    EXPECT_TRUE(pump->Write(kRequest));

    server::WireCodec peer(kKey);
    peer.Feed(network->outgoing);
    EXPECT_EQ(peer.NextBody(), Bytes(64995, 7));
    EXPECT_EQ(peer.NextBody(), Bytes(600, 7));
    EXPECT_EQ(peer.NextBody(), kRequest);
    EXPECT_EQ(peer.NextBody(), std::nullopt);
}

TEST_F(Pump, LosesNothingToAPeerThatStopsReadingAndSurvivesItsReset) {
    RawSocket listener = RawSocket::Listen();
    NewPump();
    ASSERT_TRUE(pump->FlashSocket_Connect_Start("127.0.0.1", listener.port()));
    RawSocket peer = listener.Accept();
    peer.Send(kKeyPacket);
    ASSERT_TRUE(RunUntil([&] { return pump->Run() && pump->HaveFirstPacket(); }));

    // More than the system's buffers hold.
    const auto request = [](int number) { return Bytes(60001, static_cast<std::uint8_t>(number)); };
    constexpr int kCount = 200;
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(pump->Write(request(i)) && pump->Run());
    server::WireCodec codec(kKey);
    int received = 0;
    EXPECT_TRUE(RunUntil([&] {
        codec.Feed(peer.ReceiveAvailable());
        while (const auto body = codec.NextBody()) EXPECT_TRUE(*body == request(received++));
        return !pump->Run() || received == kCount;
    }));
    EXPECT_THAT(events, ElementsAre("key"));

    peer.Reset();
    for (int i = 0; i < 3; ++i) pump->Write(kRequest);
    EXPECT_FALSE(pump->Run());
    EXPECT_EQ(events.back(), "close");
    ExpectError("[Socket Error]: Write Error-1");
}

TEST_F(Pump, RefusesAWebSocketMessageLongerThanTheRoomLeftAndTakesTheNext) {
    const server::GameServer server(
        {.onJoin = [](server::Client& client) { client.Send(server::Response(5).Byte(42)); }},
        {.webSocket = true, .key = kKey});
    const std::shared_ptr<ISocket> transport = TcpStreamWebSocket::Factory().Create();
    bool completed = false;
    transport->BeginConnect({"127.0.0.1", server.port()}, [&] { completed = true; });
    ASSERT_TRUE(transport->WaitForConnect(std::chrono::seconds(10)) && completed);
    transport->EndConnect();

    std::array<std::uint8_t, 10> room;
    ASSERT_TRUE(RunUntil([&] { return transport->IsAvailableForRead(); }));
    const ISocket::Transfer refused = transport->Receive(room);
    EXPECT_EQ(std::pair(refused.count, refused.errorCode), std::pair(0, 1)) << "reads as a closed connection";
    EXPECT_THAT(TakeErrors(), ElementsAre("WebSocket Buffer too small."));

    ASSERT_TRUE(RunUntil([&] { return transport->IsAvailableForRead(); }));
    EXPECT_EQ(transport->Receive(room).count, static_cast<int>(kResponsePacket.size()));
    EXPECT_EQ(Bytes(room.begin(), room.begin() + kResponsePacket.size()), kResponsePacket);
}

}  // namespace
}  // namespace kavrix::test
