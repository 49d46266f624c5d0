#include "tour/tour.h"

#include "engine/canvas/events/simulated_user.h"
#include "engine/device/input.h"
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
    player.Perform(SimulatedUser::Tap(OnScreen(kInTheYard)));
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
    player.Perform(SimulatedUser::Tap(OnScreen(kByTheGate)));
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
};

}  // namespace

std::span<const Stop> Stops() { return kStops; }

}  // namespace kavrix::tour
