// The immediate-mode GUI, for developers' panels. A behaviour's OnGUI says each frame what is on the screen, and learns
// from the same calls what the user did; calling these anywhere else throws.
//
//     Gui::Window(1, _rect, "Login", [&] {
//         Gui::Row([&] { Gui::Label("Name"), Gui::TextField(_name); });
//         if (Gui::Button("Send", {.height = 60})) Send(_name);
//     });
//
// Sizes are pixels, and places count from the top left corner. Controls line up in a column unless they are in a Row;
// outside every container that column is the screen. They are told apart by their order within their container.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/canvas/text_anchor.h"
#include "engine/device/key_code.h"

namespace kavrix {

class Texture;

struct GuiSkin {
    int fontSize = 16;
    float scrollbarSize = 14;
    Color textColor = {0.91f, 0.92f, 0.95f, 1};
    float scale = 1;  // multiplies the font size, the scroll bars and every width, height and space
};

// Of one control or container. What is left out comes from its content, the layout and the skin.
struct GuiOptions {
    std::optional<Vector2> at;  // a place in the enclosing window, area or scroll view, outside the layout
    std::optional<float> width;
    std::optional<float> height;
    std::optional<int> fontSize;
    std::optional<Color> color;  // of the text, or the tint of an image
    std::optional<TextAnchor> alignment;
    std::string_view name;  // of a text field or area, for Focus
};

class Gui {
public:
    using Body = std::function<void()>;

    // Wraps in a column, or at its width.
    static void Label(std::string_view text, const GuiOptions& options = {});
    // A label on a plate.
    static void Box(std::string_view text, const GuiOptions& options = {});
    // On a plate, keeping its proportions. Null shows the plate alone.
    static void Image(const std::shared_ptr<Texture>& texture, const GuiOptions& options = {});

    // These five answer true in the frame in which the user pressed or changed them.
    static bool Button(std::string_view text, const GuiOptions& options = {});
    static bool Toggle(std::string_view text, bool& on, const GuiOptions& options = {});
    // A button that stays lit while `selected`.
    static bool Tab(std::string_view text, bool selected, const GuiOptions& options = {});
    static bool TextField(std::string& text, const GuiOptions& options = {});
    static bool PasswordField(std::string& text, const GuiOptions& options = {});
    // Lines that can be selected and copied, but not changed.
    static void TextArea(std::string_view text, const GuiOptions& options = {});

    static void Row(const Body& body, const GuiOptions& options = {});
    static void Column(const Body& body, const GuiOptions& options = {});
    static void Space(float pixels);
    // Takes an equal share of the room that is left in its row or column, as scroll views and text fields do.
    static void FlexibleSpace();

    // Scrolls by its bars, the wheel and dragging. The caller may move `position`, also beyond the end.
    static void ScrollView(Vector2& position, const Body& body, const GuiOptions& options = {});
    // A column that fills `rect` of the screen, on a plate.
    static void Area(const Rect& rect, const Body& body);
    // The user drags it by its title bar, which moves `rect`.
    static void Window(int id, Rect& rect, std::string_view title, const Body& body);
    static void BringWindowToFront(int id);

    static const GuiSkin& skin();
    static void WithSkin(const GuiSkin& skin, const Body& body);

    // The text field or area of that name takes the keyboard when it is next drawn.
    static void Focus(std::string_view name, bool selectAll = false);
    // The name of the one that had the keyboard as this frame began, or "".
    static const std::string& focusedName();
    // Whether the key went down, or repeated, in this frame.
    static bool KeyPressed(KeyCode key);
};

}  // namespace kavrix
