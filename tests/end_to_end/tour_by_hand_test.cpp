#include <gtest/gtest.h>

#include "support/game/sample_site.h"
#include "tour/tour.h"

namespace kavrix::test {
namespace {

using tour::Hand;

struct Person {
    const char* name;
    Hand hand;
    int width;
    int height;
};

// The finger's window is larger than the picture, which it shows scaled.
constexpr Person kPeople[] = {{"Mouse", Hand::Mouse, 1280, 720}, {"FingerOnALargerWindow", Hand::Finger, 1600, 900}};

// The tour again, each tap of it as a person makes it: through the window's events, aimed at the control's label.
class TourByHand : public testing::TestWithParam<Person> {};

TEST_P(TourByHand, ReachesItsEndWithEveryTapOnTheLabel) {
    SampleSite site;
    ClientOptions options = site.clientOptions();
    options.display = ClientDisplay::Offscreen;
    options.width = GetParam().width;
    options.height = GetParam().height;
    tour::Player player(options, GetParam().hand);
    player.ForbidErrors();
    for (const tour::Stop& stop : tour::Stops()) {
        try {
            stop.reach(player);
            player.Step();
        } catch (const std::exception& error) {
            player.PrintLog();
            FAIL() << "on the way to " << stop.name << ": " << error.what();
        }
    }
    player.End();
}

INSTANTIATE_TEST_SUITE_P(People, TourByHand, testing::ValuesIn(kPeople),
                         [](const auto& person) { return person.param.name; });

}  // namespace
}  // namespace kavrix::test
