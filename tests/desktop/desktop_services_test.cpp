#include "desktop/services/desktop_services.h"

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/canvas/text.h"
#include "engine/device/attribution.h"
#include "engine/device/preferences.h"
#include "engine/device/url_opener.h"
#include "engine/render/camera.h"
#include "engine/render/image_picker.h"
#include "engine/web/reachability.h"
#include "platform/sdk/format_checker.h"
#include "platform/sdk/google_platform.h"
#include "platform/sdk/orvo_function.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/sdk/orvo_tools.h"
#include "platform/sdk/permission_manager.h"
#include "platform/services/apps_flyer_tracker_callbacks.h"
#include "platform/services/gcloud_voice.h"
#include "support/game/sdk_test.h"
#include "support/screen_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Desktop : public SdkTest {
protected:
    Desktop() { Install(); }

    void Install(std::string browser = {}) {
        // The services go in before the SDK starts on them. The pointer is set on each call,
        // because a restart leaves the old one pointing at the services of the previous run.
        services = &InstallDesktopServices(std::move(browser));
        StartSdk();
    }
    void StartAgain() {
        RestartEngine();
        Install();
    }
    // Runs the frames in which replies arrive, then takes the waiting events and strips their
    // common prefix, so that each call gives only what came since the last, such as
    // "Error(41004,2)".
    std::string Answer() {
        RunFrames();
        return Replace(Join(TakeEvents(), " "), "OrvoPlatform.doMsgProcessDelegate", "");
    }
    static std::filesystem::path DataFolder() { return Application::settings().dataDirectory; }
    // Gives an empty text when no toast is up, so a test can tell "none" from a message.
    static std::string ShownToast() {
        const auto toast = GameObject::Find("Toast");
        return toast ? toast->GetComponentInChildren<Text>()->text() : "";
    }

    DesktopServices* services = nullptr;
};

TEST_F(Desktop, TheOneClickAccountLastsAndItsPasswordIsNowhereInTheClear) {
    EXPECT_FALSE(LoginMgr::HasSession());
    OrvoFunction::LoginByOneClick();
    const std::string id = *OrvoFunction::GetPlayerId();
    const std::string password = *OrvoFunction::GetPassword();
    const auto passkey = OrvoFunction::GetLoginPasskey();
    EXPECT_EQ(Answer(), "Success(" + id + ")");
    EXPECT_TRUE(FormatChecker::IsPlayerId(id) && FormatChecker::IsPassword(password));
    EXPECT_TRUE(LoginMgr::IsNewAccount() && LoginMgr::HasSession());
    // The key is not valid UTF-8 and must still be found after the restart. Storing the password
    // here also puts a second copy of it on disk for the search below.
    OrvoPlatform::Instance().SetValue_SystemSetting("saved\xff", password);
    // With the preferences gone, the account can only come back from what was kept elsewhere.
    Preferences::DeleteAll();

    StartAgain();
    EXPECT_FALSE(LoginMgr::HasSession());
    OrvoFunction::LoginByOneClickV2();
    EXPECT_EQ(Answer(), "Success(" + id + ")");
    EXPECT_FALSE(LoginMgr::IsNewAccount());
    // The account is the same, but each login gets a passkey of its own.
    EXPECT_NE(OrvoFunction::GetLoginPasskey(), passkey);
    EXPECT_EQ(OrvoPlatform::Instance().GetValue_SystemSetting("saved\xff"), password);

    EXPECT_FALSE(LogContains(password));
    // Searches every file below the data folder; an unreadable entry such as a directory counts as
    // empty text.
    for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder())) {
        EXPECT_THAT(ReadFileText(file).value_or(""), Not(HasSubstr(password))) << file;
    }
}

TEST_F(Desktop, ThePasswordIsCheckedAndCanBeChanged) {
    OrvoFunction::LoginByOneClick();
    Answer();
    const std::string id = *OrvoFunction::GetPlayerId();
    const std::string old = *OrvoFunction::GetPassword();
    // In order: a wrong old password (code 2), a repetition that differs and a password of a
    // refused form (both code 4), and the one valid change. The replies must come in the same
    // order.
    OrvoFunction::ModifyPassword("wrong1", "fresh123", "fresh123");
    OrvoFunction::ModifyPassword(old, "fresh123", "fresh124");
    OrvoFunction::ModifyPassword(old, "a:b", "a:b");
    OrvoFunction::ModifyPassword(old, "fresh123", "fresh123");
    EXPECT_EQ(Answer(), "Error(41004,2) Error(41004,4) Error(41004,4) ModifySuccess(0,fresh123)");

    OrvoFunction::ClearInfoForLogin();
    // The old password must stop working after the change, and the failed attempt must leave no
    // session behind.
    OrvoFunction::LoginByPlayerIDWithPassword(id, old);
    EXPECT_EQ(Answer(), "ClearUserInfo(0) Error(41004,2)");
    EXPECT_FALSE(LoginMgr::HasSession());
    OrvoFunction::LoginByPlayerIDWithPassword(id, "fresh123");
    EXPECT_EQ(Answer(), "Success(" + id + ")");
}

TEST_F(Desktop, ALoginFailsWithoutANetworkOrAPlaceToKeepTheAccount) {
    const auto network = std::make_shared<FixedReachability>(NetworkReachability::NotReachable);
    // Provided after the services were installed, so it takes the place of the reachability they
    // use.
    Provide<Reachability>(network);
    EXPECT_EQ(OrvoTools::GetNetworkType(), "unknown");
    OrvoFunction::LoginByOneClick();
    EXPECT_THAT(Answer(), HasSubstr("NetError(2,-1,"));

    network->SetState(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(OrvoTools::GetNetworkType(), "wifi");
    // A folder with something in it now has the name of the account file, so the file cannot be
    // written. The login must then fail instead of going on with an account that would be lost.
    create_directories(DataFolder() / "account.json" / "in the way");
    OrvoFunction::LoginByOneClick();
    EXPECT_EQ(Answer(), "Error(41004,1)");
    ExpectError("account.json");
    EXPECT_FALSE(LoginMgr::HasSession());
}

TEST_F(Desktop, ADamagedAccountFileIsSetAside) {
    // The text is cut off inside a string, so it cannot be parsed. It is written before the
    // restart because the file is read when the services start.
    WriteFileAtomically(DataFolder() / "account.json", "{\"cut");
    StartAgain();
    ExpectError("account.json is damaged");
    // The damaged bytes are kept under another name, which leaves the way free for a new account.
    EXPECT_EQ(ReadFileText(DataFolder() / "account.json.damaged"), "{\"cut");
    OrvoFunction::LoginByOneClick();
    EXPECT_THAT(Answer(), HasSubstr("Success"));
}

TEST_F(Desktop, ExtendedRequestsAreAnsweredUnderTheirReplyNumber) {
    using enum eNetCmd_Extended;
    std::vector<JsonData> replies;
    const auto keep = [&](const SdkArgs& args) { replies.push_back(JsonData::Parse(TextArgument(args, 0))); };
    OrvoFunction::LoginByOneClick();
    OrvoFunction::CheckRequestSetNickname("a###b@@@c");
    // The first request is served and returns the nickname unchanged, marks included. The second
    // is not supported, but it must still be answered, with a status other than 0, so that the
    // caller does not wait for ever.
    OrvoFunction::AdditionalOrvoProtocol(RequestPlayerInfos, {}, RequestPlayerInfos_reply, keep);
    OrvoFunction::AdditionalOrvoProtocol(LoginByMobileMailAccount, {}, LoginByMobileMailAccount_reply, keep);
    RunFrames();
    // Stops the test here if a reply is missing, as the lines below index into the list.
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(replies[0]["status"].AsInt(), 0);
    EXPECT_EQ(replies[0]["1"].AsText(), "a###b@@@c");
    EXPECT_NE(replies[1]["status"].AsInt(), 0);
}

TEST_F(Desktop, StorageIsGrantedUnlessATestRefusesIt) {
    const std::string storage = DesktopPermissions::kReadStorage;
    auto& manager = PermissionManager::Instance();
    // Asks for the permissions and returns what the callbacks heard. They write to a local
    // variable by reference, so the frames must run before the function returns.
    const auto ask = [&](const TextList& permissions) {
        std::string heard;
        const auto note = [&](const char* what) {
            return [&heard, what](const TextList& names) { heard += what + Join(names, ","); };
        };
        manager.RequestPermissions(permissions,
                                   std::make_shared<PermissionCallback>(note("yes "), note("no "), note("never ")));
        RunFrames();
        return heard;
    };
    EXPECT_TRUE(manager.CheckPermission(storage));
    // The storage permission is already granted, yet only the one that is denied for good is
    // reported.
    EXPECT_EQ(ask({storage, "microphone"}), "never microphone");

    services->permissions().Set(storage, PermissionAnswer::Refused);
    EXPECT_EQ(ask({storage}), "no " + storage);
    services->permissions().Set(storage, PermissionAnswer::GrantedWhenAsked);
    // Such a permission reads as missing until it has been asked for once.
    EXPECT_FALSE(manager.CheckPermission(storage));
    EXPECT_EQ(ask({storage}), "yes " + storage);
    EXPECT_TRUE(manager.CheckPermission(storage));
}

TEST_F(Desktop, NotificationsShowWhenDueUnlessCancelled) {
    auto& store = GooglePlatform::Instance();
    const std::int64_t now = OrvoTools::CurrentTimeMillis();
    store.Notify("icon", 1, "Later", "b", now + 6000);
    store.Notify("icon", 2, "Sooner", "a", now + 5000);
    store.Notify("icon", 3, "Never", "c", now + 1000);
    store.CancelNotify(3);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // Each round lasts 30 * 0.1 = 3 seconds, so the toast is read after about 3, 6, 9 and 12
        // seconds. The one due at 5 seconds shows in the second reading, the one due at 6 in the
        // third, although it was filed first.
        RunFrames(30, 0.1f);
        shown.push_back(ShownToast());
    }
    EXPECT_THAT(shown, ElementsAre("", "Sooner\na", "Later\nb", ""));
}

TEST_F(Desktop, RestartingEndsTheRunAndTellsTheHost) {
    EXPECT_FALSE(services->restartRequested());
    OrvoTools::RestartUnity();
    // Both flags are needed: one ends the run, the other tells the host to begin a new one.
    EXPECT_TRUE(services->restartRequested() && Application::quitRequested());
}

TEST_F(Desktop, AnAddressIsOneArgumentAndNeverMeetsAShell) {
    const auto browser = DataFolder() / "browser";
    const auto seen = DataFolder() / "browser.seen";
    // This script stands in for a browser. It writes each argument followed by a bar to a file
    // beside itself and exits with 3, which the opener must report as a failure.
    WriteFileAtomically(browser, "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.seen\"\nexit 3\n");
    permissions(browser, std::filesystem::perms::owner_all);
    RestartEngine();
    Install(browser);

    for (const char* address : {"file:///etc/passwd", "--help", "https://a/?b=$(c);d&e f"})
        UrlOpener::Current().Open(address);
    // The browser is a process of its own, so the test waits for its exit to be logged.
    ASSERT_TRUE(RunUntil([&] { return LogContains("browser failed"); }));
    // Only the web address arrives, as a single argument: one bar, with the shell characters
    // untouched and the space turned into %20.
    EXPECT_EQ(ReadFileText(seen), "https://a/?b=$(c);d&e%20f|");
    // One warning for each of the two refused addresses and one for the failed browser.
    EXPECT_EQ(Logged(LogType::Warning).size(), 3);
}

TEST_F(Desktop, TheInstallIsOrganicAndVoiceRoomsFail) {
    const auto& tracker = GameObject::Create("Tracker").AddComponent<AppsFlyerTrackerCallbacks>();
    // The answer is sent to an object found by this name, so the tracker above must carry the same
    // one.
    Attribution::Current().RequestConversionData("Tracker");
    GameObject::Create().AddComponent<GCloudVoice_Main>();
    auto& voice = GCloudVoice_RealTime_Mgr::GetInstance();
    std::optional<VoiceCompletion> joined;
    // The listener is added before the request, so that the completion cannot be missed.
    voice.VoiceEngine()->joinRoomComplete.AddListener([&](VoiceCompletion code, auto...) { joined = code; });
    voice.JoinRoom("room", 5000);
    RunFrames();
    EXPECT_EQ(tracker.GetADSource(), "Organic");
    EXPECT_EQ(joined, VoiceCompletion::JoinFailure);
}

// Adds a screen and a camera with a plain green background, so any pixel that is not green was
// drawn by the service under test.
class DesktopScreen : public WithScreen<Desktop> {
protected:
    DesktopScreen() : WithScreen(1280, 720) {
        GameObject::Create().AddComponent<Camera>().SetBackgroundColor(Color::green());
    }
};

TEST_F(DesktopScreen, AToastShowsForAWhile) {
    OrvoTools::SafeToast("請先進行登入 <b>please</b>");
    const Picture picture = Shoot("toast");
    EXPECT_THAT(picture.At(640, 100), Not(IsColor(Color::green())));
    // Counts nearly white pixels where the label is expected, to show that text was drawn and not
    // just the toast's backing.
    EXPECT_GT(picture.Count(IsColor(Color::white(), 40), PixelRect{440, 95, 400, 50}), 200);
    clock->Advance(Toast::kSeconds);
    EXPECT_THAT(Shoot().At(640, 100), IsColor(Color::green()));
}

TEST_F(DesktopScreen, ScreenshotsAreSavedUnderNamesOfTheirOwn) {
    // A set drops equal paths, so two entries prove that shots requested in the same frame got
    // different names.
    std::set<std::string> paths;
    ImagePicker::Current().imageSaved.AddListener([&](const auto& path) { paths.insert(path.value()); });
    ImagePicker::Current().SaveScreenshot();
    ImagePicker::Current().SaveScreenshot();
    RunFrames(2);
    ASSERT_EQ(paths.size(), 2);
    EXPECT_THAT(Bitmap::Decode(*ReadFileBytes(*paths.begin())).At(5, 5), IsColor(Color::green()));
}

}  // namespace
}  // namespace kavrix::test
