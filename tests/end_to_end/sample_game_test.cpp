/*
 * Plays the sample game against a local host and server, from the start screen through the
 * download, the login and the creation of a character into the meadow. The fixture's steps build
 * on each other: Install() goes as far as the login, and EnterGame() adds the login and a new
 * character. The site and the options outlive a single run, so a second Start() finds what the
 * first one stored unless a test changes the data directory. Tests put faults on the host, stop
 * the server or publish changed scripts, and then check the windows, the log, the requests or the
 * screen's picture.
 */
#include <gmock/gmock.h>

#include <array>
#include <set>

#include "content/resources/download_bounds.h"
#include "content/resources/res_mgr.h"
#include "desktop/services/desktop_services.h"
#include "engine/animation/animation.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/web/reachability.h"
#include "engine/web/transfer.h"
#include "platform/sdk/orvo_function.h"
#include "presentation/characters/pools/npc_part_obj_data.h"
#include "support/game/sample_road.h"
#include "support/game/sample_site.h"
#include "support/resident_memory.h"
#include "support/screen_test.h"
#include "support/temp_directory.h"
#include "tour/player.h"
#include "ui/widgets/vq_scroll_rect_snap.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

constexpr const char* kErrorBox = "更新失敗";
constexpr const char* kFontBundle = "Android/customfont";

class SampleGame : public testing::Test {
protected:
    void TearDown() override {
        // There may be no player: a test can have reset it, or have failed before starting one.
        if (player && HasFailure()) player->PrintLog();
    }

    // Ends the run that is under way, starts another, and taps its title.
    void Start(const std::function<void(DesktopServices&)>& prepare = {}) {
        // The earlier client is closed before the requests are counted, so that none of its
        // requests is ascribed to the new run, and before another client opens the same data
        // directory.
        player.reset();
        _earlierRequests = site.host().requests().size();
        // The default is an empty function, which also removes what an earlier start had put here.
        options.beforeStart = prepare;
        player.emplace(options);
        player->Tap("WndForm_LunchGame/Start");
    }

    void AcceptDownload() { player->Tap("DownloadCheck/Confirm"); }
    void ReachLogin() { player->Tap("WndForm_Announcement/Close"); }

    // Expects something to download. A start that finds everything up to date shows no question to
    // confirm; for that, use Start() and ReachLogin().
    void Install() {
        Start();
        AcceptDownload();
        ReachLogin();
    }

    // Expects an account without a character. With one, the login leads straight to the greeting
    // and the creation window does not appear.
    void EnterGame() {
        Install();
        player->Tap("WndForm_LoginGame/Login");
        player->Type("WndForm_CreateChar/Name", "Alice");
        player->Tap("WndForm_CreateChar/Create");
        player->WaitForText("歡迎 Alice");
        // The map loads behind the loading screen, which takes the keys meanwhile.
        player->WaitUntilGone("WndForm_LoadingScreen/Bar");
    }

    void Say(const std::string& line) { test::Say(*player, "Alice", line); }

    // Stops a run in the middle of its download: the host holds the font bundle back, and the step
    // returns half a second after the request has arrived there. The fault stays in place, so a
    // test that goes on to a complete download has to lift it first.
    void StallInTheDownload(const std::function<void(DesktopServices&)>& prepare = {}) {
        site.host().SetFault(kFontBundle, Fault::Stall);
        Start(prepare);
        AcceptDownload();
        player->WaitUntil("the font's download", [&] { return site.host().RequestCount(kFontBundle) > 0; });
        player->Wait(0.5);
    }

    void ExpectQuit() {
        player->WaitUntil("the end of the run", [&] { return !player->client().running(); });
    }

    // The box must be up while the client still runs; the run ends with the confirmation, not with
    // the failure itself.
    void ExpectBoxThenQuit(const std::string& title) {
        player->WaitForText(title);
        EXPECT_TRUE(player->client().running());
        player->Tap("VersionCheck/Confirm");
        ExpectQuit();
    }

    // Those of the present run.
    std::vector<std::string> DownloadedBundles() {
        std::vector<std::string> bundles;
        // Kept in a variable because the span below only refers to the list and does not own it.
        const auto requests = site.host().requests();
        for (const std::string& request : std::span(requests).subspan(_earlierRequests)) {
            // "/Android/design?v" becomes "design". A path outside that folder keeps its leading
            // slash and is left out, as are the folder's "Android" and "FileSize.txt", which are
            // not counted as bundles.
            const std::string name(WithoutPrefix(Split(request, '?').front(), "/Android/"));
            if (!name.starts_with('/') && name != "Android" && name != "FileSize.txt") bundles.push_back(name);
        }
        return bundles;
    }

    // The order of these three matters: the options come from the site, and the player, destroyed
    // first, still has its host and server while it closes.
    SampleSite site;
    ClientOptions options = site.clientOptions();
    std::optional<tour::Player> player;

private:
    std::size_t _earlierRequests = 0;
};

TEST_F(SampleGame, SecondStartDownloadsNoBundleAndFindsTheCharacterAgain) {
    EnterGame();
    EXPECT_THAT(DownloadedBundles(), testing::IsSupersetOf({"unload", "customfont", "design", "sound"}));

    Start();
    // There is no download to accept this time, which is already part of what the test shows.
    ReachLogin();
    player->Tap("WndForm_LoginGame/Login");
    // The character is found on the server, so the creation window is skipped.
    player->WaitForText("歡迎 Alice");
    Say("<b>again</b>");
    EXPECT_THAT(DownloadedBundles(), IsEmpty());
    EXPECT_THAT(player->errors(), IsEmpty());
}

TEST_F(SampleGame, LogoutLeadsToTheLoginAndBackIn) {
    EnterGame();
    player->PressKey(KeyCode::Escape);
    player->Tap("WndForm_CheckWnd/Yes");
    player->Tap("WndForm_LoginGame/Login");
    Say("once more");
    EXPECT_THAT(player->errors(), IsEmpty());
}

// The objects of those clip players that play.
std::vector<std::string> Moving() {
    std::vector<std::string> moving;
    for (const auto& clips : FindObjectsOfType<Animation>()) {
        if (clips->isPlaying()) moving.push_back(clips->gameObject().name());
    }
    return moving;
}

// On a display taller than the login's picture, the bands above and below it show what the world's camera draws: the
// dark of the start scene before the game, the sky and the grass in it, and the dark again once the player has left,
// when the figures that the pools lent to the map stand still in them.
TEST_F(SampleGame, TheMeadowIsDrawnOnlyWhileThePlayerIsInTheGame) {
    // The display is set before Install(), as the options are read when the player is created.
    options.display = ClientDisplay::Offscreen;
    options.width = 1280, options.height = 1024;
    // Strips of the middle of both bands, clear of the buttons in the corners; pixels count from the bottom.
    const std::array<PixelRect, 2> bands = {PixelRect{320, 4, 640, 20}, PixelRect{320, 1000, 640, 20}};
    // The share of the strips' pixels that lie within 8 steps of the start scene's dark colour. 1
    // stands for all 2 * 640 * 20 = 25600 of them, 0 for none.
    const auto darkShare = [&](const std::string& when) {
        const Picture picture = Picture::OfScreen(when);
        const auto dark = IsColor(*Color::ParseHtml("#0B1024"), 8);
        int count = 0;
        for (const PixelRect& band : bands) count += picture.Count(dark, band);
        return static_cast<float>(count) / static_cast<float>(2 * bands[0].width * bands[0].height);
    };

    Install();
    player->WaitFor("WndForm_LoginGame/Login");
    player->Wait(0.5);
    // An exact comparison works here: when every pixel is dark, a number is divided by itself.
    EXPECT_EQ(darkShare("login-before"), 1);
    player->Tap("WndForm_LoginGame/Login");
    player->Type("WndForm_CreateChar/Name", "Alice");
    player->Tap("WndForm_CreateChar/Create");
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(Format("round {0}", round));
        // The first round has come in through the creation of the character above; the second has
        // one already and needs the login alone.
        if (round > 1) player->Tap("WndForm_LoginGame/Login");
        player->WaitFor("Player/Model");
        player->Wait(0.5);
        EXPECT_LT(darkShare(Format("game-{0}", round)), 0.01f) << "the meadow is not drawn in the game";
        EXPECT_THAT(Moving(), testing::Contains("Model")) << "the hero stands still";

        player->PressKey(KeyCode::Escape);
        player->Tap("WndForm_CheckWnd/Yes");
        player->WaitFor("WndForm_LoginGame/Login");
        player->Wait(0.5);
        EXPECT_EQ(darkShare(Format("login-after-{0}", round)), 1) << "the meadow is still drawn behind the login";
        EXPECT_THAT(Moving(), IsEmpty());
    }
    EXPECT_THAT(player->errors(), IsEmpty());
}

TEST_F(SampleGame, ChangedScriptDownloadsOnlyItsBundleAndShows) {
    Install();
    pack::FileSet sources = SampleSite::Sources();
    // Lua keeps the last assignment to a name, so a definition appended at the end replaces any
    // earlier one in the script.
    sources.at("scripts/Windows/WndForm_ServerList.lua") +=
        "function WndForm_ServerList.ShowServer(ui) ui.serverName.text = 'patched' end";
    site.Publish(sources);

    // Install() confirms a download, so it succeeds only if the published change was noticed. The
    // list below then has to hold the scripts' bundle and nothing else.
    Install();
    EXPECT_TRUE(player->Sees("patched"));
    EXPECT_THAT(DownloadedBundles(), ElementsAre("unload"));
}

TEST_F(SampleGame, FailingScriptEndsTheWaitAtOnceWithItsError) {
    pack::FileSet sources = SampleSite::Sources();
    sources.at("scripts/Windows/WndForm_ServerList.lua") +=
        "function WndForm_ServerList.ShowServer(ui) error('the server list is broken') end";
    site.Publish(sources);

    // The login's wait ends with the script's error, instead of the player's whole patience.
    EXPECT_THAT([&] { Install(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the server list is broken")));
}

TEST_F(SampleGame, OutdatedApplicationIsAskedToUpdate) {
    // The listed version is newer than the application's. The check comes before the bundles, so
    // none of them is requested.
    site.host().Put("AppVersionList.xml", R"(<versions><ver version="2.0.0"/></versions>)");
    Start();
    ExpectBoxThenQuit("發現新版本");
    EXPECT_THAT(DownloadedBundles(), IsEmpty());
}

TEST_F(SampleGame, AbsentHostEndsInTheErrorBox) {
    const fs::path settings = options.appDirectory / "Resources/_projSettings.ini";
    // The temporary host is gone at the end of this statement, which leaves a well-formed address
    // where nobody answers.
    const std::string deadAddress = TestHost().address();
    // Changed in the application's own settings before the start that reads them.
    WriteFileAtomically(settings, Replace(*ReadFileText(settings), site.host().address(), deadAddress));
    Start();
    // Can be called only now, since Start() creates the player.
    player->TolerateErrors();
    ExpectBoxThenQuit(kErrorBox);
}

TEST_F(SampleGame, DamagedBundleEndsInTheErrorBoxAndIsFetchedAgainNextTime) {
    // The bundle arrives with its full length and one wrong byte, so a comparison of sizes would
    // not notice the damage.
    site.host().SetFault("Android/design", Fault::FlippedByte);
    Start();
    player->TolerateErrors();
    AcceptDownload();
    ExpectBoxThenQuit(kErrorBox);

    site.host().SetFault("Android/design", Fault::None);
    // The damaged bundle must not pass as downloaded: this start has to ask for it again, as the
    // list of bundles shows.
    Install();
    EXPECT_THAT(DownloadedBundles(), testing::Contains("design"));
    EXPECT_THAT(player->errors(), IsEmpty());
}

TEST_F(SampleGame, NetworkLostInADownloadEndsInTheErrorBox) {
    // The test keeps a share in the object, so it can change the network's state while the client
    // is using it.
    const auto network = std::make_shared<FixedReachability>(NetworkReachability::ReachableViaLocalAreaNetwork);
    StallInTheDownload([&](DesktopServices&) { Provide<Reachability>(network); });
    // A download that merely stalls for this short time is no error yet; the box comes with the
    // loss of the network.
    EXPECT_FALSE(player->Sees(kErrorBox));
    network->SetState(NetworkReachability::NotReachable);
    ExpectBoxThenQuit(kErrorBox);
}

TEST_F(SampleGame, KillInADownloadIsFollowedByACleanStart) {
    StallInTheDownload();
    // A kill leaves the data folder as it is at this moment, with nothing tidied or saved.
    const TempDirectory leftBehind;
    fs::copy(options.dataDirectory, leftBehind.path(), fs::copy_options::recursive);
    // This run still closes in the orderly way, but whatever it saves goes to its own folder and
    // not to the copy.
    player.reset();
    site.host().SetFault(kFontBundle, Fault::None);

    options.dataDirectory = leftBehind.path();
    Install();
    EXPECT_THAT(DownloadedBundles(), testing::Contains("customfont"));
    EXPECT_THAT(player->errors(), IsEmpty());
    // The copy's folder is a local and is removed at the end of the test, earlier than the
    // fixture's player would be. The player therefore has to be closed here.
    player.reset();
}

// A list that is too long, is no XML or never arrives is as good as none: the login says so, and reads it again when
// tapped. The announcements' list only decides whether they open at once. The log says once which list failed, where
// from and why.
TEST_F(SampleGame, ListsThatCannotBeReadLeaveTheLoginUsable) {
    struct Case {
        const char* file;
        std::string content;  // in place of the list; without one the list trickles
        std::string error;
    };
    // The list itself stays intact and is padded with blanks to one byte over the bound, so its
    // size is the only reason to refuse it.
    const auto oversized = [this](const std::string& file, const DownloadBound& bound) {
        std::string list = *ReadFileText(site.host().folder() / file);
        list.resize(bound.bytes + 1, ' ');
        return list;
    };
    const auto failure = [this](const DownloadBound& bound, const std::string& file, const std::string& reason) {
        return bound.failure(site.host().address() + file, reason);
    };
    const auto tooLarge = [&](const DownloadBound& bound, const std::string& file) {
        return failure(bound, file, Format("The response is larger than {0} bytes", bound.bytes));
    };
    // Gives only the beginning of the reader's message, which is enough because the log is
    // searched for a part of the text.
    const auto unreadable = [&](const DownloadBound& bound, const std::string& file) {
        return failure(bound, file, "its content cannot be read: BaseProcLua.");
    };
    const Case cases[] = {
        {"ServerList.xml", oversized("ServerList.xml", DownloadBounds::kServerList),
         tooLarge(DownloadBounds::kServerList, "ServerList.xml")},
        {"ServerList.xml", "<servers><server", unreadable(DownloadBounds::kServerList, "ServerList.xml")},
        {"ServerList.xml", "<html><body>Welcome</body></html>",
         failure(DownloadBounds::kServerList, "ServerList.xml", "it lists no server")},
        {"ServerList.xml", "", failure(DownloadBounds::kServerList, "ServerList.xml", "Timeout was reached")},
        {"Announcement.xml", oversized("Announcement.xml", DownloadBounds::kAnnouncements),
         tooLarge(DownloadBounds::kAnnouncements, "Announcement.xml")},
        {"Announcement.xml", "<announcements><announcement",
         unreadable(DownloadBounds::kAnnouncements, "Announcement.xml")},
    };
    Install();
    for (const Case& each : cases) {
        // The brackets make the right side a std::string first; two character pointers could not
        // be added.
        SCOPED_TRACE(each.file + (" " + each.content.substr(0, 20)));
        // Several cases use the same file, so its good content is put back before the next one.
        const std::string intact = *ReadFileText(site.host().folder() / each.file);
        each.content.empty() ? site.host().SetFault(each.file, Fault::Trickle)
                             : site.host().Put(each.file, each.content);
        // With a window of 200 milliseconds the trickling list is given up quickly, instead of
        // holding up the test.
        Start([](DesktopServices&) {
            WebSettings::Current() = {.slowestRate = 1000, .slowWindow = std::chrono::milliseconds(200)};
        });
        player->TolerateErrors();
        // Compared as a std::string, since two character pointers would be compared by their
        // addresses.
        if (each.file == std::string("ServerList.xml")) {
            player->WaitForText("無法取得伺服器列表");
            ReachLogin();
        } else {
            player->WaitForText("星落湖畔");
            // Without its list the announcement window does not open by itself, but the login's
            // button still opens it.
            EXPECT_FALSE(player->Find("WndForm_Announcement"));
            player->Tap("WndForm_LoginGame/Notice");
            player->Tap("WndForm_Announcement/Close");
        }
        // The host is repaired before the login is tapped, because that tap reads the list again.
        site.host().SetFault(each.file, Fault::None);
        site.host().Put(each.file, intact);
        // True for the cases of the server list: the first tap only fetches the list, and the next
        // one logs in. In the announcement cases the server is already shown, and one tap is
        // enough.
        if (!player->Sees("星落湖畔")) {
            player->Tap("WndForm_LoginGame/Login");
            player->WaitForText("星落湖畔");
        }
        player->Tap("WndForm_LoginGame/Login");
        player->WaitFor("WndForm_CreateChar/Name");
        // Exactly one error is allowed, so the failure must be logged once and the repeated
        // reading must add nothing.
        EXPECT_THAT(player->errors(), ElementsAre(testing::HasSubstr(each.error)));
    }
}

// A host that is slow with both lists keeps the login waiting for the slower one only.
TEST_F(SampleGame, TheLoginAsksForBothListsAtOnce) {
    Install();
    // The installation has asked for this list already, so the wait below looks for one request
    // more than these.
    const int announced = site.host().RequestCount("Announcement.xml");
    site.host().SetFault("ServerList.xml", Fault::Stall);
    // With an hour until a stall counts as a failure, the server list stays pending as long as it
    // is needed. A request for the announcements then cannot be the consequence of giving up on
    // the first list.
    Start([](DesktopServices&) { WebSettings::Current().stallTimeout = std::chrono::hours(1); });
    player->WaitUntil("the announcements' request",
                      [&] { return site.host().RequestCount("Announcement.xml") > announced; });
    // The login stays hidden while the server list is outstanding, although the announcements have
    // been asked for.
    EXPECT_FALSE(player->Find("WndForm_LoginGame/Login"));
    site.host().SetFault("ServerList.xml", Fault::None);
    ReachLogin();
    player->Tap("WndForm_LoginGame/Login");
    player->WaitFor("WndForm_CreateChar/Name");
}

TEST_F(SampleGame, LostServerIsReconnectedAndOneThatStaysAwayLeadsBackToTheLogin) {
    EnterGame();
    // Only the connections go and the server keeps running, so the client can come back without
    // the player's help. StopServer() below takes that chance away.
    site.DropConnections();
    player->WaitForText("已重新連線");
    Say("back");
    EXPECT_THAT(player->errors(), IsEmpty());

    site.StopServer();
    player->TolerateErrors();
    // Having given up, the client is back at its start screen and has to be started from there
    // once more.
    player->Tap("WndForm_LunchGame/Start");
    ReachLogin();
    EXPECT_FALSE(player->Find("WndForm_ChatRoom"));
    player->Tap("WndForm_LoginGame/Login");
    player->WaitForText("無法連線到伺服器");
    // Errors are tolerated from the stop of the server onwards, so exceptions have to be looked
    // for separately.
    for (const LogEntry& entry : player->log()) EXPECT_NE(entry.type, LogType::Exception) << entry.message;
}

TEST_F(SampleGame, RefusedPermissionFollowsItsPrompts) {
    const auto answer = [](DesktopServices& services, PermissionAnswer given) {
        services.permissions().Set(DesktopPermissions::kReadStorage, given);
        services.permissions().Set(DesktopPermissions::kWriteStorage, given);
    };
    // Set before the start, so that the first request for the permissions already meets the
    // refusal.
    Start([&](DesktopServices& services) { answer(services, PermissionAnswer::Refused); });
    player->WaitForText("即將進行遊戲基礎權限設定");
    player->Tap("Permission/OK");
    player->WaitForText("須允許權限才能進行遊戲");

    // Changed while the game is running: the next OK asks again and is granted, which leads to the
    // restart message instead of the refusal.
    answer(player->client().services(), PermissionAnswer::GrantedWhenAsked);
    player->Tap("Permission/OK");
    player->WaitForText("將重新啟動遊戲");
    player->Tap("Permission/OK");
    ExpectQuit();
    EXPECT_TRUE(player->client().restartRequested());
    // The permissions come before any download: the host has not seen a single request in this
    // whole run.
    EXPECT_THAT(site.host().requests(), IsEmpty());
}

TEST_F(SampleGame, NoSecretIsLoggedOrStoredInTheClear) {
    EnterGame();
    // Read while the client is logged in. A missing secret makes value() throw, so the test cannot
    // pass for want of anything to look for.
    const std::string secrets[] = {OrvoFunction::GetPassword().value(), OrvoFunction::GetLoginPasskey().value()};
    std::string written;
    for (const LogEntry& entry : player->log()) written += entry.message;
    // The client is closed first, so that what it saves on closing is searched as well.
    player.reset();
    for (const auto& file : fs::recursive_directory_iterator(options.dataDirectory)) {
        // The iteration also yields folders, and what cannot be read as a file counts as empty
        // text.
        written += ReadFileText(file).value_or("");
    }
    for (const std::string& secret : secrets) EXPECT_FALSE(Contains(written, secret));
}

TEST_F(SampleGame, ServerJudgesNames) {
    EnterGame();
    // An empty data folder stands for another device, so the login brings up the creation of a
    // character instead of finding Alice.
    const TempDirectory otherDevice;
    options.dataDirectory = otherDevice.path();
    Install();
    player->Tap("WndForm_LoginGame/Login");
    // The server compares names without regard to case: "alice" is taken because Alice exists.
    player->Type("WndForm_CreateChar/Name", "alice");
    player->Tap("WndForm_CreateChar/Create");
    player->WaitForText("已經有人使用");
    player->Type("WndForm_CreateChar/Name", "<b>");
    player->Tap("WndForm_CreateChar/Create");
    player->WaitForText("不能包含空白或符號");
    // Closed here because the folder, a local, is removed before the fixture's own player would
    // be.
    player.reset();
}

TEST_F(SampleGame, BagTurnsPagesUsesItemsAndShowsItsLongRecordWithFewRows) {
    EnterGame();
    player->Tap("WndForm_MainUITop/Bag");
    const auto label = [&](const std::string& path) { return player->WaitFor(path).GetComponent<Text>()->text(); };
    EXPECT_EQ(label("WndForm_Bag/Slot22/Count"), "30");

    // A drag of 300 to the left moves from the first page to the second, whose index is 1.
    player->Drag("WndForm_Bag/Pages", {-300, 0});
    player->Wait(1);
    EXPECT_EQ(player->Find("WndForm_Bag/Pages")->GetComponent<VQScrollRectSnap>()->getCurrentSnapPage(), 1);
    const Image& shutter = *player->Find("WndForm_Bag/Slot22/Shutter")->GetComponent<Image>();
    // Three quick taps use up one item, 30 to 29: the first starts the cool-down, and the others
    // meet it and bring up the message.
    for (int tap = 0; tap < 3; ++tap) player->Tap("WndForm_Bag/Slot22");
    EXPECT_EQ(label("WndForm_Bag/Slot22/Count"), "29");
    EXPECT_EQ(label("WndForm_Bag/About"), "藍色藥水還在冷卻中。");
    // The shutter shows how much of the cool-down is left: nearly full right after the use, and 0
    // once the eight seconds below are over.
    EXPECT_GT(shutter.fillAmount(), 0.8f);
    player->Wait(8);
    EXPECT_EQ(shutter.fillAmount(), 0);
    player->Tap("WndForm_Bag/Slot22");
    EXPECT_EQ(label("WndForm_Bag/Slot22/Count"), "28");

    EXPECT_EQ(label("WndForm_Bag/Entry/Label"), "500. 月光草");
    for (int drag = 0; drag < 6; ++drag) player->Drag("WndForm_Bag/List", {0, 280});
    const GameObject& entries = *player->Find("WndForm_Bag/Entries");
    // The record's top entry is number 500, yet nine row objects at most exist after the drags:
    // rows are used again as the list moves. The label below shows that it did move.
    EXPECT_LE(entries.transform().childCount(), 9);
    EXPECT_THAT(label("WndForm_Bag/Entry/Label"), testing::Not(testing::StartsWith("500.")));

    player->PressKey(KeyCode::Escape);
    player->WaitUntilGone("WndForm_Bag");
}

// The systems of the active objects; with `alive`, only those with particles.
std::set<const ParticleSystem*> Sparkling(bool alive = true) {
    std::set<const ParticleSystem*> systems;
    for (const auto& system : FindObjectsOfType<ParticleSystem>()) {
        if (!alive || system->particleCount() > 0) systems.insert(system.get());
    }
    return systems;
}

TEST_F(SampleGame, TheHeroAndThePooledVillagersStandOnTheMeadowAndTheSkillPlaysFromItsTree) {
    EnterGame();
    GameObject& hero = player->WaitFor("Player/Model");
    EXPECT_TRUE(hero.transform().Find("hip/chest/arm_r/HP_right/TrailTip")) << "the weapon leaves no trail";
    Animation& clips = *hero.GetComponent<Animation>();
    EXPECT_TRUE(clips.IsPlaying("idle"));

    const auto rider = player->WaitFor("NpcPool_PicID:203/NpcPool_Index:1").GetComponent<NpcPartObjData>();
    // Only x and z are compared, since the height depends on the ground.
    EXPECT_LT((rider->transform().position() - Vector3{392, 0, 300}).xz().magnitude(), 0.01f);
    // Rider and horse are separate figures, each with a mount point. The rider sits properly when
    // the two points coincide.
    EXPECT_LT(Vector3::Distance(rider->gBody->transform().Find("hip/HP_ride")->position(),
                                rider->gHorse->transform().Find("back/HP_ride")->position()),
              0.01f);
    for (const char* other : {"NpcPool_PicID:201/NpcPool_Index:1", "NpcPool_PicID:202/NpcPool_Index:1"}) {
        EXPECT_GT(player->WaitFor(other).transform().position().y, 0) << other << " is still parked";
    }

    const Transform& camera = GameObject::FindWithTag("MainCamera")->transform();
    // A copy, whereas `camera` goes on showing the present state. It is compared with the position
    // during the shake and after it.
    const Vector3 still = camera.position();
    player->Tap("WndForm_Skill/Slash");
    // A moment inside the skill, at which its clip, the camera's shake and the particles can all
    // be observed.
    player->Wait(0.55);
    EXPECT_TRUE(clips.IsPlaying("slash"));
    EXPECT_GT(Vector3::Distance(camera.position(), still), 0.05f) << "the camera does not shake";
    const auto first = Sparkling();
    EXPECT_FALSE(first.empty());

    player->Wait(2.5);
    // Asks for systems without particles too: an effect that has burnt out but is still active has
    // not been given back to its pool.
    for (const ParticleSystem* system : Sparkling(false)) EXPECT_FALSE(first.contains(system)) << "not returned";
    EXPECT_TRUE(clips.IsPlaying("idle"));
    EXPECT_LT(Vector3::Distance(camera.position(), still), 0.01f);
    player->Tap("WndForm_Skill/Slash");
    player->Wait(0.55);
    // Equal addresses mean that the pool lent the same effect again instead of building another.
    EXPECT_EQ(Sparkling(), first) << "a second cast takes the pooled effect again";
    EXPECT_THAT(player->errors(), IsEmpty());
}

// How a label's lettering stands out in the screen's picture: the pixels of its glyphs, in the text's colour, and how
// bright on average the pixels are that touch them from outside.
struct Lettering {
    int glyphs = 0;
    float rimBrightness = 0;
};

Lettering LetteringOf(const Picture& picture, const Text& label) {
    const Camera* camera = Canvas::Enclosing(label.gameObject())->eventCamera();
    // The box starts inside out, with its low corner far above its high one, so that the first
    // corner of the label sets both.
    Vector2 low = Vector2::one() * 1e9f, high = -low;
    for (const Vector3 corner : label.rectTransform().GetWorldCorners()) {
        const Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, corner);
        low = Vector2::Min(low, point), high = Vector2::Max(high, point);
    }
    // Leaves out the outermost pixels of the picture, because the neighbours on all four sides are
    // read below.
    const PixelRect area = PixelRect::From(Rect::MinMaxRect(low.x, low.y, high.x, high.y))
                               .Intersection({1, 1, picture.width() - 2, picture.height() - 2});
    const Color32 ink = ToColor32(label.color());
    const auto isInk = [&](int x, int y) {
        const Color32 pixel = picture.At(x, y);
        // Up to 23 steps of difference in each channel still count as the text's colour.
        return std::abs(pixel.r - ink.r) < 24 && std::abs(pixel.g - ink.g) < 24 && std::abs(pixel.b - ink.b) < 24;
    };
    Lettering lettering;
    int rim = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (isInk(x, y)) {
                ++lettering.glyphs;
            } else if (isInk(x - 1, y) || isInk(x + 1, y) || isInk(x, y - 1) || isInk(x, y + 1)) {
                ++rim;
                lettering.rimBrightness += ToColor(picture.At(x, y)).grayscale();
            }
        }
    }
    // A label without a visible glyph has no rim; dividing by 1 then gives a brightness of 0
    // instead of a division by zero.
    lettering.rimBrightness /= static_cast<float>(std::max(rim, 1));
    return lettering;
}

// White captions under the round buttons, over the bright sky and grass: each glyph is ringed in a dark outline.
TEST_F(SampleGame, TheCaptionsOfTheRoundButtonsReadOnTheSkyAndTheGrass) {
    options.display = ClientDisplay::Offscreen;
    EnterGame();
    player->WaitFor("Player/Model");
    player->Wait(0.5);
    const Picture picture = Picture::OfScreen("captions");
    for (const char* caption : {"WndForm_MainUITop/Story/Label", "WndForm_MainUITop/Notice/Label",
                                "WndForm_MainUITop/Bag/Label", "WndForm_Skill/Slash/Label"}) {
        const Lettering lettering = LetteringOf(picture, *player->Find(caption)->GetComponent<Text>());
        // Has to hold along with the next check: a caption that is not drawn at all has a rim
        // brightness of 0 and would pass for well outlined.
        EXPECT_GT(lettering.glyphs, 40) << caption;
        EXPECT_LT(lettering.rimBrightness, 0.5f) << caption << ": the pixels around its glyphs are not dark";
    }
}

// The figure that the career pool built for a career and gender, under its hidden holder.
Handle<SkinnedMeshRenderer> CareerFigure(int code) {
    const Transform& figures = ResMgr::Instance().CareerBase->transform();
    for (int i = 0; i < figures.childCount(); ++i) {
        const GameObject& figure = figures.GetChild(i).gameObject();
        // The underscore after the code keeps a shorter code from matching a longer one: 1 does
        // not find "CAREER_11_".
        if (figure.name().starts_with(Format("CAREER_{0}_", code))) return figure.GetComponent<SkinnedMeshRenderer>();
    }
    return nullptr;
}

// Each career has a figure of its own in the career pool, of its own part with its colours and weapon, and a new
// character of each walks the meadow in the figure of its career.
TEST_F(SampleGame, EachCareerIsDressedInItsOwnFigureFromTheCareerPool) {
    // The button's number in the creation window, the code in the figure's name in the pool, and
    // the character's name.
    constexpr std::tuple<int, int, const char*> kCareers[] = {{1, 11, "Aldo"}, {2, 20, "Bea"}, {3, 30, "Cai"}};
    for (const auto& [career, code, name] : kCareers) {
        // A fresh data folder makes a new account, which is needed to reach the creation window
        // again for the next career.
        const TempDirectory account;
        options.dataDirectory = account.path();
        Install();
        player->Tap("WndForm_LoginGame/Login");
        player->Tap(Format("WndForm_CreateChar/Career{0}", career));
        player->Type("WndForm_CreateChar/Name", name);
        player->Tap("WndForm_CreateChar/Create");
        const GameObject& hero = player->WaitFor("Player/Model");

        // Meshes are compared by address, so a part that two careers shared would be counted once
        // and the set would hold fewer than three.
        std::set<const Mesh*> parts;
        for (const auto& other : kCareers) {
            const auto figure = CareerFigure(std::get<1>(other));
            ASSERT_TRUE(figure && figure->sharedMesh()) << "no figure for the career " << std::get<0>(other);
            parts.insert(figure->sharedMesh().get());
        }
        EXPECT_EQ(parts.size(), 3u) << "careers share a part";
        // The hero wears the very mesh of the pool's figure for this code, not an equal copy of
        // it.
        EXPECT_EQ(hero.GetComponent<SkinnedMeshRenderer>()->sharedMesh(), CareerFigure(code)->sharedMesh()) << name;
        EXPECT_THAT(player->errors(), IsEmpty());
    }
}

// The cast of the meadow's cut-scene that is active now, by name.
std::set<std::string> OnStage(tour::Player& player) {
    std::set<std::string> cast;
    for (const char* name : {"l_1101_uSeq", "m_1101_uSeq", "x_6101_uSeq"}) {
        if (player.Find(std::string("US_ROOT/CommonObject/") + name)) cast.insert(name);
    }
    return cast;
}

// The scroll plays the meadow's story with its camera, cast, lines and fanfare; the scripts hear its end, and it is
// played again, skipped, and played once more.
TEST_F(SampleGame, TheCutScenePlaysToItsEndIsSkippedAndPlaysAgain) {
    EnterGame();
    player->WaitFor("Player/Model");
    const Transform& camera = GameObject::FindWithTag("MainCamera")->transform();
    // The camera's place before the story, kept as a copy: both the end and the skip have to bring
    // the camera back here.
    const Vector3 still = camera.position();
    EXPECT_THAT(OnStage(*player), IsEmpty()) << "the cast stands hidden between plays";

    player->Tap("WndForm_MainUITop/Story");
    player->WaitForText("守衛：旅人，歡迎來到我們的小院子！");
    EXPECT_LT(Vector3::Distance(camera.position(), {418, 30, 241}), 0.01f) << "the story has not the camera";
    EXPECT_THAT(OnStage(*player), ElementsAre("l_1101_uSeq", "m_1101_uSeq", "x_6101_uSeq"));
    EXPECT_FALSE(player->Find("WndForm_MainUITop")) << "the game's windows show through the letterbox";
    player->Wait(2.1);  // past the cut to the second shot, and the fanfare
    EXPECT_TRUE(player->Find("Stories/Greeting/Voice")->GetComponent<AudioSource>()->isPlaying());
    EXPECT_LT(Vector3::Distance(camera.position(), {418, 15, 241}), 0.01f);
    player->WaitForText("接下來的路，就交給你了。");
    EXPECT_THAT(OnStage(*player), ElementsAre("l_1101_uSeq")) << "the player's own figure stays for the last shot";

    // The scripts hear of the end, and give the camera and the windows back.
    player->WaitUntilGone("WndForm_Story");
    EXPECT_LT(Vector3::Distance(camera.position(), still), 0.01f);
    EXPECT_THAT(OnStage(*player), IsEmpty());

    player->Tap("WndForm_MainUITop/Story");
    player->WaitForText("守衛：旅人，歡迎來到我們的小院子！");
    EXPECT_THAT(OnStage(*player), ElementsAre("l_1101_uSeq", "m_1101_uSeq", "x_6101_uSeq")) << "a replay has its cast";
    // A skip must undo the same things as the natural end: camera, cast and windows are checked
    // again, and the story itself must be gone.
    player->Tap("WndForm_Story/Skip");
    player->WaitUntilGone("WndForm_Story");
    EXPECT_LT(Vector3::Distance(camera.position(), still), 0.01f);
    EXPECT_THAT(OnStage(*player), IsEmpty());
    EXPECT_FALSE(player->Find("Stories/Greeting")) << "a skipped story still plays";

    player->Tap("WndForm_MainUITop/Story");
    player->WaitForText("守衛：旅人，歡迎來到我們的小院子！");
    // The camera is at the first shot's place again, so the replay starts from the beginning and
    // not where the skip broke off.
    EXPECT_LT(Vector3::Distance(camera.position(), {418, 30, 241}), 0.01f) << "no replay after the skip";
    EXPECT_THAT(player->errors(), IsEmpty());
}

// Offscreen, each frame's picture is made and never shown, so no swap tells the driver that the frame has ended; one
// that is not told keeps every frame's commands, about a megabyte a frame of this window.
TEST_F(SampleGame, MemoryStaysFlatWhileTheAnnouncementsStayOpenOffscreen) {
    if (kFreedMemoryHeldBack) GTEST_SKIP() << "the sanitizer holds freed memory back";
    options.display = ClientDisplay::Offscreen;
    Start();
    AcceptDownload();
    player->WaitFor("WndForm_Announcement/Close");
    player->Wait(1);  // the window fades in, and its text is laid out
    // Measured once the window has settled, so that loading and layout are not taken for growth.
    const std::int64_t before = ResidentKilobytes();
    player->Wait(5);
    // 300 frames at about a megabyte each would add some 300 megabytes. The limit of 32 leaves
    // room for ordinary fluctuation and is still far below that.
    EXPECT_LT(ResidentKilobytes() - before, 32 * 1024) << "kilobytes more after 300 frames";
    EXPECT_THAT(player->errors(), IsEmpty());
}

}  // namespace
}  // namespace kavrix::test
