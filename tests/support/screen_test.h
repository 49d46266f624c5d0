// For tests of real pixels: an offscreen OpenGL window for the running engine, and a fixture that has one.
//
//     const Picture picture = Shoot("nested-masks");
//     EXPECT_THAT(picture.At(10, 20), IsColor(Color::red()));
//
// With KAVRIX_SHOTS set to a folder, each named shot is also saved there as a PNG file, to be looked at.
#pragma once

#include "engine/base/bitmap.h"
#include "engine/window.h"
#include "support/engine_test.h"

namespace kavrix {
inline void PrintTo(const Color32& color, std::ostream* out) { *out << color.ToString(); }
}  // namespace kavrix

namespace kavrix::test {

// Each channel within `tolerance` of 255.
testing::Matcher<Color32> IsColor(Color expected, int tolerance = 3);

// Pixels count from the bottom left corner.
class Picture : public Bitmap {
public:
    explicit Picture(Bitmap bitmap) : Bitmap(std::move(bitmap)) {}

    // The screen as the last frame left it. A name saves it, if shots are wanted.
    static Picture OfScreen(std::string_view name = {});

    // Within `area`, or the whole picture.
    int Count(const testing::Matcher<Color32>& matcher, std::optional<PixelRect> area = std::nullopt) const;
    void Save(const std::filesystem::path& file) const;
};

// `Base` is EngineTest or a fixture derived from it.
template <class Base = EngineTest>
class WithScreen : public Base {
protected:
    explicit WithScreen(int width = 320, int height = 180) { OpenScreen(width, height); }

    // Replaces the window.
    void OpenScreen(int width, int height) {
        window.reset();
        window.emplace(WindowOptions{.width = width, .height = height, .offscreen = true});
    }

    // Runs a frame and answers its picture.
    Picture Shoot(std::string_view name = {}) {
        this->RunFrames();
        return Picture::OfScreen(name);
    }

    std::optional<Window> window;
};

using ScreenTest = WithScreen<>;

}  // namespace kavrix::test
