/*
 * Converts text between UTF-8 and named encodings in both directions, and checks what happens to
 * characters, bytes and names that cannot be used.
 */
#include "engine/base/encoding.h"

#include <gtest/gtest.h>

namespace kavrix {
namespace {

TEST(Encoding, ConvertsBothWaysByName) {
    const std::pair<const char*, Bytes> cases[] = {
        {"utf-8", {'a', 0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}},
        {"Big5", {'a', 0xA4, 0xA4, 0xA4, 0xE5}},
        {"gb2312", {'a', 0xD6, 0xD0, 0xCE, 0xC4}},
        {"utf-16", {'a', 0, 0x2D, 0x4E, 0x87, 0x65}},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_EQ(EncodeText("a中文", name), bytes) << name;
        EXPECT_EQ(DecodeText(bytes, name), "a中文") << name;
    }
    const std::string longText(5000, 'x');
    EXPECT_EQ(DecodeText(EncodeText(longText, "utf-32"), "utf-32"), longText);
}

TEST(Encoding, ReplacesWhatCannotBeConverted) {
    // The four bytes of the emoji become one question mark, and so does the stray byte.
    EXPECT_EQ(EncodeText("a😀b\xFF", "big5"), ToBytes("a?b?"));
    EXPECT_EQ(DecodeText(Bytes{0xA4, 0xA4, 0xA4}, "big5"), "中\uFFFD");
    // A lead byte without its followers gives one replacement character, and the b after it is
    // kept.
    EXPECT_EQ(DecodeUtf8(Bytes{'a', 0xE4, 'b', 0x80, 0xE4}), "a\uFFFDb\uFFFD\uFFFD");
}

TEST(Encoding, RefusesUnknownNames) {
    // The empty name and a known name with a suffix are refused as well.
    for (const char* name : {"", "klingon", "big5//IGNORE"}) {
        EXPECT_THROW(EncodeText("a", name), std::invalid_argument) << name;
        EXPECT_THROW(DecodeText(Bytes{'a'}, name), std::invalid_argument) << name;
    }
}

}  // namespace
}  // namespace kavrix
