/*
 * Pins the exact output of the text helpers, from prefix tests and escaping to Base64, XXTEA and
 * keyed tokens. Most checks compare one input with one result. The language test restarts the
 * engine because the choice is kept for a whole run, and tests of logged failures also collect the
 * errors they cause.
 */
#include "core/text/base64_kit.h"
#include "core/text/qu_hash.h"
#include "core/text/simple_md5.h"
#include "core/text/string_helpers.h"
#include "core/text/string_localize.h"
#include "core/text/vq_string.h"
#include "core/text/xxtea.h"
#include "core/util/vq_utils.h"
#include "engine/base/hash.h"
#include "engine/device/system_language.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using TextHelpersTest = EngineTest;

TEST_F(TextHelpersTest, PrefixAndSuffixTestsWorkBothWays) {
    // The comparison covers the shorter string, whichever side it is on: ".lua" ends with "a", so
    // this holds.
    EXPECT_TRUE(VQString::CustomEndsWith("a", ".lua"));
    EXPECT_TRUE(VQString::CustomStartsWith("ab", "abc"));
    EXPECT_FALSE(VQString::CustomEndsWith("file.txt", ".lua"));
    EXPECT_FALSE(VQString::CustomStartsWith("abc", "abd"));
}

TEST_F(TextHelpersTest, LiteralsEscapeWhatTheirLanguageNeeds) {
    // The length is given because the text holds a NUL: seven single bytes and two for È in UTF-8
    // make 9.
    const std::string text("/'\"\\\n\x1F\0È", 9);
    EXPECT_EQ(StringHelpers::ToJsonString(text), R"(\/'\"\\\n\u001F\u0000È)");
    EXPECT_EQ(VqUtils::EncodeJsString(text + "😀"), R"("/\'\"\\\n\u001F\u0000\u00C8\uD83D\uDE00")");
    EXPECT_EQ(StringHelpers::FromJsonString(R"(a\nb\/)"), "anb/");
    EXPECT_EQ(VqUtils::ConvertHexStringToUnicode(R"(中\u00c8\uD83D\uDE00\n\uZZZZ\u12\)"), R"(中È😀\n\uZZZZ\u12\)");
}

TEST_F(TextHelpersTest, LanguageIsDecidedOnce) {
    using enum StringLocalize::ELang;
    EXPECT_EQ(StringLocalize::language(), Lang_Taiwan);
    // The first read fixed the language, so this has no effect until a restart, after which the
    // flag must be set before the next read.
    StringLocalize::SetIsTraditional(false);
    EXPECT_EQ(StringLocalize::language(), Lang_Taiwan);
    RestartEngine();
    StringLocalize::SetIsTraditional(false);
    EXPECT_EQ(StringLocalize::language(), Lang_China);
    RestartEngine();
    DeviceLocale::Current().language = SystemLanguage::ChineseTraditional;
    EXPECT_EQ(StringLocalize::language(), Lang_English);
}

TEST_F(TextHelpersTest, Md5ReadsTextAsAscii) {
    EXPECT_EQ(SimpleMd5::Convert(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The character is three bytes in UTF-8 but counts as one question mark.
    EXPECT_EQ(SimpleMd5::Convert("a中"), SimpleMd5::Convert("a?"));
}

TEST_F(TextHelpersTest, Base64FormsDifferInDigitsAndPadding) {
    // These bits split into the digits 62, 63 and 60. The first two are where the alphabets
    // differ: "+/" against "-_".
    const Bytes bytes{0xFB, 0xFF};
    EXPECT_EQ(Base64Kit::encode(bytes), "+/8=");
    EXPECT_EQ(Base64Kit::trimmed_encode(bytes), "-_8");
    EXPECT_EQ(Base64Kit::trimmed_decode("-_8 \n"), bytes);
    EXPECT_EQ(Base64Kit::decode("+/\r\n8="), bytes);
    EXPECT_THROW(Base64Kit::urlsafe_decode("-_8"), std::invalid_argument);
    // Five digits need three padding signs to reach a multiple of four, which no valid text has,
    // so the result is empty and the error is logged.
    EXPECT_EQ(Base64Kit::trimmed_decode("abcd-"), std::nullopt);
    ExpectError("UrlEncoded = abcd-, base64EncodedText = abcd+===");
}

TEST_F(TextHelpersTest, XxteaMatchesItsPublishedExample) {
    const Bytes cipher = Xxtea::Encrypt("Hello World! 你好，中国！", "1234567890");
    EXPECT_EQ(ToBase64(cipher), "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
    EXPECT_EQ(Xxtea::Decrypt(cipher, "1234567890"), "Hello World! 你好，中国！");
}

TEST_F(TextHelpersTest, TokenIsRejectedByTheCheckThatItFails) {
    const auto tokenOf = [](std::string_view fields) { return Base64Kit::trimmed_encode(AsBytes(fields)); };
    const std::string token = QuHash::encrypt("一,二", "key");
    const std::string fields(AsText(*Base64Kit::trimmed_decode(token)));
    EXPECT_EQ(QuHash::decrypt(token, "key"), "一,二");
    // A field added at the end gives NG1, a wrong key NG2 and a digit put before the first field
    // NG3. A letter there throws instead, as that field is read as a number.
    EXPECT_EQ(QuHash::decrypt(tokenOf(fields + ",6"), "key"), "");
    EXPECT_EQ(QuHash::decrypt(token, "other"), "");
    EXPECT_EQ(QuHash::decrypt(tokenOf("1" + fields), "key"), "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("NG1", "NG2", "NG3"));
    EXPECT_THROW(QuHash::decrypt(tokenOf("x" + fields), "key"), std::invalid_argument);
}

}  // namespace
}  // namespace kavrix::test
