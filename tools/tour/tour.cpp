#include "tour/tour.h"

#include "devtools/console/debug_console.h"
#include "devtools/tests/demo.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/format.h"
#include "engine/canvas/events/simulated_user.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"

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

// Deep in the yard, past its open gate and the well, so that the camera comes in after the traveller.
constexpr Vector3 kInTheYard{515, 4, 270};

// Where the player stands.
Vector3 Traveller(Player& player) {
    const auto traveller = player.Find("Player");
    return traveller ? traveller->transform().position() : Vector3{};
}

ScreenPoint OnScreen(Vector3 world) {
    const auto camera = GameObject::FindWithTag("MainCamera");
    return camera->GetComponent<Camera>()->WorldToScreenPoint(world).xy();
}

// The tiles as the path finders see them, and the path to the yard on them as the walk begins.
void MeadowTiles(Player& player) {
    player.WaitUntil("the traveller on the meadow", [&] { return static_cast<bool>(player.Find("Player/Model")); });
    player.PressKey(KeyCode::F2);
    player.TapAt(OnScreen(kInTheYard));
    player.Wait(0.5);
}

void MeadowWalked(Player& player) {
    player.PressKey(KeyCode::F2);
    player.WaitUntil("the traveller in the yard",
                     [&] { return (Traveller(player) - kInTheYard).xz().magnitude() < 8; });
    player.Wait(kSettle);
}

// The camera swings round and up, to look back over the well to the gate, and closes in.
void MeadowTurned(Player& player) {
    const ScreenPoint middle = OnScreen(Traveller(player) + Vector3{0, 10, 0});
    player.Perform(SimulatedUser::Drag(middle, Vector2{middle.position.x + 600, middle.position.y + 100}, 12));
    InputFeed::MouseMove(middle.position);
    InputFeed::Wheel({0, 2});
    player.Wait(kSettle);
}

// Out through the gate again, to the herbalist and the rider; caught halfway, in the run.
constexpr Vector3 kByTheGate{372, 4, 236};

void HeroRunning(Player& player) {
    player.TapAt(OnScreen(kByTheGate));
    player.WaitUntil("the hero on the way", [&] { return (Traveller(player) - kInTheYard).xz().magnitude() > 30; });
    player.Wait(0.2);
}

// The camera turns to the north, where the two villagers stand outside the wall.
void Villagers(Player& player) {
    player.WaitUntil("the hero by the gate", [&] { return (Traveller(player) - kByTheGate).xz().magnitude() < 8; });
    const ScreenPoint middle = OnScreen(Traveller(player) + Vector3{0, 10, 0});
    player.Perform(SimulatedUser::Drag(middle, Vector2{middle.position.x + 600, middle.position.y - 120}, 12));
    player.Wait(1);
}

// From the side, with the hero at rest.
void HeroIdle(Player& player) {
    const ScreenPoint middle = OnScreen(Traveller(player) + Vector3{0, 10, 0});
    player.Perform(SimulatedUser::Drag(middle, Vector2{middle.position.x - 200, middle.position.y}, 12));
    player.Wait(1.2);
}

// Just after the blow: the blade's trail, the sparks and the ring on the ground, the camera shaking.
void Skill(Player& player) {
    player.Tap("WndForm_Skill/Slash");
    player.Wait(0.5);
}

// The meadow's cut-scene, from the scroll at the top: the three people of the yard run up from the well in the wide
// shot, under the first line.
void Story(Player& player) {
    player.Tap("WndForm_MainUITop/Story");
    player.WaitFor("WndForm_Story/Line");
    player.Wait(1.6);
}

// The second shot, closer, as the herbalist speaks; the game's windows come back when the story has ended.
void StoryClose(Player& player) { player.Wait(2.1); }

// How far the camera stands from the traveller, which the wheel and a pinch on the world change.
float CameraDistance(Player& player) {
    const auto camera = GameObject::FindWithTag("MainCamera");
    return Vector3::Distance(camera->transform().position(), Traveller(player));
}

// The wheel over the bag's record, or a pinch on it, is the record's: the camera behind the bag stays where it is.
void ZoomOverTheRecord(Player& player) {
    const ScreenPoint record(player.WaitFor("WndForm_Bag/List"));
    const float before = CameraDistance(player);
    player.hand() == Hand::Finger ? player.Pinch(record, 200) : player.Scroll(record, -2);
    player.Wait(kSettle);
    if (std::abs(CameraDistance(player) - before) > 0.5f) {
        throw std::runtime_error(
            Format("the camera moved from {0:0.#} to {1:0.#} behind the bag", before, CameraDistance(player)));
    }
}

// Flicks to the second page and back, looks down the record, and drinks a potion, which then cools down.
void Bag(Player& player) {
    player.Tap("WndForm_MainUITop/Bag");
    player.WaitFor("WndForm_Bag/Slot60");
    player.Drag("WndForm_Bag/Pages", {-300, 0});
    player.Wait(1);
    player.Tap("WndForm_Bag/Slot22");
    player.Tap("WndForm_Bag/Prev");
    player.Wait(1);
    player.Drag("WndForm_Bag/List", {0, 260});
    player.Tap("WndForm_Bag/Slot1");
    player.Tap("WndForm_Bag/Slot1");
    player.Wait(1.5);
    ZoomOverTheRecord(player);
}

// As a person types: the field takes the keyboard back a moment after each line.
void TypeLine(Player& player, const std::string& line) {
    player.TypeText(line);
    player.PressKey(KeyCode::Return);
    player.Wait(kSettle);
}

// A line in the console, which opens for it and closes after it.
void ConsoleLine(Player& player, const std::string& line) {
    player.PressKey(KeyCode::BackQuote);
    player.Wait(kSettle);
    TypeLine(player, line);
    player.PressKey(KeyCode::BackQuote);
}

bool ConsoleShows(std::string_view text) {
    const auto console = DebugConsole::Instance();
    return console && std::ranges::any_of(console->messages(), [&](const auto& message) {
               return message.MessageText().find(text) != std::string::npos;
           });
}

// Throws unless the hero stands where it stood.
void ExpectStill(Player& player, Vector3 stood, const std::string& after) {
    player.Wait(0.5);
    const float moved = (Traveller(player) - stood).magnitude();
    if (moved > 0.1f) throw std::runtime_error(Format("the hero walked {0:0.#} after {1}", moved, after));
}

// The console's window, from the bottom left corner of the screen.
ScreenPoint OnConsole(Vector2 share) {
    const Rect window = DebugConsole::Instance()->windowRect();
    return Vector2{window.x + share.x * window.width, Screen::height() - window.y - share.y * window.height};
}

// A person clicks about the open console: its tabs, its log, the wheel there, and its buttons, the last of which gives
// the keyboard back to its line. Nothing of it reaches the world behind, and no script fails.
void ClickInTheConsole(Player& player) {
    const Vector3 stood = Traveller(player);
    player.TapGuiButton("Watched Vars");
    player.TapGuiButton("Log");
    const ScreenPoint log = OnConsole({0.5f, 0.4f});
    player.TapAt(log);
    const float before = CameraDistance(player);
    player.Scroll(log, 2);
    if (std::abs(CameraDistance(player) - before) > 0.5f) throw std::runtime_error("the wheel in the console zoomed");
    player.TapGuiButton("log on");
    ExpectStill(player, stood, "clicks in the console");
}

std::string ConsoleLine() { return DebugConsole::Instance()->inputString(); }

void ExpectConsoleLine(const std::string& line) {
    if (ConsoleLine() != line) throw std::runtime_error("the console's line reads \"" + ConsoleLine() + "\"");
}

// A picked completion and a line from the history leave the caret at the end, where typing goes on.
void CompleteAndRecall(Player& player) {
    player.TypeText("gm_");
    player.TapGuiButton("gm_level");
    player.Wait(kSettle);
    player.TypeText(" 12");
    ExpectConsoleLine("gm_level 12");
    player.PressKey(KeyCode::Return);
    player.Wait(kSettle);
    player.TapGuiButton("UP");
    player.Wait(kSettle);
    player.TypeText("3");
    ExpectConsoleLine("gm_level 123");
    player.PressKey(KeyCode::Backspace);
    player.PressKey(KeyCode::Return);  // the same level again
    player.Wait(kSettle);
}

// The developer's console over the game: a GM command answered by the server, a command of the scripts, one of the
// console's own, and the completion of what is being typed.
void Console(Player& player) {
    player.PressKey(KeyCode::Escape);  // the bag, which the last stop left open
    player.Wait(kSettle);
    player.PressKey(KeyCode::BackQuote);
    player.Wait(kSettle);
    ClickInTheConsole(player);  // among the clicks, "log on"
    TypeLine(player, "gm_level 12");
    TypeLine(player, "gm_who");
    TypeLine(player, "luaheap");
    TypeLine(player, "memsize");
    player.WaitUntil("the server's answer to gm_who", [] { return ConsoleShows("[GM] In the game: "); });
    CompleteAndRecall(player);
    player.TypeText("gm_");
    player.Wait(kSettle);
}

// The demo's one-click account, whose answer and the player's infos after it fill the demo's header.
void OneClickAccount(Player& player) {
    player.TapGuiButton("體驗帳號立即玩(產生密碼)");
    player.WaitUntil("the player's infos in the demo's header", [] {
        const Demo::Shared& shown = Demo::shared();
        return !shown._playerId.empty() && !shown._platform.empty();
    });
}

// The demo's panel takes the taps on it: the tab that is shown, over the meadow.
void TapTheDemo(Player& player) {
    const Vector3 stood = Traveller(player);
    player.TapGuiButton("Orvo");
    ExpectStill(player, stood, "a tap on the SDK demo");
}

// The account SDK's demo, which the console opens over the game; the console is closed again.
void SdkDemo(Player& player) {
    for (int i = 0; i < 3; ++i) player.PressKey(KeyCode::Backspace);  // what the last stop left typed
    TypeLine(player, "sdkdemo");
    player.PressKey(KeyCode::BackQuote);
    player.WaitUntil("the SDK demo", [] { return !DebugConsole::IsOpen() && GameObject::Find("Demo"); });
    OneClickAccount(player);
    player.Wait(kSettle);
    TapTheDemo(player);
}

// The warnings of the map's unloading and loading open the console, whose log the console's stop switched on.
void CloseTheConsole(Player& player) {
    if (DebugConsole::IsOpen()) player.PressKey(KeyCode::BackQuote);
    player.WaitUntil("the console closed", [] { return !DebugConsole::IsOpen(); });
}

// The demo closed by the same line, and the game, which has the account's answers back: logged out, which unloads the
// meadow, and in again by one click, to the traveller on the meadow.
void LoginAgain(Player& player) {
    ConsoleLine(player, "sdkdemo");
    player.WaitUntilGone("Demo");
    player.Tap("WndForm_MainUITop/Logout");
    player.Tap("WndForm_CheckWnd/Yes");
    player.WaitUntil("the meadow unloaded", [] { return !SceneManager::GetSceneByName("Meadow"); });
    player.Wait(kSettle);
    CloseTheConsole(player);
    player.Tap("WndForm_LoginGame/Login");
    player.WaitUntil("the game again", [&] {
        if (player.Sees("無法連線到伺服器")) throw std::runtime_error("the login failed after the SDK demo");
        return player.Sees("歡迎 星野露娜");
    });
    player.WaitUntilGone("WndForm_LoadingScreen/Bar");
    player.WaitFor("Player/Model");
    CloseTheConsole(player);
    player.Wait(kSettle);
}

// The skill editor, which the console opens over the game, with the tree of the first presentation picked.
void SkillEditor(Player& player) {
    ConsoleLine(player, "pedit");
    player.WaitFor("WndForm_PerformanceEditor");
    player.Tap("WndForm_PerformanceEditor/top/btnFile");
    player.Tap("WndForm_PerformanceEditor/dropDownList/row0");
    player.WaitForText("1001");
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
    {"meadow-tiles", MeadowTiles},
    {"meadow-walked", MeadowWalked},
    {"meadow-turned", MeadowTurned},
    {"hero-running", HeroRunning},
    {"villagers", Villagers},
    {"hero-idle", HeroIdle},
    {"skill", Skill},
    {"story", Story},
    {"story-close", StoryClose},
    {"bag", Bag},
    {"console", Console},
    {"sdk-demo", SdkDemo},
    {"login-again", LoginAgain},
    {"skill-editor", SkillEditor},
};

}  // namespace

std::span<const Stop> Stops() { return kStops; }

}  // namespace kavrix::tour
