#include "tour/tour.h"

#include "devtools/console/debug_console.h"
#include "engine/canvas/events/simulated_user.h"

namespace kavrix::tour {
namespace {

// Long enough for a window to fade in.
constexpr double kSettle = 0.3;

void Title(Player& player) { player.WaitFor("WndForm_LunchGame/TouchStart"); }

void DownloadQuestion(Player& player) {
    player.Tap("WndForm_LunchGame/Start");
    player.WaitFor("DownloadCheck");
}

void Download(Player& player) {
    player.Tap("DownloadCheck/Confirm");
    player.Tap("WndForm_LoadingScreen/Next");
    player.WaitFor("Quiz/Question");
}

void Announcements(Player& player) {
    player.WaitForText("歡迎來到星境物語");
    player.WaitUntilGone("WndForm_LoadingScreen/Bar");
    player.Wait(kSettle);
}

void Servers(Player& player) {
    player.Tap("WndForm_Announcement/Tab2");
    player.WaitForText("三個提示");
    player.Tap("WndForm_Announcement/Close");
    player.Tap("WndForm_LoginGame/Server");
    player.WaitFor("WndForm_ServerList/Server3");
    player.Wait(kSettle);
}

void Login(Player& player) {
    player.Tap("WndForm_ServerList/Server2");
    player.WaitUntilGone("WndForm_ServerList");
}

void CreateCharacter(Player& player) {
    player.Tap("WndForm_LoginGame/Login");
    player.Tap("WndForm_CreateChar/Career2");
    player.Type("WndForm_CreateChar/Name", "星野露娜");
    player.Wait(kSettle);
}

void InGame(Player& player) {
    player.Tap("WndForm_CreateChar/Create");
    player.Type("WndForm_ChatRoom/Input", "大家好，我是新來的法師！");
    player.Tap("WndForm_ChatRoom/Send");
    player.WaitForText("星野露娜：大家好");
    player.Wait(kSettle);
}

// As a person types: the field takes the keyboard back a moment after each line.
void TypeLine(Player& player, const std::string& line) {
    player.Perform(SimulatedUser::TypeText(line));
    player.PressKey(KeyCode::Return);
    player.Wait(kSettle);
}

bool ConsoleShows(std::string_view text) {
    const auto console = DebugConsole::Instance();
    return console && std::ranges::any_of(console->messages(), [&](const auto& message) {
               return message.MessageText().find(text) != std::string::npos;
           });
}

// The developer's console over the game: a GM command answered by the server, a command of the scripts, one of the
// console's own, and the completion of what is being typed.
void Console(Player& player) {
    player.PressKey(KeyCode::BackQuote);
    player.Wait(kSettle);
    DebugConsoleBaseBehaviour::SetStopLog(false);  // as its "log on" button does
    TypeLine(player, "gm_level 12");
    TypeLine(player, "gm_who");
    TypeLine(player, "luaheap");
    TypeLine(player, "memsize");
    player.WaitUntil("the server's answer to gm_who", [] { return ConsoleShows("[GM] In the game: "); });
    player.Perform(SimulatedUser::TypeText("gm_"));
    player.Wait(kSettle);
}

// The account SDK's demo, which the console opens over the game; the console is closed again.
void SdkDemo(Player& player) {
    for (int i = 0; i < 3; ++i) player.PressKey(KeyCode::Backspace);  // what the last stop left typed
    TypeLine(player, "sdkdemo");
    player.PressKey(KeyCode::BackQuote);
    player.WaitUntil("the SDK demo", [] { return !DebugConsole::IsOpen() && GameObject::Find("Demo"); });
    player.Wait(kSettle);
}

constexpr Stop kStops[] = {
    {"title", Title},
    {"download-question", DownloadQuestion},
    {"download", Download},
    {"announcements", Announcements},
    {"servers", Servers},
    {"login", Login},
    {"create-character", CreateCharacter},
    {"in-game", InGame},
    {"console", Console},
    {"sdk-demo", SdkDemo},
};

}  // namespace

std::span<const Stop> Stops() { return kStops; }

}  // namespace kavrix::tour
