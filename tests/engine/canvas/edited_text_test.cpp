/*
 * Tests the text model behind an input field without a canvas: which characters the typing rules
 * accept, how typing replaces a selection, and where word and line steps land.
 */
#include "engine/canvas/controls/edited_text.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"

namespace kavrix::test {
namespace {

TEST(EditedTextTest, TheRulesDecideWhatIsAccepted) {
    using enum CharacterValidation;
    // Integer takes a minus only at the front, and Name fixes case and spacing. With the limit of
    // 3 the emoji is refused although it would be the third code point, so it costs more than one,
    // and the "a" after it is not taken either.
    const struct {
        TypingRules rules;
        const char* typed;
        const char* accepted;
    } cases[] = {
        {{None}, "a\r\nb\t", "ab"},        {{None, 0, true}, "a\r\nb", "a\nb"},
        {{None, 3}, "勇者😀a", "勇者"},     {{Integer}, "-1a-2.5", "-125"},
        {{Decimal}, "1.2.3", "1.23"},      {{Alphanumeric}, "a_1 勇", "a1"},
        {{Name}, " aNN  lee2", "Ann Lee"}, {{EmailAddress}, "a..b@c@d e", "a.b@cde"},
    };
    for (const auto& [rules, typed, accepted] : cases) {
        EditedText text;
        text.Insert(ToUtf32(typed), rules);
        EXPECT_EQ(ToUtf8(text.text()), accepted);
    }
}

TEST(EditedTextTest, TypingReplacesTheSelectionUnlessItIsRefused) {
    const TypingRules rules{CharacterValidation::Integer, 4};
    EditedText text;
    text.Assign(U"1234", rules);
    text.Select(3, 1);
    // A refused character must not delete the selection it would have replaced.
    text.Insert(U"x", rules);
    EXPECT_EQ(text.selectedText(), U"23");
    // Replacing two of four characters leaves room for two, so 7 and 8 go in, 9 is dropped and the
    // caret ends at 1 + 2 = 3.
    text.Insert(U"789", rules);
    EXPECT_EQ(text.text(), U"1784");
    EXPECT_EQ(text.caret(), 3);
}

TEST(EditedTextTest, StepsByWordsAndLines) {
    EditedText text;
    text.Assign(U"one\ntwo  three", {.multiLine = true});
    // Offset 5 is inside "two", which starts at 4 after the newline. The step forward passes both
    // spaces to 9, and the line ends at 14.
    text.MoveCaret(5, false);
    EXPECT_EQ(text.WordStep(-1), 4);
    EXPECT_EQ(text.WordStep(1), 9);
    EXPECT_EQ(text.LineEdge(-1), 4);
    EXPECT_EQ(text.LineEdge(1), 14);
}

}  // namespace
}  // namespace kavrix::test
