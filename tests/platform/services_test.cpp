/*
 * Checks what the platform services keep and send on after a message has arrived, beyond which
 * slot it fires. SDK lines or native messages go in, and the tests then read the stored state, the
 * recorded native calls or the values Lua sees. Faulty input is a recurring case: entries read
 * before the fault stay, the completion event does not fire and an error is logged. Host profiles
 * and tracker data live in objects that outlast a single message, so the steps inside those tests
 * build on one another.
 */
#include "app/process/base_proc_lua.h"
#include "engine/base/text.h"
#include "engine/canvas/text.h"
#include "engine/device/native_messages.h"
#include "engine/render/camera.h"
#include "platform/sdk/google_platform.h"
#include "platform/services/apps_flyer_tracker_callbacks.h"
#include "platform/services/facebook_platform.h"
#include "platform/services/quick_actions.h"
#include "platform/services/real_time_voice_platform.h"
#include "recorded_sdk_test.h"
#include "support/screen_test.h"

namespace kavrix::test {
namespace {

using Services = RecordedSdkTest;

TEST_F(Services, TheStoreIsStartedAgainOnlyAfterItFailed) {
    // The comma runs the start request first and then counts the native calls taken, so each use
    // of starts() both acts and measures. Taking the calls also clears them for the next use.
    const auto starts = [&] { return GooglePlatform::Instance().InitGoogleIAB("key"), native.TakeCalls().size(); };
    Receive("2@@@1@@@1");
    EXPECT_EQ(starts(), 0);
    // The key mismatch undoes the earlier successful start, so the next request goes out to the
    // native side again.
    Receive("2@@@7");
    ExpectError("Google RSA Key is not match between server and client.");
    EXPECT_EQ(TakeEvents().back(), "GooglePlatform.doEventRSAKeyNotMatch");
    EXPECT_EQ(starts(), 1);
}

// The second entry has an id but no "to". The first is already stored by then, so the script finds
// a count of 1, yet no success event is fired for the partial list.
TEST_F(Services, GameRequestsBeforeAFaultyOneAreKept) {
    Receive(R"(4@@@1@@@Send_Request_Data###{"data":[{"id":"1","to":{"id":"2","name":"Ann"},)"
            R"("from":{"id":"3","name":"Bo"},"created_time":"noon"},{"id":"4"}]})");
    ExpectError("\"to\" is missing");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Lua(R"(local list = FacebookPlatform.GetRequestDatatList()
                     local r = list[0]
                     return table.concat({list.Count, r.Request_ID, r.To_User_ID, r.To_User_Name, r.From_User_ID,
                                          r.From_User_Name, r.Create_Time}, " "))")
                  .text(),
              "1 1 2 Ann 3 Bo noon");
}

// Each query made while the id is unknown returns an empty string and sends another native
// request, hence two calls for two queries. The first id received is kept, a later one does not
// replace it, and no further request is sent.
TEST_F(Services, TheFacebookUserIdIsAskedForUntilItIsKnown) {
    EXPECT_EQ(FacebookPlatform::GetGameFBUID() + FacebookPlatform::GetGameFBUID(), "");
    EXPECT_EQ(native.TakeCalls().size(), 2);
    Receive("4@@@1@@@Request_Pemissions###first");
    Receive("4@@@1@@@Request_Pemissions###second");
    EXPECT_EQ(FacebookPlatform::GetGameFBUID(), "first");
    EXPECT_THAT(native.TakeCalls(), IsEmpty());
}

using ScreenServices = WithScreen<RecordedSdkTest>;

TEST_F(ScreenServices, APostedScreenshotShowsWhatTheMainCameraSees) {
    EXPECT_THAT(LuaError("FacebookPlatform.GetScreenShotByte('album', 'look')"), HasSubstr("no main camera"));
    auto& camera = GameObject::Create("Eye").AddComponent<Camera>();
    camera.gameObject().SetTag("MainCamera");
    camera.SetBackgroundColor(Color::red());

    FacebookPlatform::GetScreenShotByte("album", "look");
    const Picture picture(Bitmap::Decode(native.calls().back().arguments.at(1).As<Bytes>()));
    // Nothing but the background is in view, so all 320 * 180 = 57600 pixels must be red.
    EXPECT_EQ(picture.Count(IsColor(Color::red())), 320 * 180);
    // The capture must leave the camera without a render target, or later frames would go into a
    // texture instead of onto the screen.
    EXPECT_EQ(camera.targetTexture(), nullptr);
}

class HostProfiles : public RecordedSdkTest {
protected:
    // Sends the profile of host "7" with fixed fields and two pictures. Only the version varies,
    // so a test can tell a repeated delivery from a new one.
    static void Deliver(const std::string& version) {
        Receive("10@@@1@@@7###" + version +
                R"(###{"height":"h","weight":"w","measurements":"m","like":"l","area":"a",)"
                R"("loverType":"t","signature":"s"}###["a.jpg","b.jpg"])");
    }

    RealTimeVoicePlatform& hosts = RealTimeVoicePlatform::Instance();
};

TEST_F(HostProfiles, AnEditIsCutAndSurvivesUntilAnotherVersionComes) {
    // Editing a host that has not been delivered creates no record, and committing it sends
    // nothing.
    hosts.SetHostInfo("7", HostInfo());
    hosts.CommitHostInfo("7");
    EXPECT_THAT(native.TakeCalls(), IsEmpty());
    EXPECT_EQ(hosts.GetHostInfo("7"), std::nullopt);

    Deliver("3");
    const HostInfo delivered{"h", "w", "m", "l", "a", "t", "s", 3, {"7/a.jpg", "7/b.jpg"}};
    EXPECT_EQ(hosts.GetHostInfo("7"), delivered);

    // The 16 digits of the height fit. The weight is 15 digits and an emoji, which takes more than
    // one unit of length, so it crosses the limit and is dropped whole instead of being split. The
    // signature is cut from 201 to 200.
    hosts.SetHostInfo("7", "1234567890123456", "123456789012345😀", "", "\"", "台北", "", std::string(201, 's'));
    // Version 3 is already held, so this delivery must not overwrite the edit; the commit below
    // still sends the edited values.
    Deliver("3");
    hosts.CommitHostInfo("7");
    EXPECT_EQ(native.TakeCalls().back(),
              R"(RealTimeVoicePlatform.CommitHostInfo("7", "{"height":"1234567890123456","weight":"123456789012345",)"
              R"("measurements":"","like":"\"","area":"台北","loverType":"","signature":")" +
                  std::string(200, 's') + R"("}"))");
    Deliver("4");
    EXPECT_EQ(hosts.GetHostInfo("7")->height, "h");
    // Version 0 leaves a blank record in place of the old one, even though the line carries filled
    // fields. The host stays known, which is different from the nullopt at the start.
    Deliver("0");
    EXPECT_EQ(hosts.GetHostInfo("7"), HostInfo());
}

TEST_F(HostProfiles, PicturesAreAddressedAndDeletedByTheirKeys) {
    native.Answer("LoginMgr.GetDSSDownloadURL", "https://files/");
    Deliver("1");
    // The doubled slash comes from the answered base, which ends in one, and the separator put
    // before the key. An unknown host gives an empty list.
    EXPECT_THAT(hosts.GetRecentImageURLList("7"), ElementsAre("https://files//7/a.jpg", "https://files//7/b.jpg"));
    EXPECT_THAT(hosts.GetRecentImageURLList("8"), IsEmpty());
    // Drops the calls made so far, leaving only the deletions to compare.
    native.TakeCalls();
    // With two pictures the valid indexes are 0 and 1, so -1 and 2 must send nothing.
    for (const int index : {-1, 1, 2}) hosts.DeleteRecentImage("7", index);
    EXPECT_THAT(native.TakeCalls(), ElementsAre(R"(RealTimeVoicePlatform.DeleteRecentImage("7/b.jpg"))"));
}

TEST_F(HostProfiles, AFaultySynchronisationKeepsTheHostsBeforeTheFault) {
    Deliver("1");
    TakeEvents();
    // A synchronisation replaces the known hosts, so "7" disappears. Entries are read in the order
    // written: "9" is stored before the faulty "1" is reached, which would not happen if the keys
    // were sorted first.
    Receive(R"(10@@@2@@@{"9":{"version":2,"information":"{}","recentImage":"[]"},"1":{"version":"2"}})");
    ExpectError("MsgProcessSyncAllHostInfo");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(hosts.CheckHostInfo("9"));
    EXPECT_FALSE(hosts.CheckHostInfo("7") || hosts.CheckHostInfo("1"));
}

class Attributions : public GameTest {
protected:
    AppsFlyerTrackerCallbacks& tracker = GameObject::Create("Tracker").AddComponent<AppsFlyerTrackerCallbacks>();
};

TEST_F(Attributions, TheSourceFollowsFromTheConversionData) {
    // An organic status wins over any media source. Otherwise the media source is used, then the
    // agency with "N_" in front, then "N_NA"; the text "null" counts as no value, so "agB" gives
    // "N_agB". Empty data also gives "N_NA", while an error status or broken JSON gives an empty
    // source. One tracker serves all cases, so each must also overwrite the previous result.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"af_status":"Organic","media_source":"netA"})", "Organic"},
        {R"({"af_status":"Error"})", ""},
        {R"({"af_status":"Non-organic","media_source":"netA","agency":"agB"})", "netA"},
        {R"({"af_status":"Non-organic","media_source":"null","agency":"agB"})", "N_agB"},
        {R"({"af_status":"Non-organic","agency":null})", "N_NA"},
        {"", "N_NA"},
        {"{", ""},
    };
    for (const auto& [data, source] : cases) {
        tracker.didReceiveConversionData(data);
        EXPECT_EQ(tracker.GetADSource(), source) << data;
    }
    EXPECT_FALSE(tracker.ConversionDataIsReady());
}

TEST_F(Attributions, WaitingScriptsAreToldOnceAndOnlyWhenAProcessIsThere) {
    Lua("told = 0 ProcessBase = {AppsFlyerADSourceChecking = function() told = told + 1 end}");
    tracker.callbacks = GameObject::Create("Label").AddComponent<Text>();
    // The request stays pending through the first message, when no process exists. It is used up
    // by the first message after one is created, so the second of the two below does not raise the
    // count.
    tracker.SetIsReceiveResend(true);
    NativeMessages::Send("Tracker", "didReceiveConversionData", "{}");
    RunFrames();
    EXPECT_EQ(Lua("return told").ToInt(), 0);

    BaseProcLua::New(EProcID::ProcessInGame);
    for (int i = 0; i < 2; ++i) NativeMessages::Send("Tracker", "didReceiveConversionData", "{}");
    NativeMessages::Send("Tracker", "onInAppBillingSuccess", "");
    RunFrames();
    EXPECT_EQ(Lua("return told").ToInt(), 1);
    EXPECT_THAT(tracker.callbacks->text(),
                testing::EndsWith("AppsFlyerTrackerCallbacks:: got conversion data = {}\n"
                                  "AppsFlyerTrackerCallbacks:: got onInAppBillingSuccess succcess\n"));
}

using Shortcuts = EngineTest;

TEST_F(Shortcuts, WhatIsWrittenIsReadBackUnchanged) {
    // The icon is left unset and is written as -1. The slash in the title is escaped too, which
    // the exact comparison below depends on.
    const DynamicShortcut plain{.type = "A", .title = "a/b\n"};
    EXPECT_EQ(plain.ToJson(), R"({"type":"A","icon":-1,"image":"","title":"a\/b\n","subtitle":""})");
    // The second title looks like the boundary between two objects, so a reader that split the
    // list by searching for that text would fail here. The subtitle mixes control characters,
    // which JSON must escape, with characters outside ASCII.
    const DynamicShortcutList list{{plain, {"B", 7, "c:\\pic", "\"},{\"", "\b\t\f\r\x01 副本"}}};
    EXPECT_EQ(DynamicShortcutList::FromJson(list.ToJson()).shortcuts, list.shortcuts);
    EXPECT_EQ(DynamicShortcutList().ToJson(), R"({"shortcuts":[]})");
    EXPECT_THAT(DynamicShortcutList::FromJson("").shortcuts, IsEmpty());

    // A value of the wrong type rejects the whole shortcut instead of falling back to the default
    // icon.
    EXPECT_EQ(DynamicShortcut::FromJson(R"({"type":"A","icon":"big"})"), std::nullopt);
    ExpectError("not an integer");
}

}  // namespace
}  // namespace kavrix::test
