/*
 * Reads a packet's body from a single position, which each read moves on, so fields must be read
 * in the order in which they were written. Construction consumes the two bytes of the type, and
 * ResetReadPos returns to just behind them. The reads defined here add length checks, padding,
 * zero terminators and text decoding to the plain stream, and Describe offers them to scripts
 * under several names. GetBuffer hands out a second view on the same body and position.
 */
#include "net/flash_response.h"

#include <limits>
#include <stdexcept>

#include "engine/base/encoding.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"
#include "net/spare_memory.h"

namespace kavrix {

namespace {

// A length often comes from the server, and must not make us allocate whatever it says.
constexpr std::size_t kLongestPaddedRead = 1 << 20;

// Scripts set this through RunField, and ReadC_String looks it up on each call, so a change
// affects the next read.
struct ResponseSettings {
    std::string charsetMultiByte = "utf-8";
};

std::size_t Checked(int value, const char* meaning, std::size_t most = std::numeric_limits<int>::max()) {
    // The sign is tested before the cast, which would turn -1 into the largest size_t. With the
    // default limit only negative values are refused.
    if (value < 0 || static_cast<std::size_t>(value) > most) {
        throw std::out_of_range(Format("the {0} {1} is out of range", meaning, value));
    }
    return static_cast<std::size_t>(value);
}

// Without a zero this is the whole view. Nothing is copied, so the result lasts no longer than the
// bytes behind it.
ByteView BeforeZero(ByteView bytes) { return {bytes.begin(), std::ranges::find(bytes, 0)}; }

}  // namespace

// A ResponseStream shares ownership of its response, so the body is not given away while such a
// stream exists.
FlashResponseBase::~FlashResponseBase() { SpareBodies::Give(std::move(_buffer.content())); }

std::shared_ptr<ResponseStream> FlashResponseBase::GetBuffer() {
    return std::make_shared<ResponseStream>(SharedFrom(*this));
}

void FlashResponseBase::Reset() {
    _prt = 0;
    _buffer = {};
}

int FlashResponseBase::ReadByte() {
    const ByteView byte = _buffer.Read(1);
    // A byte widens to 0 to 255, so 0xFF reads as 255 and cannot be mistaken for the -1 at the
    // end.
    return byte.empty() ? -1 : byte[0];
}

Bytes FlashResponseBase::ReadByteArray(int length) {
    // The limit is 1 MiB or the body's length, whichever is larger. The result has the full length
    // at once: asking for 4 with only 07 08 left gives 07 08 00 00.
    Bytes bytes(Checked(length, "length", std::max(kLongestPaddedRead, _buffer.length())));
    std::ranges::copy(_buffer.Read(bytes.size()), bytes.begin());
    return bytes;
}

std::string FlashResponseBase::ReadUTFBytes(int length) { return DecodeUtf8(ReadByteArray(length)); }

std::string FlashResponseBase::ReadUTFBytesCheckZero(int length) {
    const Bytes bytes = ReadByteArray(length);
    // The + 1 keeps the zero, and min covers a text without one: 41 00 42 is cut to two bytes, 41
    // 42 stays at two. The position has moved by the full length either way.
    return DecodeUtf8(ByteView(bytes).first(std::min(BeforeZero(bytes).size() + 1, bytes.size())));
}

std::string FlashResponseBase::ReadMultiByte(int length, std::string_view encoding) {
    // Works on a view without padding, so a large length allocates nothing by itself and a short
    // body just gives a shorter text. Bytes behind the zero are skipped, not left for the next
    // read.
    return DecodeText(BeforeZero(_buffer.Read(Checked(length, "length"))), encoding);
}

std::string FlashResponseBase::ReadC_String(int length) {
    // A length of zero or less reads nothing, whereas ReadMultiByte throws for a negative one.
    return length > 0 ? ReadMultiByte(length, PerRun<ResponseSettings>().charsetMultiByte) : "";
}

void FlashResponseBase::Describe(Type<FlashResponseBase>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Static("New",
                [](Bytes body, int size) {
                    // May only shorten the body: a size above its length throws. The trim comes
                    // before construction, so the type is read from the trimmed body.
                    body.resize(Checked(size, "size", body.size()));
                    return std::make_shared<FlashResponseBase>(std::move(body));
                })
        .RunField("charsetMultiByte", &ResponseSettings::charsetMultiByte)
        .Property("prt", &FlashResponseBase::prt)
        .Property("BufferLength", &FlashResponseBase::BufferLength)
        .Method("GetPrtType", &FlashResponseBase::prt)
        .Method("GetBuffer", &FlashResponseBase::GetBuffer)
        .Method("ResetReadPos", &FlashResponseBase::ResetReadPos)
        .Method("Reset", &FlashResponseBase::Reset)
        .Method("Dump", [](const FlashResponseBase&) {})  // scripts call it; it shows nothing
        .Method("ReadByte", &FlashResponseBase::ReadByte)
        .Method("ReadUnsignedByte", &FlashResponseBase::ReadByte)
        .Method("ReadByteArray", &FlashResponseBase::ReadByteArray)
        .Method("ReadShort", &FlashResponseBase::ReadShort)
        .Method("ReadUnsignedShort", &FlashResponseBase::ReadUnsignedShort)
        .Method("ReadInt", &FlashResponseBase::ReadInt)
        .Method("ReadUint", &FlashResponseBase::ReadUint)
        .Method("ReadDouble", &FlashResponseBase::ReadDouble)
        .Method("ReadUTF", &FlashResponseBase::ReadUTF)
        .Method("ReadUTFBytes", &FlashResponseBase::ReadUTFBytes)
        .Method("ReadUTFBytesCheckZero", &FlashResponseBase::ReadUTFBytesCheckZero)
        .Method("ReadMultiByte", &FlashResponseBase::ReadMultiByte)
        // By the names of the server's field types.
        .Method("ReadC_BYTE", &FlashResponseBase::ReadByte)
        .Method("ReadC_Char", &FlashResponseBase::ReadByte)
        .Method("ReadC_WORD", &FlashResponseBase::ReadUnsignedShort)
        .Method("ReadC_StringLen", &FlashResponseBase::ReadUnsignedShort)
        .Method("ReadC_Int", &FlashResponseBase::ReadInt)
        .Method("ReadC_DWORD", &FlashResponseBase::ReadUint)
        .Method("ReadC_LONGLONG", &FlashResponseBase::ReadC_LONGLONG)
        .Method("ReadC_DWORDLONG", &FlashResponseBase::ReadC_DWORDLONG)
        .Method("ReadC_String", &FlashResponseBase::ReadC_String);
}

// This moves the response's next read as well. Position 0 is the type; the first field is at 2.
void ResponseStream::SetPosition(int position) { _response->_buffer.SetPosition(Checked(position, "position")); }

void ResponseStream::Describe(Type<ResponseStream>& type) {
    type.Extends<Object>()
        .Property("Length", &ResponseStream::Length)
        .Property("Position", &ResponseStream::Position, &ResponseStream::SetPosition)
        .Method("ReadByte", &ResponseStream::ReadByte)
        .Method("ToArray", &ResponseStream::ToArray);
}

}  // namespace kavrix
