#include <ctime>

#include "support/bench.h"
#include "support/game/sample_site.h"
#include "support/sample_login.h"
#include "tour/player.h"

namespace kavrix {
namespace {

constexpr int kMeadowFrames = 100;

// The drawing of the pictures happens on threads of the graphics driver; this is the frame loop's own share.
double MainThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void LoginToMeadow(tour::Player& player) {
    player.Tap("WndForm_Announcement/Close");
    player.Tap("WndForm_LoginGame/Login");
    player.Tap("WndForm_CreateChar/Career2");
    player.Type("WndForm_CreateChar/Name", "Bench");
    player.Tap("WndForm_CreateChar/Create");
    player.WaitUntil("the traveller on the meadow", [&] { return static_cast<bool>(player.Find("Player/Model")); });
}

// The road from the login to the meadow, and the meadow's frames with the hero, the villagers and the windows of the
// game. Pictures are drawn, so on a machine that draws in software these are figures to profile, not to compare.
const bench::Case kInGame("app/in-game", [](bench::Report& report) {
    test::SampleSite site;
    {
        tour::Player first(site.clientOptions());
        bench::StartToLogin(first, true);
        first.End();
    }
    ClientOptions drawn = site.clientOptions();
    drawn.display = ClientDisplay::Offscreen;
    tour::Player player(drawn);
    bench::StartToLogin(player, false);
    double before = bench::ProcessorSeconds();
    LoginToMeadow(player);
    report.Figure("warm login to the meadow, processor time", bench::ProcessorSeconds() - before, {}, "s");

    player.Wait(1);
    before = bench::ProcessorSeconds();
    const double mainBefore = MainThreadSeconds();
    for (int i = 0; i < kMeadowFrames; ++i) player.Step();
    const double perFrame = 1000.0 / kMeadowFrames;
    report.Figure("frame in the meadow, processor time", (bench::ProcessorSeconds() - before) * perFrame, {}, "ms");
    report.Figure("frame in the meadow, on the main thread", (MainThreadSeconds() - mainBefore) * perFrame, {}, "ms");
    player.End();
});

}  // namespace
}  // namespace kavrix
