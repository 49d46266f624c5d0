/*
 * Runs the scripts' message classes from Lua and compares their bytes with ones worked out by
 * hand. The fixture's constructor defines short names and helpers as Lua globals, which the later
 * snippets use: requests are written step by step and shown as hex, responses are built from a
 * string of bytes and read back. The tests cover the layout of a request, writes that fail, reads
 * past the end, the text readers and the bit set.
 */
#include "support/game/game_test.h"

namespace kavrix::test {
namespace {

using testing::HasSubstr;

class Messages : public GameTest {
protected:
    // response() puts type 5 in front as two bytes, low byte first, and counts them in the length:
    // response("\42") holds 05 00 2A, length 3.
    Messages() {
        Lua(R"(
            Request, Response = Game.Core.KX9Net.FlashRequestWithStr, Game.Core.KX9Net.FlashResponseBase
            Bits = Game.Core.KX9Net.ServerBitArray
            function hex(bytes, length)
                local parts = {}
                for i = 0, (length or bytes.Length) - 1 do parts[i + 1] = ("%02X"):format(bytes[i]) end
                return table.concat(parts, " ")
            end
            function sent(request) return hex(request:getPacketData():getSendBytesArray()) end
            function response(body) return Response.New("\5\0" .. body, #body + 2) end
        )");
    }

    // The steps work on the global r, a fresh request of command 7, and may put another request in
    // its place.
    std::string Written(const std::string& steps) {
        return Lua("r = Request.New(7) " + steps + " return sent(r)").ToString();
    }
};

TEST_F(Messages, RequestsHaveTheirFieldsThenTheirStrings) {
    // A body is the command in two bytes, the number of strings, the fields, the strings' lengths,
    // then the strings. 'ab' leaves its number 0 among the fields and has length 3 with its
    // closing zero; nil is an empty string of length 1. writeByte keeps the low byte, so 0x1FF
    // gives FF. writeStringSerial drops whole tags but keeps a lone '<', so three characters are
    // left. setShort writes 258 as 02 01 over an earlier field, and the next byte still goes to
    // the end.
    const std::pair<const char*, const char*> cases[] = {
        {"r:writeInt(5)", "07 00 00 05 00 00 00"},
        {"r:writeByte(0x1FF) r:writeShort(-2) r:writeDword(0xFFFFFFFE)", "07 00 00 FF FE FF FE FF FF FF"},
        {"r:writeFloat(1) r:writeDouble(-2)", "07 00 00 00 00 80 3F 00 00 00 00 00 00 00 C0"},
        {"r:writeString('ab') r:writeString(nil) r:getPacketData()",
         "07 00 02 00 00 00 00 01 00 00 00 03 00 01 00 61 62 00 00"},
        {"r:writeStringSerial('<b>hi</b><') r:writeStringSerial('<br>')", "07 00 00 03 00 68 69 3C 00 00"},
        {"r:writeUTF('中') r:writeUTFBytes('a') r:writeMultiByte('中', 'big5')", "07 00 00 03 00 E4 B8 AD 61 A4 A4"},
        {"local at = r:getPosition() r:writeInt(0) r:setShort(at, 258) r:writeByte(9)", "07 00 00 02 01 00 00 09"},
        {"r:writeString('x') r:getPacketData() r:reset() r:writeCommand(8)", "08 00 00"},
        {"r = Request.New(0xFFFFFFFF) r:writeCommand(9)", "09 00 00"},
    };
    for (const auto& [steps, bytes] : cases) EXPECT_EQ(Written(steps), bytes) << steps;
}

TEST_F(Messages, AWriteThatCannotBeCarriedFailsAndChangesNothing) {
    // Ten strings are the most that a request takes, so another writeString must fail.
    const std::string tenStrings = "for i = 1, 10 do r:writeString('s') end ";
    const std::string expected = Written(tenStrings);
    // 65536 is one more than a two-byte length can hold.
    for (const char* write : {"r:writeString('s')", "r:writeUTF(('x'):rep(65536))", "r:setShort(2^31, 1)",
                              "r:writeStringSerial(('x'):rep(65536))", "r:writeMultiByte('x', 'none')"}) {
        EXPECT_EQ(Written(tenStrings + "assert(not pcall(function() " + write + " end))"), expected) << write;
    }
}

TEST_F(Messages, ResponsesAreReadInOrderAndPastTheirEnd) {
    // Past the end the byte readers give -1, while ReadInt and ReadByteArray take the missing
    // bytes as zero, so 2A alone reads as 42. ResetReadPos goes back to position 2, behind the
    // type. In the second response the readers use up the 29 bytes of 255 exactly (1 + 2 + 2 + 4 +
    // 4 + 8 + 8), and the last eight are the double 1.5.
    Lua(R"(
        local r = response("\42")
        assert(r.prt == 5 and r.BufferLength == 3 and r:ReadByte() == 42 and r:ReadC_Char() == -1 and r:ReadInt() == 0)
        r:ResetReadPos()
        assert(r:GetBuffer().Position == 2 and r:ReadInt() == 42)
        r:ResetReadPos()
        assert(hex(r:ReadByteArray(3)) == "2A 00 00")
        r:Reset()
        assert(r:GetPrtType() == 0 and r:ReadByte() == -1 and Response.New():ReadUTF() == "")

        r = response(("\255"):rep(29) .. "\0\0\0\0\0\0\248\63")
        assert(r:ReadC_Char() == 255 and r:ReadShort() == -1 and r:ReadC_WORD() == 65535)
        assert(r:ReadC_Int() == -1 and r:ReadC_DWORD() == 0xFFFFFFFF)
        assert(tostring(r:ReadC_LONGLONG()) == "-1LL" and tostring(r:ReadC_DWORDLONG()) == "18446744073709551615ULL")
        assert(r:ReadDouble() == 1.5)
    )");
    for (const char* call : {"response(''):ReadByteArray(-1)", "response(''):ReadUTFBytes(2^31 - 1)",
                             "Response.New('ab', 3)", "response(''):GetBuffer().Position = -1"}) {
        EXPECT_THAT(LuaError(call), HasSubstr("out of range")) << call;
    }
}

TEST_F(Messages, TextReadersDifferAtTheFirstZero) {
    // The first three readers each use up three bytes whatever they return: ReadMultiByte stops
    // before the zero, ReadUTFBytesCheckZero behind it, and ReadUTFBytes ignores it.
    // ReadC_String(4) likewise skips the 7 behind its zero, so the 9 comes next.
    Lua(R"(
        local r = response(("A\0B"):rep(3) .. "\2\0hi\164\164\0\7\9")
        assert(r:ReadMultiByte(3, "utf-8") == "A" and r:ReadUTFBytesCheckZero(3) == "A\0")
        assert(r:ReadUTFBytes(3) == "A\0B" and r:ReadC_String(0) == "" and r:ReadUTF() == "hi")
        Response.charsetMultiByte = "big5"
        assert(r:ReadC_String(4) == "中" and r:ReadByte() == 9 and r:ReadC_String(2^31 - 1) == "")
    )");
}

// Words have 32 bits, so bit 33 is bit 1 of word 1, whose value becomes 2. Negative indexes are
// ignored. Clearing the bit empties the set but keeps its two words.
TEST_F(Messages, BitSetsGrowAndCombineByWords) {
    // Later, b takes one whole word from six bytes and drops the two left over. XOR gives a result
    // as long as the longer set and leaves b as it was. SetData replaces the leading words and
    // keeps the rest: bits 0 and 31 from b and three from the 7 in word 2 make 5.
    Lua(R"(
        local a = Bits.New()
        a:SetRawDataNum(8) a:SetBit(-1, true) a:SetRawDataValue(-1, 1)
        assert(a:isEmpty() and a:GetRawDataNum() == 0 and a:GetFirstBitIndex() == -1 and not a:GetBit(-1))
        a:SetBit(33, true)
        assert(not a:isEmpty() and a:GetRawDataValue(1) == 2 and a:GetBitCount() == 1 and a:GetFirstBitIndex() == 33)
        a:SetBit(33, false)
        assert(a:isEmpty() and a:GetRawDataNum() == 2)

        a:SetBit(31, true) a:SetRawDataValue(2, 7)
        assert(a:GetBit(31) and a:GetRawDataValue(3) == 0)
        local b = Bits.New()
        b:SetData("\1\0\0\128\9\9")
        assert(hex(b:XOR(a):GetData()) == "01 00 00 00 00 00 00 00 07 00 00 00" and b:GetRawDataNum() == 1)
        a:SetData(b:GetData())
        assert(a:GetBitCount() == 5)
        assert(not pcall(a.SetRawDataValue, a, 2^31 - 1, 1))
        a:Clear()
        assert(a:isEmpty())
    )");
}

}  // namespace
}  // namespace kavrix::test
