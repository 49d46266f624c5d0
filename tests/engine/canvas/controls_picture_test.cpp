/*
 * Renders a focused input field and counts pixels of exact colours, so the selection and the caret
 * are checked as drawn. The test taps, types and selects through the simulated user. It then takes
 * one picture with the caret lit and another after it has blinked off.
 */
#include "engine/canvas/controls/input_field.h"
#include "interaction_test.h"
#include "support/screen_test.h"

namespace kavrix::test {
namespace {

using ControlsPictureTest = WithScreen<InteractionTest>;

TEST_F(ControlsPictureTest, AFocusedFieldShowsItsSelectionAndABlinkingCaret) {
    GameObject& object = Show(R"({"rect": {"sizeDelta": [240, 50]}, "components": [{"type": "Engine.Image"},
        {"type": "Engine.InputField", "textComponent": "@label", "selectionColor": [0, 1, 0, 0.5], "caretWidth": 4}],
        "children": [{"name": "label", "rect": {"sizeDelta": [220, 50], "pivot": [0, 0], "anchoredPosition": [-110, -25]},
            "components": [{"type": "Engine.Text", "fontSize": 30, "color": [0, 0, 1, 1], "alignment": "MiddleLeft"}]}]})");
    user.Tap(object);
    user.TypeText("勇者之劍");
    user.PressKey(KeyCode::LeftArrow, KeyCode::LeftShift);

    // The text begins at 50, so the last character spans 140 to 170.
    const Picture lit = Shoot("input-field");
    // The selection colour, green at half alpha, blends with the white behind it: 0.5 * 0 + 0.5 *
    // 1 = 0.5 in red and blue.
    const auto selected = IsColor({0.5f, 1, 0.5f, 1});
    EXPECT_GT(lit.Count(selected, PixelRect{140, 65, 30, 50}), 200);
    EXPECT_EQ(lit.Count(selected, PixelRect{0, 0, 139, 180}), 0);
    // Two columns by 20 rows inside the 4 pixel caret that starts at 140, so all 40 are blue while
    // it is lit.
    EXPECT_EQ(lit.Count(IsColor(Color::blue()), PixelRect{141, 80, 2, 20}), 40);

    RunSeconds(0.7f);
    EXPECT_LT(Shoot().Count(IsColor(Color::blue()), PixelRect{141, 80, 2, 20}), 40);
}

}  // namespace
}  // namespace kavrix::test
