#include <gmock/gmock.h>

#include "net/crypt.h"
#include "net/net_packet.h"
#include "net/packet_buffer.h"
#include "support/engine_test.h"
#include "wire_vectors.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using Packets = EngineTest;

TEST_F(Packets, AreBuiltWithAKeyThatRollsOn) {
    Crypt2 cipher;
    cipher.setKey(kKey);
    EXPECT_EQ(NetPacket::Build(kRequest, &cipher), kRequestSentFirst);
    EXPECT_EQ(NetPacket::Build(kRequest, &cipher), kRequestSentSecond);

    EXPECT_EQ(NetPacket::Build(kResponse, nullptr), (Bytes{0x3F, 0x5A, 0x06, 0x03, 0x05, 0x00, 0x2A}));
    Crypt2 keyless;
    EXPECT_EQ(NetPacket::Build(kResponse, &keyless), (Bytes{0x3F, 0x5A, 0x06, 0x02, 0x05, 0x00, 0x2A}));
}

TEST_F(Packets, AreParsedWithAKeyThatStandsStillAndOnlyWhenFlagged) {
    Crypt1 cipher;
    cipher.setKey(kKey);
    EXPECT_EQ(NetPacket(kResponsePacket, &cipher).GetData(), kResponse);
    EXPECT_EQ(NetPacket(Joined({kResponsePacket, {1, 2}}), &cipher).GetData(), kResponse);
    EXPECT_EQ(NetPacket(kKeyPacket, &cipher).GetData(), Joined({{3, 0, 0, 0}, kKey}));
    EXPECT_EQ(NetPacket(ByteView(kResponsePacket).first(6), &cipher).GetReadErrorCode(), NetPacket::kIncomplete);
}

TEST_F(Packets, WithAnImpossibleLengthOrAWrongCheckByteAreInvalid) {
    const std::pair<Bytes, std::string> cases[] = {
        {{0x3C, 0x5A, 0, 0, 0}, "[Packet Error]: Packet size(0)"},
        {{0xC1, 0xA5, 0, 0, 0}, "[Packet Error]: Packet size(65533)"},
        {{0x3D, 0x5A, 0x08, 0, 0x10}, "[Packet Error]: 16 != 9, Packet check error."},
    };
    for (const auto& [bytes, error] : cases) {
        NetPacket packet(bytes, nullptr);
        EXPECT_EQ(packet.GetReadErrorCode(), -2);
        EXPECT_EQ(std::move(packet).GetData(), std::nullopt);
        EXPECT_THAT(TakeErrors(), ElementsAre(error));
    }
}

TEST_F(Packets, QueueReusesOnlyItsFixedBuffers) {
    PacketBuffer queue(true);
    for (const std::size_t size : {1024, 1, 1, 1, 1, 1, 1025}) queue.Put(queue.GetFreeBuffer(size), size);
    EXPECT_EQ(queue.GetLen(), 1024u);
    queue.ClearAllPacketInQueue();
    for (int i = 0; i < 7; ++i) queue.GetFreeBuffer(1);
    EXPECT_THAT(Logged(), ElementsAre("Out of Buffer!", "Buffer too Big! 1025", "[FlashPacketBuffer Log]: clear()",
                                      "Out of Buffer!"));
}

}  // namespace
}  // namespace kavrix::test
