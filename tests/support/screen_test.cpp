/*
 * Reads the screen back into a bitmap and checks its pixels with a matcher that allows each
 * channel a small difference.
 */
#include "support/screen_test.h"

#include "engine/base/files.h"
#include "engine/render/render_loop.h"

namespace kavrix::test {
namespace {

struct ColorMatcher {
    using is_gtest_matcher = void;

    bool MatchAndExplain(Color32 actual, std::ostream*) const {
        // The limit itself still matches: with a tolerance of 3, 252 passes for 255 and 251 does
        // not. One channel too far off fails the whole colour.
        const auto near = [this](int a, int b) { return std::abs(a - b) <= tolerance; };
        return near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
               near(actual.a, expected.a);
    }
    void DescribeTo(std::ostream* out) const { *out << "is about " << expected.ToString(); }
    void DescribeNegationTo(std::ostream* out) const { *out << "is far from " << expected.ToString(); }

    Color32 expected;
    int tolerance;
};

}  // namespace

testing::Matcher<Color32> IsColor(Color expected, int tolerance) {
    return ColorMatcher{ToColor32(expected), tolerance};
}

Picture Picture::OfScreen(std::string_view name) {
    Picture picture(ScreenCapture::ReadScreen());
    const char* folder = std::getenv("KAVRIX_SHOTS");
    // Needs both the folder and a name, so unnamed shots are not saved.
    if (folder && !name.empty()) picture.Save(std::filesystem::path(folder) / (std::string(name) + ".png"));
    return picture;
}

int Picture::Count(const testing::Matcher<Color32>& matcher, std::optional<PixelRect> area) const {
    // A given area is not clipped, so it must lie inside the picture. With x = 2 and width = 3,
    // columns 2, 3 and 4 are counted.
    const PixelRect within = area.value_or(PixelRect{0, 0, width(), height()});
    int count = 0;
    for (int y = within.y; y < within.y + within.height; ++y) {
        for (int x = within.x; x < within.x + within.width; ++x) count += matcher.Matches(At(x, y));
    }
    return count;
}

void Picture::Save(const std::filesystem::path& file) const { WriteFileAtomically(file, EncodePng()); }

}  // namespace kavrix::test
