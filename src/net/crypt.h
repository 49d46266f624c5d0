// The body ciphers of a connection; the socket pump owns one for each direction. They obscure the traffic and are no
// protection: the key travels in plain.
#pragma once

#include <span>

#include "net/byte_stream.h"

namespace kavrix {

class ICrypt {
public:
    virtual ~ICrypt() = default;

    virtual void setKey(ByteView key) = 0;
    virtual void encrypt(std::span<std::uint8_t> data) = 0;
    virtual void decrypt(std::span<std::uint8_t> data) = 0;

    // The same over a stream's content, whatever its position. A range that passes the end is cut there.
    void setKey(ByteStream& buffer, std::size_t offset, std::size_t size) { setKey(Slice(buffer, offset, size)); }
    void encrypt(ByteStream& data, std::size_t len) { encrypt(Slice(data, 0, len)); }
    void decrypt(ByteStream& data, std::size_t len) { decrypt(Slice(data, 0, len)); }

private:
    static std::span<std::uint8_t> Slice(ByteStream& stream, std::size_t offset, std::size_t size);
};

// XORs with the key, which starts over at every call. Without a key it does nothing.
class Crypt1 : public ICrypt {
public:
    using ICrypt::decrypt;
    using ICrypt::encrypt;
    using ICrypt::setKey;

    // Overwrites from the start, so the tail of a longer, earlier key stays.
    void setKey(ByteView key) override;
    void encrypt(std::span<std::uint8_t> data) override;
    void decrypt(std::span<std::uint8_t> data) override { encrypt(data); }

protected:
    ByteStream _key;
};

// Rolls the key on after every call.
class Crypt2 : public Crypt1 {
public:
    using Crypt1::encrypt;

    void encrypt(std::span<std::uint8_t> data) override;

private:
    void advanceKey(std::size_t len);
};

}  // namespace kavrix
