// GameTest with a canvas that takes touches, and short ways to give it layouts and sprites.
#pragma once

#include "engine/canvas/canvas.h"
#include "support/game/content_test.h"
#include "support/user.h"

namespace kavrix {
class Image;
}

namespace kavrix::test {

class WidgetTest : public ContentTest {
protected:
    WidgetTest();

    // An object at the middle of the canvas, from the insides of its two JSON arrays. It may refer to resources.
    GameObject& Place(std::string_view components, std::string_view children = {});
    GameObject& PlaceLayout(const std::string& json);

    // The resource "sheet.png" with sprites of these names, each 8 x 4 pixels, and the atlas "Sheet" of them.
    static void AddSheet(const std::vector<std::string>& names);
    static std::string BlankPng();
    // The name of the sprite on the object's image; "-" for none.
    static std::string Shown(const GameObject& object);

    Canvas& canvas;
    User user{[this] { RunFrames(); }};

private:
    int _layouts = 0;
};

}  // namespace kavrix::test
