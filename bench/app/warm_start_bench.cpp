#include "support/bench.h"
#include "support/game/sample_site.h"
#include "support/sample_login.h"
#include "tour/player.h"

namespace kavrix {
namespace {

// Without pictures: on a machine that draws in software they would be all that is measured.
const bench::Case kWarmStart("app/warm start", [](bench::Report& report) {
    test::SampleSite site;
    const auto startToLogin = [&](bool mustDownload) {
        tour::Player player(site.clientOptions());
        bench::StartToLogin(player, mustDownload);
    };
    startToLogin(true);

    const double before = bench::ProcessorSeconds();
    const double growth = bench::PeakGrowthMegabytes([&] { startToLogin(false); });
    report.Figure("warm start to the login, processor time", bench::ProcessorSeconds() - before, {}, "s");
    report.Figure("warm start to the login, peak memory added", growth, {}, "MB");
});

}  // namespace
}  // namespace kavrix
