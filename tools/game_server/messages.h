// The server's view of a message: it reads requests and writes responses. Like the rest of the server's wire code it
// shares nothing with the client's, so that a fault in one shows against the other.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"

namespace kavrix::server {

// A client broke the protocol. It costs that client its connection.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One request at the front of a packet body. Requests carry no length, so a handler must read every field of its
// command, in order, and only then ask for strings: their table lies behind the last field.
class Request {
public:
    explicit Request(ByteView bytes);

    std::uint16_t command() const { return _command; }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Number(1)); }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Number(2)); }
    std::uint32_t Dword() { return static_cast<std::uint32_t>(Number(4)); }
    std::int32_t Int() { return static_cast<std::int32_t>(Number(4)); }
    float Float() { return std::bit_cast<float>(Dword()); }
    double Double() { return std::bit_cast<double>(Number(8)); }
    // A field of writeUTF or writeStringSerial.
    std::string Utf() { return std::string(AsText(Take(Word()))); }
    ByteView Take(std::size_t size);

    // The text of a writeString field, which was read as a Dword().
    const std::string& String(std::uint32_t index);

    // Ends the request and answers the bytes that follow it.
    ByteView Finish();

private:
    std::uint64_t Number(std::size_t size);

    ByteView _rest;
    std::uint16_t _command;
    std::uint8_t _stringCount;
    std::vector<std::string> _strings;
    bool _finished = false;
};

// The body of one packet to a client: `Response(Protocol::PRT_CHAT).Dword(sender).Utf(text)`.
class Response {
public:
    explicit Response(std::uint32_t type) { Word(type); }

    Response& Byte(std::uint32_t value) { return Number(value, 1); }
    Response& Word(std::uint32_t value) { return Number(value, 2); }
    Response& Dword(std::uint32_t value) { return Number(value, 4); }
    Response& Int(std::int32_t value) { return Dword(static_cast<std::uint32_t>(value)); }
    Response& Qword(std::uint64_t value) { return Number(value, 8); }
    Response& Double(double value) { return Qword(std::bit_cast<std::uint64_t>(value)); }
    // For ReadUTF, or ReadC_StringLen followed by ReadC_String.
    Response& Utf(std::string_view text);
    Response& Append(ByteView bytes);

    const Bytes& body() const { return _body; }

private:
    Response& Number(std::uint64_t value, std::size_t size);

    Bytes _body;
};

}  // namespace kavrix::server
