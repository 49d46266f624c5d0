#include <gtest/gtest.h>

#include "support/game/sample_site.h"
#include "tour/tour.h"

namespace kavrix::test {
namespace {

using tour::Hand;

// The tour again, each tap of it as a person makes it: through the window's events, aimed at the control's label.
class TourByHand : public testing::TestWithParam<Hand> {};

TEST_P(TourByHand, ReachesItsEndWithEveryTapOnTheLabel) {
    SampleSite site;
    ClientOptions options = site.clientOptions();
    options.display = ClientDisplay::Offscreen;
    tour::Player player(options, GetParam());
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

INSTANTIATE_TEST_SUITE_P(Hands, TourByHand, testing::Values(Hand::Mouse, Hand::Finger),
                         [](const auto& hand) { return hand.param == Hand::Mouse ? "Mouse" : "Finger"; });

}  // namespace
}  // namespace kavrix::test
