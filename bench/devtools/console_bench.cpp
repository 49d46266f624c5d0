#include "devtools/console/debug_console.h"
#include "support/bench.h"
#include "support/game/sample_site.h"
#include "support/sample_login.h"
#include "tour/player.h"

namespace kavrix {
namespace {

// The console is always there in the Develop mode; closed, it must cost the frame next to nothing.
const bench::Case kClosedConsole("devtools/console", [](bench::Report& report) {
    test::SampleSite site;
    tour::Player player(site.clientOptions());
    bench::StartToLogin(player, true);
    const Handle<DebugConsole> console = DebugConsole::Instance();
    if (!console || console->isOpen()) return report.Fail("closed console", "the sample has no closed console");

    const auto frames = [&] {
        for (int i = 0; i < 300; ++i) player.Step();
    };
    report.Ratio("sample frame with the console closed", 1.02, frames, frames,
                 {.rounds = 61,
                  .beforeOurs = [&] { console->SetEnabled(true); },
                  .beforeReference = [&] { console->SetEnabled(false); }});
    console->SetEnabled(true);
});

}  // namespace
}  // namespace kavrix
