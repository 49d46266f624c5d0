// Requests to the game server, built by the scripts field by field and shared with the agent until they are sent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "net/byte_stream.h"

namespace kavrix {

// A little-endian writer. A write that throws leaves the request as it was.
class FlashRequestBase : public Object {
public:
    FlashRequestBase();

    virtual void reset() { _writer.Clear(); }
    std::uint32_t getPosition() const { return static_cast<std::uint32_t>(_writer.position()); }
    ByteView getSendBytesArray() const { return _writer.content(); }

    void writeByte(int value) { _writer.WriteNumber<std::uint8_t>(static_cast<std::uint8_t>(value)); }
    void writeShort(int value) { _writer.WriteNumber<std::uint16_t>(static_cast<std::uint16_t>(value)); }
    void writeInt(int value) { _writer.WriteNumber<std::int32_t>(value); }
    void writeDword(std::uint32_t value) { _writer.WriteNumber<std::uint32_t>(value); }
    void writeFloat(float value) { _writer.WriteNumber<float>(value); }
    void writeDouble(double value) { _writer.WriteNumber<double>(value); }

    // A 16-bit count and the bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text) { _writer.Write(AsBytes(text)); }
    void writeMultiByte(std::string_view text, std::string_view encoding);

    // Writes elsewhere without moving the position.
    void setShort(std::uint32_t position, int value) { WriteAt<std::uint16_t>(position, value); }

    static void Describe(Type<FlashRequestBase>& type);

protected:
    void setByte(std::uint32_t position, int value) { WriteAt<std::uint8_t>(position, value); }

private:
    template <class Number>
    void WriteAt(std::uint32_t position, int value);

    ByteStream _writer;
};

// A command, a string count, the command's fields and, once final, the table of the strings: a 16-bit size for each,
// then each with a terminating zero.
class FlashRequestWithStr : public FlashRequestBase {
public:
    static constexpr std::size_t MAX_STRING_NUM = 10;
    static constexpr std::string_view stringCharset = "utf-8";
    static constexpr std::uint32_t kNoCommand = 0xFFFFFFFF;

    explicit FlashRequestWithStr(std::uint32_t command = kNoCommand);

    void reset() override;
    void writeCommand(std::uint32_t command);
    // Enters the text in the table and writes its index.
    void writeString(std::optional<std::string_view> text);
    // As writeUTF, without the text's markup tags.
    void writeStringSerial(std::optional<std::string_view> text);

    int getNumBytesUTF8(std::string_view text) const { return static_cast<int>(text.size()); }
    int getNumBytesMultiByte(std::string_view text) const { return getNumBytesUTF8(text); }

    // Appends the table, but only once: the first request is sent again on every reconnection.
    FlashRequestWithStr& getPacketData();

    static void Describe(Type<FlashRequestWithStr>& type);

private:
    std::vector<std::string> _strings;
    bool _bRefactorString = false;
};

}  // namespace kavrix
