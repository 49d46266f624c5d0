#include "tour/tour.h"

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
    {"bag", Bag},
};

}  // namespace

std::span<const Stop> Stops() { return kStops; }

}  // namespace kavrix::tour
