/*
 * Builds a request as bytes in one stream. writeString puts only an index among the fields and
 * keeps the text aside; getPacketData later appends the texts as a table and fills in their count.
 * The count's byte has a fixed place, so writeCommand must come before any field, and all fields
 * must be written before getPacketData. After reset the same object can build another request, in
 * the same order.
 */
#include "net/flash_request.h"

#include <stdexcept>

#include "engine/base/encoding.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"

namespace kavrix {

namespace {

// A reservation, not a limit.
constexpr std::size_t kInitialCapacity = 1024;
// The most that writeUTF's 16-bit count can express.
constexpr std::size_t kLargestCount = 65535;
// Right behind the command, which takes bytes 0 and 1.
constexpr std::uint32_t kStringCountPosition = 2;

// Drops every span from a '<' to the next '>', whatever it says; an unclosed '<' stays.
std::string WithoutAngleTags(std::string_view text) {
    std::string plain;
    while (true) {
        // Without a '<', open is npos and the search for '>' fails too, so the rest is appended
        // and the loop ends. "a>b<i>c" gives "a>bc", and "1 < 2" stays whole.
        const std::size_t open = text.find('<');
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) return plain.append(text);
        plain.append(text.substr(0, open));
        text.remove_prefix(close + 1);
    }
}

}  // namespace

FlashRequestBase::FlashRequestBase() { _writer.content().reserve(kInitialCapacity); }

void FlashRequestBase::writeUTF(std::string_view text) {
    // Tested before anything is written. Unchecked, a size of 65536 would be narrowed to a count
    // of 0, with all the bytes still behind it.
    if (text.size() > kLargestCount) {
        throw std::length_error(Format("a string field holds at most {0} bytes, not {1}", kLargestCount, text.size()));
    }
    writeShort(static_cast<int>(text.size()));
    writeUTFBytes(text);
}

// Writes neither a count nor a terminator, so the reader must learn the length in some other way.
void FlashRequestBase::writeMultiByte(std::string_view text, std::string_view encoding) {
    _writer.Write(EncodeText(text, encoding));
}

template <class Number>
void FlashRequestBase::WriteAt(std::uint32_t position, int value) {
    // Tested before the position moves. Positions up to 65535 pass even when the request is
    // shorter.
    if (position > std::max(_writer.length(), kLargestCount)) {
        throw std::out_of_range(Format("position {0} lies beyond the end of any request", position));
    }
    // With 10 bytes written, setShort(2, 7) changes bytes 2 and 3, and the next field still goes
    // to position 10.
    const std::size_t resume = _writer.position();
    _writer.SetPosition(position);
    _writer.WriteNumber<Number>(static_cast<Number>(value));
    _writer.SetPosition(resume);
}

// The header's inline setShort and setByte call this template, whose body is only here; another
// width needs its own line.
template void FlashRequestBase::WriteAt<std::uint8_t>(std::uint32_t, int);
template void FlashRequestBase::WriteAt<std::uint16_t>(std::uint32_t, int);

void FlashRequestBase::Describe(Type<FlashRequestBase>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Method("reset", &FlashRequestBase::reset)
        .Method("getPosition", &FlashRequestBase::getPosition)
        .Method("getSendBytesArray",
                [](FlashRequestBase& request, int& length) {
                    length = static_cast<int>(request._writer.length());
                    return request._writer.content();
                })
        .Method("writeByte", &FlashRequestBase::writeByte)
        .Method("writeShort", &FlashRequestBase::writeShort)
        .Method("writeInt", &FlashRequestBase::writeInt)
        .Method("writeFloat", &FlashRequestBase::writeFloat)
        .Method("writeDword", &FlashRequestBase::writeDword)
        .Method("writeDouble", &FlashRequestBase::writeDouble)
        .Method("writeUTF", &FlashRequestBase::writeUTF)
        .Method("writeUTFBytes", &FlashRequestBase::writeUTFBytes)
        .Method("writeMultiByte", &FlashRequestBase::writeMultiByte)
        .Method("setShort", &FlashRequestBase::setShort);
}

FlashRequestWithStr::FlashRequestWithStr(std::uint32_t command) {
    if (command != kNoCommand) writeCommand(command);
}

// Bytes, strings and flag must go together: old strings would shift the new indexes, and a flag
// left true would keep getPacketData from appending the table.
void FlashRequestWithStr::reset() {
    FlashRequestBase::reset();
    _strings.clear();
    _bRefactorString = false;
}

void FlashRequestWithStr::writeCommand(std::uint32_t command) {
    writeShort(static_cast<int>(command));
    // Holds the place of the string count until getPacketData knows it.
    writeByte(0);
}

void FlashRequestWithStr::writeString(std::optional<std::string_view> text) {
    if (_strings.size() == MAX_STRING_NUM) {
        throw std::length_error(Format("a request holds at most {0} strings", MAX_STRING_NUM));
    }
    // The index is the table's size before the text is added, so the first string gets 0 and the
    // tenth 9. A null text still takes an entry, as an empty string.
    writeDword(static_cast<std::uint32_t>(_strings.size()));
    _strings.emplace_back(text.value_or(""));
}

void FlashRequestWithStr::writeStringSerial(std::optional<std::string_view> text) {
    writeUTF(WithoutAngleTags(text.value_or("")));
}

FlashRequestWithStr& FlashRequestWithStr::getPacketData() {
    // Later calls change nothing, so a string added after the first call never reaches the table.
    if (std::exchange(_bRefactorString, true)) return *this;
    // A string too long for its slot also makes the request too long to be sent.
    for (const std::string& text : _strings) writeShort(static_cast<int>(text.size() + 1));
    // Command 5 with the one string "ab" ends up as 05 00, 01, 00 00 00 00, 03 00, 61 62 00:
    // command, count, index, size with its zero, text.
    for (const std::string& text : _strings) {
        writeUTFBytes(text);
        writeByte(0);
    }
    setByte(kStringCountPosition, static_cast<int>(_strings.size()));
    return *this;
}

void FlashRequestWithStr::Describe(Type<FlashRequestWithStr>& type) {
    type.Extends<FlashRequestBase>()
        .Constructor<>()
        .Constructor<std::uint32_t>()
        .Constant("stringCharset", stringCharset)
        .Method("writeCommand", &FlashRequestWithStr::writeCommand)
        .Method("writeString", &FlashRequestWithStr::writeString)
        .Method("writeStringSerial", &FlashRequestWithStr::writeStringSerial)
        .Method("getNumBytesUTF8", &FlashRequestWithStr::getNumBytesUTF8)
        .Method("getNumBytesMultiByte", &FlashRequestWithStr::getNumBytesMultiByte)
        .Method("getPacketData", &FlashRequestWithStr::getPacketData);
}

}  // namespace kavrix
