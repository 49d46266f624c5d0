// One packet from the game server, read field by field. It owns its body, so a script may keep it. Reading past the
// end is no error: a single byte is then -1, and all other missing bytes are zero.
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/object.h"
#include "net/byte_stream.h"

namespace kavrix {

class ResponseStream;

class FlashResponseBase : public Object {
public:
    FlashResponseBase() = default;
    explicit FlashResponseBase(Bytes body) : _buffer(std::move(body)), _prt(_buffer.Read<std::uint16_t>()) {}
    FlashResponseBase(const FlashResponseBase&) = default;
    FlashResponseBase(FlashResponseBase&&) = default;
    FlashResponseBase& operator=(const FlashResponseBase&) = default;
    FlashResponseBase& operator=(FlashResponseBase&&) = default;
    // Its body's memory serves a later packet.
    ~FlashResponseBase() override;

    // The protocol type: the body's first two bytes.
    std::uint16_t prt() const { return _prt; }
    std::uint32_t BufferLength() const { return static_cast<std::uint32_t>(_buffer.length()); }
    std::shared_ptr<ResponseStream> GetBuffer();

    void ResetReadPos() { _buffer.SetPosition(sizeof _prt); }
    void Reset();

    int ReadByte();
    int ReadShort() { return _buffer.Read<std::int16_t>(); }
    int ReadUnsignedShort() { return _buffer.Read<std::uint16_t>(); }
    int ReadInt() { return _buffer.Read<std::int32_t>(); }
    std::uint32_t ReadUint() { return _buffer.Read<std::uint32_t>(); }
    std::int64_t ReadC_LONGLONG() { return _buffer.Read<std::int64_t>(); }
    std::uint64_t ReadC_DWORDLONG() { return _buffer.Read<std::uint64_t>(); }
    double ReadDouble() { return _buffer.Read<double>(); }

    // These throw for a negative length, and the first three for one that no packet could have.
    Bytes ReadByteArray(int length);
    std::string ReadUTFBytes(int length);
    // The text ends with its first zero byte, which is part of it.
    std::string ReadUTFBytesCheckZero(int length);
    // The text ends before its first zero byte.
    std::string ReadMultiByte(int length, std::string_view encoding);

    std::string ReadUTF() { return ReadUTFBytes(ReadUnsignedShort()); }
    // In the encoding that the scripts have set as `charsetMultiByte`.
    std::string ReadC_String(int length);

    static void Describe(Type<FlashResponseBase>& type);

private:
    friend class ResponseStream;

    ByteStream _buffer;
    std::uint16_t _prt = 0;
};

// A response's body as a read-only stream. It shares the response's position.
class ResponseStream : public Object {
public:
    explicit ResponseStream(std::shared_ptr<FlashResponseBase> response) : _response(std::move(response)) {}

    int Length() const { return static_cast<int>(_response->BufferLength()); }
    int Position() const { return static_cast<int>(_response->_buffer.position()); }
    void SetPosition(int position);
    int ReadByte() { return _response->ReadByte(); }
    const Bytes& ToArray() const { return _response->_buffer.content(); }

    static void Describe(Type<ResponseStream>& type);

private:
    std::shared_ptr<FlashResponseBase> _response;
};

}  // namespace kavrix
