/*
 * Drives the sample game through a tour::Player with taps, keys and typed text. The steps follow
 * the order of the screens, and waits stand where the game needs time to catch up.
 */
#include "support/game/sample_road.h"

#include "tour/tour.h"

namespace kavrix::test {
namespace {

// Long enough for the console to open or close, and for what it starts to appear.
constexpr double kSettle = 0.3;

}  // namespace

void EnterGameAsNewCharacter(tour::Player& player, const std::string& name) {
    player.Tap("WndForm_LunchGame/Start");
    player.Tap("DownloadCheck/Confirm");
    player.Tap("WndForm_Announcement/Close");
    player.Tap("WndForm_LoginGame/Login");
    player.Type("WndForm_CreateChar/Name", name);
    player.Tap("WndForm_CreateChar/Create");
    player.WaitForText("歡迎 " + name);
    player.WaitUntilGone("WndForm_LoadingScreen/Bar");
}

void PlayTourTo(tour::Player& player, std::string_view last) {
    for (const tour::Stop& stop : tour::Stops()) {
        stop.reach(player);
        player.Step();
        // Compared after the stop is played, so the last one is included; a name that matches none
        // plays the whole tour.
        if (stop.name == last) return;
    }
}

void ConsoleLine(tour::Player& player, const std::string& line) {
    player.PressKey(KeyCode::BackQuote);
    player.Wait(kSettle);
    player.TypeText(line);
    player.PressKey(KeyCode::Return);
    // The same key opens and closes the console.
    player.PressKey(KeyCode::BackQuote);
    player.Wait(kSettle);
}

void Say(tour::Player& player, const std::string& speaker, const std::string& line) {
    player.Type("WndForm_ChatRoom/Input", line);
    player.PressKey(KeyCode::Return);
    // The colon is the full-width one: "Ann" saying "hi" is awaited as "Ann：hi".
    player.WaitForText(speaker + "：" + line);
}

}  // namespace kavrix::test
