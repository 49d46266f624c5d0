/*
 * Drives an input field with taps, keys, typed text and input method compositions, and compares
 * the field's text with what its label shows. The two differ on purpose for passwords,
 * compositions and text too long for the label. The fixture records each finished edit in `ended`,
 * so tests can tell that an edit ended once and with which text. A last test sends the characters
 * through the SDL event queue of a real window.
 */
#include "engine/canvas/controls/input_field.h"

#include <SDL.h>

#include "engine/canvas/text.h"
#include "engine/device/clipboard.h"
#include "engine/device/input.h"
#include "interaction_test.h"
#include "support/screen_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

class InputFieldTest : public InteractionTest {
protected:
    InputFieldTest() {
        field.onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    }
    // The engine outlives `ended`, and ends the edit as it goes.
    void TearDown() override {
        // Looks the field up again because a test may have destroyed it, which would leave `field`
        // dangling. Passing true also finds a field that a test has hidden.
        if (const auto live = FindObjectOfType<InputField>(true)) live->onEndEdit.RemoveAllListeners();
    }
    void Control(KeyCode key) { user.PressKey(key, KeyCode::LeftControl); }

    // At font size 20 the 201 pixel label holds ten full-width characters, with one pixel to
    // spare. The scrolling and dragging tests count on this.
    GameObject& object = Show(R"({"rect": {"sizeDelta": [220, 60]}, "components": [{"type": "Engine.Image"},
        {"type": "Engine.InputField", "textComponent": "@label", "placeholder": "@hint"}], "children": [
        {"name": "hint", "components": [{"type": "Engine.Text", "text": "name"}]},
        {"name": "label", "rect": {"sizeDelta": [201, 60]}, "components": [{"type": "Engine.Text", "fontSize": 20}]}]})");
    InputField& field = Part<InputField>(object);
    Text& label = Part<Text>(object, "label");
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TakesTextFromATapUntilReturn) {
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    // Nothing has focus yet, so this text must not appear in any later change.
    user.TypeText("lost");
    user.Tap(field);
    EXPECT_TRUE(Input::textInputWanted());

    user.TypeText("<b>勇者");
    user.PressKey(KeyCode::LeftArrow);
    user.PressKey(KeyCode::Backspace);
    // Typed tags are shown as they are: after the backspace, "<b>" and one more character make
    // four, where markup would have left one.
    EXPECT_EQ(label.layout().characters().size(), 4u);
    EXPECT_FALSE(field.placeholder->enabled());

    user.PressKey(KeyCode::Return);
    user.TypeText("lost");
    EXPECT_THAT(changes, ElementsAre("<b>勇者", "<b>者"));
    EXPECT_THAT(ended, ElementsAre("<b>者"));
    EXPECT_FALSE(Input::textInputWanted());
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndThenLetsGoOfTheSelection) {
    field.SetText("old");
    field.ActivateInputField();
    user.TypeText("new");
    EXPECT_EQ(field.text(), "new");
    // Escape brings back the text from before the edit, reports that as the result and clears the
    // selection.
    user.PressKey(KeyCode::Escape);
    EXPECT_THAT(ended, ElementsAre("old"));
    EXPECT_FALSE(EventSystem::current()->currentSelectedGameObject());
}

TEST_F(InputFieldTest, EditingEndsOnceWithATapElsewhereOrWhenHidden) {
    user.Tap(field);
    user.Tap({5, 5});
    field.ActivateInputField();
    object.SetActive(false);
    RunFrames();
    // One end for the tap elsewhere and one for the hiding; a third would mean that an edit was
    // reported twice.
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_FALSE(EventSystem::current()->currentSelectedGameObject());
}

TEST_F(InputFieldTest, ADraggedSelectionIsCutAndPastedWithinTheLimit) {
    field.SetText("一二三四");
    field.SetCharacterLimit(5);
    const Vector2 start = kMiddle - Vector2{100, 0};
    // The text starts at about 540, so a drag from 20 to 60 pixels into it covers the second and
    // third characters.
    user.Drag(start + Vector2{20, 0}, start + Vector2{60, 0});
    Control(KeyCode::X);
    EXPECT_EQ(Clipboard::Current().text(), "二三");
    user.PressKey(KeyCode::End);
    Control(KeyCode::V);
    // Two characters were left after the cut, and the first paste makes four. Under the limit of
    // 5, the second paste adds only its first character.
    Control(KeyCode::V);
    EXPECT_EQ(field.text(), "一四二三二");
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
    field.contentType = InputField::ContentType::Password;
    user.Tap(field);
    user.TypeText("s3密");
    // Selecting and copying the whole password must leave the clipboard empty. The label shows one
    // star per character, not per byte.
    Control(KeyCode::A);
    Control(KeyCode::C);
    EXPECT_EQ(label.text(), "***");
    EXPECT_EQ(Clipboard::Current().text(), "");
}

TEST_F(InputFieldTest, ACompositionIsShownAndOwnsTheKeysUntilItIsCommitted) {
    user.Tap(field);
    user.TypeText("a");
    InputFeed::Composition("ㄩㄥˇ");
    // While a composition is open, these keys belong to the input method: Backspace must not
    // delete the "a", and Return must not end the edit. The committed text then replaces the
    // composition.
    user.PressKey(KeyCode::Backspace);
    user.PressKey(KeyCode::Return);
    EXPECT_EQ(label.text(), "aㄩㄥˇ");
    EXPECT_EQ(field.text(), "a");
    user.TypeText("勇");
    EXPECT_EQ(label.text(), "a勇");
}

TEST_F(InputFieldTest, ALongTextScrollsWithTheCaret) {
    user.Tap(field);
    user.TypeText("一二三四五六七八九十百千");
    // Of twelve characters the label shows the last ten, because the caret is at the end. Home
    // moves the caret to the start and the view with it.
    EXPECT_EQ(label.text(), "三四五六七八九十百千");
    user.PressKey(KeyCode::Home);
    EXPECT_EQ(label.text(), "一二三四五六七八九十");

    field.lineType = InputField::LineType::MultiLineNewline;
    field.SetText("1\n2\n3");
    // The caret is at the start, so two steps down lead to the line with "3", and Return puts an
    // empty line before it. Two lines fit, and the label scrolls down to the empty line and the
    // "3".
    user.PressKey(KeyCode::DownArrow);
    user.PressKey(KeyCode::DownArrow);
    user.PressKey(KeyCode::Return);
    EXPECT_EQ(field.text(), "1\n2\n\n3");
    EXPECT_EQ(label.text(), "\n3");
}

TEST_F(InputFieldTest, AListenerMayDestroyTheFieldInTheMiddleOfTyping) {
    field.onValueChanged.AddListener([this](const std::string&) { DestroyImmediate(object); });
    user.Tap(field);
    // The "a" is still waiting when "b" is typed, so the field is destroyed with input left to
    // handle. The edit ends with "a", and "b" goes nowhere.
    InputFeed::Text("a");
    user.TypeText("b");
    EXPECT_THAT(ended, ElementsAre("a"));
}

// The field behind a window, which reports what is typed as its events come.
using InputFieldInAWindow = WithScreen<InputFieldTest>;

// A quick typist's characters, several in one frame, then an input method's phrase in one event, as the window's queue
// holds them.
TEST_F(InputFieldInAWindow, EveryTypedCharacterLandsInOrderWithinTheLimit) {
    // The four characters and the phrase of four make eight, so the limit cuts the phrase and not
    // the order.
    field.SetCharacterLimit(7);
    user.Tap(field);
    for (const char* typed : {"星", "野", "露", "娜", "勇者之心"}) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // string_view::copy writes no terminator. The event starts out zeroed and the last byte is
        // left alone, so the text stays terminated.
        std::string_view(typed).copy(event.text.text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }
    RunFrames();
    EXPECT_EQ(field.text(), "星野露娜勇者之");
    EXPECT_EQ(label.text(), "星野露娜勇者之");
}

}  // namespace
}  // namespace kavrix::test
