/*
 * Checks text helpers that take UTF-8 but measure in UTF-16 units, the repair of damaged
 * encodings, and trimming, splitting and replacing.
 */
#include "engine/base/text.h"

#include <gmock/gmock.h>

namespace kavrix {
namespace {

using testing::ElementsAre;

TEST(Text, LengthsAndCutsCountUtf16Units) {
    // The units are 1 + 1 + 2 + 1 = 5, as the emoji needs a surrogate pair.
    const std::string text = "a中😀b";
    EXPECT_EQ(Utf16Length(text), 5);
    EXPECT_EQ(Utf16Substring(text, 1, 3), "中😀");
    EXPECT_EQ(Utf16Substring(text, 0, 3), "a中") << "a pair is never cut in two";
    EXPECT_EQ(Utf16Substring(text, 4), "b");
    EXPECT_EQ(Utf16Substring(text, 9, 2), "");
    EXPECT_EQ(ToUtf16(text), u"a中😀b");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
}

TEST(Text, DamagedTextIsReadByteByByte) {
    // Each byte that fits no valid sequence gives its own replacement mark: two for the broken
    // start before z, four after it.
    EXPECT_EQ(ToUtf32("\xE4\xB8z\xFF\xC0\x80\xF0"), U"\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, 'a'}), "\uFFFDa");
}

TEST(Text, IsTrimmedSplitAndReplaced) {
    EXPECT_EQ(Trim("\u3000 a b\r\n"), "a b");
    EXPECT_EQ(Trim("//", "/"), "");
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("::a::b", "::", EmptyParts::Skip), ElementsAre("a", "b"));
    // "\r\n" counts as one break, and the break at the end adds no empty line.
    EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    EXPECT_EQ(Join(Split(",a,", ','), "; "), "; a; ");
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

}  // namespace
}  // namespace kavrix
