/*
 * Calls the functions that BaseProcLua offers to scripts, mostly from real script text, and checks
 * what comes back. The fixture starts the application as far as the Lua process, with a recorder
 * in place of the native side. Answers take one of three ways: results and callbacks land in the
 * scripts' heard list, requests to the platform land in the recorder, and refusals surface as
 * script errors. Taking a list empties it, so a case drains what earlier steps left before it
 * looks at the effect of the next one.
 */
#include <ctime>

#include "app/services/device_reports.h"
#include "app/services/gui_layers.h"
#include "app/services/picture_shapes.h"
#include "content/resources/download_bounds.h"
#include "engine/base/format.h"
#include "engine/base/service.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/events/event_data.h"
#include "engine/device/attribution.h"
#include "engine/render/image_picker.h"
#include "platform/orvo.h"
#include "platform/sdk/orvo_tools.h"
#include "support/game/shell_test.h"
#include "support/native_recorder.h"
#include "ui/framework/proxy_wnd_form.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesTest : public ShellTest {
protected:
    void SetUp() override {
        StartToLuaProcess();
        // Drops the native calls of the launch itself, so that a case sees just the ones it
        // causes.
        native.TakeCalls();
    }

    // The results of a service, written as the scripts' listener writes them.
    std::string Ask(const std::string& call) {
        // The call is pasted behind the prefix, so a second call in the same text has to bring its
        // own BaseProcLua. The empty name makes the line start with its bracket, as in "(nil)".
        // Taking the whole list and keeping its last line also discards whatever was heard
        // earlier.
        Lua("hear('', BaseProcLua." + call + ")");
        return TakeHeard().back();
    }

    // One character for each layer from the top: 'x' hidden, '>' moved out of sight, 'o' in view.
    static std::string Layers() {
        std::string states;
        for (int layer = 0; layer < EGuiLayer::Layer_Max; ++layer) {
            const Handle<GameObject> root = GuiLayers::Get(layer).root();
            // Activity is looked at first, so a hidden layer counts as 'x' wherever it has been
            // moved.
            states += !root->activeSelf() ? 'x' : root->transform().localPosition().x > 5000 ? '>' : 'o';
        }
        return states;
    }

    // Installed while the fixture is constructed, hence before SetUp launches the application.
    NativeRecorder& native = NativeRecorder::Install();
};

TEST_F(ServicesTest, HidingSwitchesAndMovesWholeLayers) {
    // The rows run in one application and build on each other. HideMainUI(true), for instance,
    // turns just the seventh letter of the first row from 'x' to 'o' and leaves the others as they
    // were, so the order of the rows matters.
    for (const auto& [call, layers] : {std::pair{"HideAllUI(false, false, false, false)", "ooxxxxxxxx"},
                                       {"HideMainUI(true)", "ooxxxxoxxx"},
                                       {"HideAllUI(true, true, true, false)", ">o>o>>>>>x"},
                                       {"HideAllUI(true, false, false, false)", "ooooooxxox"},
                                       {"HideAllUI(true, true, false, true)", "xoxxxxxxxo"}}) {
        Ask(call);
        EXPECT_EQ(Layers(), layers) << call;
    }
    // Ten letters in a row mean layers 0 to 9. Both calls answer nil here instead of raising an
    // error.
    EXPECT_EQ(Ask("GetProxyWndForm(10)"), "(nil)");
    EXPECT_EQ(Ask("CreateWndFormLua(-1, 10, nil, false)"), "(nil)");
}

TEST_F(ServicesTest, ALuaWindowGetsItsArgumentsAndFadesAway) {
    // The stubs replace the scripts' own window table: every id leads to WndForm_Bag, and V_Create
    // copies tab out of the argument table, which proves that the table arrived.
    Lua(R"(
        EWndFormID = {GetWndformName = function() return "WndForm_Bag" end}
        function WndForm.SetWndFormC() end
        WndForm_Bag = {Instance = function() return {} end,
                       GetPrefab = function() return "Prefabs/NotInBundleWnd/Plain" end,
                       V_Create = function(self, args) self.tab = args.tab return 1 end,
                       V_Destroy = function() hear("closed") end}
        bag = BaseProcLua.CreateWndFormLua(5, 10, {tab = 3}, false))");
    RunFrames(3);
    EXPECT_EQ(Lua("return bag.tab").ToInt(), 3);
    Ask("FadeOutWndForms(5, 0.1, 0)");
    // Longer than the fade of 0.1 seconds, so V_Destroy has run by the time the list is taken.
    RunSeconds(0.3f);
    EXPECT_THAT(TakeHeard(), testing::Contains("closed()"));
    // The stub names a script window for id 1 as well, so the refusal does not hang on a missing
    // name.
    EXPECT_THAT(LuaError("BaseProcLua.CreateWndFormLua(5, 1, nil, false)"), HasSubstr("not a Lua window"));
}

TEST_F(ServicesTest, TheTutorialPassesATapThroughItsMask) {
    // The mask and TutorialBtn come after Shop among the children and so lie over it. Shop has a
    // Button but no Image; its picture is the child Icon, from which the tap has to find its way
    // up to the button.
    const GameObject& screen = Spawn(R"({"rect": {},
        "components": [{"type": "Engine.Canvas", "sortingOrder": 20000}, {"type": "Engine.GraphicRaycaster"}],
        "children": [{"name": "Shop", "rect": {}, "components": [{"type": "Engine.Button"}],
                      "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Engine.Image"}]}]},
                     {"name": "TutorialMask", "rect": {}, "components": [{"type": "Engine.Image"}]},
                     {"name": "TutorialBtn", "rect": {}, "components": [{"type": "Engine.Image"}]}]})");
    int clicks = 0;
    screen.GetComponentInChildren<Button>()->onClick.AddListener([&] { ++clicks; });
    RunFrames();
    const auto event = std::make_shared<PointerEventData>();
    // The first position meets the button, the second lies in a corner away from it, so two taps
    // make one click.
    for (const Vector2 position : {Vector2(640, 360), Vector2(5, 5)}) {
        event->position = position;
        // The event is a C++ object that script text cannot spell out, so the script returns a
        // function, which is then called with it.
        Lua("return function(event) BaseProcLua.TutorialBtn(event) end").script().Call(event);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(ServicesTest, AMovieCallsBackAfterASecondAndUnloadsDoNotOverlap) {
    // Of the two movie requests just one calls back. The modes 0 and 3 of the second are the ones
    // logged as Full and Fill.
    Lua(R"(Story = {Go = function(self, process) hear("go", self, process == BaseProcLua.Instance) end}
           BaseProcLua.PlayMovie("a.mp4", 4, 0, "Story", "Go")
           BaseProcLua.PlayMovie("a.mp4", 0, 3, "Story", "Go")
           BaseProcLua.UnloadUnusedAssets()
           BaseProcLua.UnloadUnusedAssets())");
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("a.mp4 (Full, Fill) is skipped")));
    // 0.9 seconds and then 0.2 more enclose the one second after which the callback is due:
    // nothing before it, exactly one call after it.
    RunSeconds(0.9f);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(TakeHeard(), ElementsAre("go(self,true)"));
    Ask("UnloadUnusedAssets()");
    // Three requests, two starts: the second came while the first was still under way and was
    // dropped, the third came after it had ended.
    EXPECT_EQ(std::ranges::count(Logged(), "BaseProcLua::UnloadUnusedAssets Start"), 2);
}

TEST_F(ServicesTest, ServersAreDeliveredUpToTheFirstFaultyOne) {
    Lua("WndForm_LoginGame = {AddServerList = function(...) hear('', ...) end}");
    // The first server sits one level deeper and has a blank before its id, yet it is delivered.
    // The second lacks recommand, which raises the error only after the first has gone out.
    EXPECT_THAT(LuaError(R"(BaseProcLua.ParsingServerList("w", [[<a>
        <b><server id=" 1" name="A" ip="h" port="80" serverstatus="-2" recommand="1"/></b>
        <server id="2" name="B" ip="h" port="81" serverstatus="0"/></a>]]))"),
                HasSubstr("recommand"));
    // Text that breaks off fails as a whole, before a server is delivered; the single line
    // expected below covers both calls.
    EXPECT_THAT(LuaError("BaseProcLua.ParsingServerList('w', '<a><server')"), HasSubstr("not XML"));
    EXPECT_THAT(TakeHeard(), ElementsAre("(w,1,A,h,80,-2,1)"));
}

TEST_F(ServicesTest, AnnouncementsFallBackToDefaultsAndAlwaysEnd) {
    // The first entry has an id that is no number and never reaches the scripts. In the second,
    // bnew="x" and starttime="-1" become 0, while the largest unsigned 32-bit value is kept as
    // endtime.
    Lua(R"(BaseProcLua.ParsingAnnouncement([[<a><announcement id="abc"/>
        <announcement id="4" btn="b" title="t" time="d" explain="e" bnew="x" webSite="w" starttime="-1"
                      endtime="4294967295" svr0="1" svr3="7" svr10="8" svr11="9"/></a>]]))");
    // The list holds svr1 to svr10, so svr3 is its third entry and svr10 its tenth; svr0 and svr11
    // are left out. The last call, with true as its second argument, marks the end.
    EXPECT_THAT(TakeHeard(),
                ElementsAre("UpdateAnnouncementData(nil,false,4,b,t,d,e,0,w,0,4294967295,{0,0,7,0,0,0,0,0,0,8})",
                            "UpdateAnnouncementData(nil,true,0,,,,,0,,0,0,nil)"));
}

// Refused before they are read, as a text that is no XML: the announcements make no end call then.
TEST_F(ServicesTest, ListsPastTheirBoundAreRefusedUnread) {
    Lua("WndForm_LoginGame = {AddServerList = function(...) hear('', ...) end}");
    for (const auto& [service, element, bound] :
         {std::tuple{"ParsingServerList('w', list)", "server", DownloadBounds::kServerList},
          std::tuple{"ParsingAnnouncement(list)", "announcement", DownloadBounds::kAnnouncements}}) {
        // One element serves both services: it has the attributes a server needs, and an
        // announcement takes defaults for what it lacks.
        const std::string list =
            Format(R"(<a><{0} id="1" name="A" ip="h" port="80" serverstatus="0" recommand="0"/></a>)", element);
        // Trailing blanks keep the text valid XML and bring it to exactly the bound, which is
        // still accepted. One more blank tips it over.
        Lua(Format("list = [[{0}]] .. string.rep(' ', {1})", list, bound.bytes - list.size()));
        Lua(Format("BaseProcLua.{0}", service));
        EXPECT_THAT(TakeHeard(), testing::Not(IsEmpty())) << element;
        Lua("list = list .. ' '");
        const std::string refusal =
            Format("Refused {0}: {1} bytes, more than {2}", bound.file, bound.bytes + 1, bound.bytes);
        EXPECT_THAT(LuaError(Format("BaseProcLua.{0}", service)), HasSubstr(refusal));
        // The refusal is logged as well as raised, so the log entry has to be expected too.
        ExpectError(refusal);
        EXPECT_THAT(TakeHeard(), IsEmpty()) << element;
    }
}

TEST_F(ServicesTest, TextsAreCutByTheirDisplayWidth) {
    // The results are the text that fits, whether all of it did, and the width used. A Latin
    // letter counts 1 and 龍 counts 2, so 'a龍' needs 3: with a limit of 2 it is cut to 'a', and the
    // width is then 1, not 2. An empty text fits even a negative limit.
    for (const auto& [arguments, results] : {std::pair{"'abc', 3", "(abc,true,3)"},
                                             {"'abc', 2", "(ab,false,2)"},
                                             {"'a龍', 2", "(a,false,1)"},
                                             {"'a龍', 3", "(a龍,true,3)"},
                                             {"'', -1", "(,true,0)"},
                                             {"'a', 0", "(,false,0)"}}) {
        EXPECT_EQ(Ask(Format("CheckStringLenInUTF8({0})", arguments)), results);
    }
}

TEST_F(ServicesTest, ArraysThatScriptsFillReachTheAttributionService) {
    // Writes each pair as one line; the other two functions have to exist but do not matter here.
    struct Recorder : Attribution {
        void Start(const std::string&, const std::string&) override {}
        void RequestConversionData(const std::string&) override {}
        void TrackRichEvent(const std::string& name, const EventValues& values) override {
            for (const auto& [key, value] : values) events.push_back(name + " " + key + "=" + value);
        }
        std::vector<std::string> events;
    };
    const auto recorder = std::make_shared<Recorder>();
    Provide<Attribution>(recorder);
    // The array counts from 0 and has a Length, unlike the script table passed as values, and both
    // are accepted. Two keys with one value send no event and raise no error.
    Lua(R"(local keys = BaseProcLua.CreateStringArray(2)
           assert(keys[0] == nil and keys.Length == 2)
           keys[0], keys[1] = "a", "b"
           BaseProcLua.SendAppsFlyerMessage("level", keys, {"1", "2"})
           BaseProcLua.SendAppsFlyerMessage("uneven", keys, {"1"}))");
    // A repeated key is an error instead, because one event cannot hold two values for it.
    EXPECT_THAT(LuaError("BaseProcLua.SendAppsFlyerMessage('x', {'a', 'a'}, {'1', '2'})"), HasSubstr("twice"));
    EXPECT_THAT(LuaError("BaseProcLua.CreateStringArray(2^30)"), HasSubstr("size"));
    EXPECT_THAT(recorder->events, ElementsAre("level a=1", "level b=2"));
}

TEST_F(ServicesTest, AShortcutTakesOnlyWhatItsModeUses) {
    Lua("for mode = 1, 4 do BaseProcLua.AddShortcutData(mode, 'type', 7, 'image', 'title', 'more') end");
    // Four modes leave three shortcuts, so one of them adds nothing. Arguments that a mode does
    // not use are not passed on: the number stays -1 and the texts stay empty.
    const std::vector<DynamicShortcut> expected{
        {"type", 7, "", "title", "more"}, {"type", -1, "image", "title", ""}, {"type", -1, "", "title", ""}};
    EXPECT_EQ(DeviceReports::Current().shortcuts, expected);
}

TEST_F(ServicesTest, NotifyTellsSecondsFromTimes) {
    // Read once for all rows; the exact comparison relies on the clock standing still until the
    // calls are made.
    const std::int64_t now = OrvoTools::CurrentTimeMillis();
    // Small plain numbers are seconds from now, so 60 becomes now + 60,000 milliseconds, and a
    // number as large as 1900000000000 is a time in itself. The LL suffix makes a 64-bit integer,
    // which is a time however small it is. Six numbers are a date.
    for (const auto& [when, millis] : {std::pair<const char*, std::int64_t>{"60", now + 60'000},
                                       {"3000000", now + 3'000'000'000},
                                       {"1900000000000", 1'900'000'000'000},
                                       {"5LL", 5},
                                       {"2030, 1, 2, 3, 4, 5", OrvoTools::DateTimeToMillis({2030, 1, 2, 3, 4, 5})}}) {
        Ask(Format("Notify('i', 1, 't', 'm', {0})", when));
        EXPECT_THAT(native.TakeCalls(), ElementsAre(EndsWith(Format(" {0}L)", millis)))) << when;
    }
    EXPECT_THAT(LuaError("BaseProcLua.Notify('i', 1)"), HasSubstr("invalid arguments to method: BaseProcLua.Notify"));
}

TEST_F(ServicesTest, RecurringNotificationsFindTheirNextDate) {
    // A Sunday, the last day of its year.
    const std::int64_t then = OrvoTools::DateTimeToMillis({2073, 12, 31, 20, 0, 30});
    // The extra 100 milliseconds keep the clock just past the wanted second, so that rounding
    // cannot leave it one short.
    clock->Advance((then - OrvoTools::CurrentTimeMillis() + 100) / 1000.0);
    // It is 20:00:30. In mode 2, weekday 7 at 20:00:00 has just passed and moves on a week, while
    // 20:01:00 is still today. Mode 3 is daily, and its last number shifts the result: 21:30 less
    // 1800 seconds is 21:00. Mode 5 adds seconds, 14400 of them giving 00:00:30. Modes 7 and 9
    // land two and seven days on, although 21:00 is still ahead today.
    for (const auto& [arguments, date] : {std::pair{"2, 7, 20, 0, 0", "2074,1,7,20,0,0"},
                                          {"2, 7, 20, 1, 0", "2073,12,31,20,1,0"},
                                          {"2, 1, 8, 0, 0", "2074,1,1,8,0,0"},
                                          {"3, 20, 0, 0, 0", "2074,1,1,20,0,0"},
                                          {"3, 21, 30, 0, -1800", "2073,12,31,21,0,0"},
                                          {"5, 14400, 0, 0, 0", "2074,1,1,0,0,30"},
                                          {"7, 9, 0, 0, 0", "2074,1,2,9,0,0"},
                                          {"9, 21, 0, 0, 0", "2074,1,7,21,0,0"},
                                          {"1, 5, 5, 5, 0", "0,0,0,0,0,0"}}) {
        EXPECT_EQ(Ask(Format("GetNotifyDateTime({0})", arguments)), Format("({{{0}}})", date)) << arguments;
    }
    // Mode 1 yields a date of zeros, and a shift of 60 seconds cannot be applied to that.
    EXPECT_THAT(LuaError("BaseProcLua.GetNotifyDateTime(1, 0, 0, 0, 60)"), HasSubstr("not a valid date"));
}

TEST_F(ServicesTest, PickedPicturesAreSquaredUnlessThatIsTooLarge) {
    constexpr Color32 kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};
    Lua("function ProcessBase:OnImagePicked(picture) picked = picture end");
    // Sends a picture the way the device does and returns what the script was handed. The script
    // variable keeps its value until the next pick.
    const auto pick = [this](const std::shared_ptr<Texture2D>& picture) {
        ImagePicker::Current().imagePicked.Invoke(picture);
        return Lua("return picked").object().AsShared<Texture2D>();
    };

    // Two by five becomes five by five with the picture at columns 1 and 2, since (5 - 2) / 2 is
    // 1. The rest is black, and the alpha of 9 has become 255.
    const Bitmap tall = pick(std::make_shared<Texture2D>(Bitmap(2, 5, {255, 0, 0, 9})))->ToBitmap();
    EXPECT_THAT((std::vector{tall.At(0, 4), tall.At(1, 4), tall.At(2, 0), tall.At(3, 0), tall.At(4, 4)}),
                ElementsAre(kBlack, kRed, kRed, kBlack, kBlack));
    const Bitmap wide = pick(std::make_shared<Texture2D>(Bitmap(3, 1, kRed)))->ToBitmap();
    EXPECT_THAT((std::vector{wide.At(2, 0), wide.At(2, 1), wide.At(0, 2)}), ElementsAre(kBlack, kRed, kBlack));
    const auto square = std::make_shared<Texture2D>(4, 4);
    // A picture that is square already is passed on as the same object, not as a copy.
    EXPECT_EQ(pick(square), square);
    // Null shows that the script was called with nil; without a call the variable would still hold
    // the square picture.
    EXPECT_EQ(pick(std::make_shared<Texture2D>(kLargestSquareSide + 1, 1)), nullptr);
    ExpectError("too large");
}

TEST_F(ServicesTest, AMessagePictureGoesWithAHalfSizeCopy) {
    Ask("UploadMessageImage(Engine.Texture2D.New(101, 51))");
    // The two pictures are the last arguments of the native call, the half-size copy behind the
    // full one, hence the counting from the end.
    const std::vector<Value>& sent = native.calls().back().arguments;
    const auto size = [&](int fromEnd) {
        const Bitmap picture = Bitmap::Decode(sent.at(sent.size() - fromEnd).As<Bytes>());
        return std::pair(picture.width(), picture.height());
    };
    EXPECT_EQ(size(2), std::pair(101, 51));
    // Halves go to the even neighbour: 50.5 becomes 50 and 25.5 becomes 26. The next line shows
    // that a side never shrinks to 0.
    EXPECT_EQ(size(1), std::pair(50, 26));
    EXPECT_EQ(HalfSize(Bitmap(1, 3)).width(), 1);
}

TEST_F(ServicesTest, EachScreenshotIsAnsweredOnce) {
    Ask("DoScreenShot(), BaseProcLua.DoScreenShot()");
    // Three outcomes meet two requests: this saved file answers one, the first failure answers the
    // other, and the second failure finds nothing left to answer.
    ImagePicker::Current().imageSaved.Invoke("a.png");
    RunFrames(2);  // without a gallery, both requests fail
    EXPECT_THAT(TakeHeard(), ElementsAre("OnImageSaveSuccess(self,a.png)", "OnImageSaveFail(self)"));
}

TEST_F(ServicesTest, HostProfilesAreCountedLists) {
    // Before any data arrives a profile is nil, whereas the picture list is there with a count of
    // 0.
    EXPECT_EQ(Ask("GetAnchorInfo('7'), BaseProcLua.GetRecentImageURLList('7')"), "(nil,{0})");
    native.Answer("LoginMgr.GetDSSDownloadURL", "d/");
    Orvo::Instance()->MsgReceiver(R"(10@@@1@@@7###1###{"height":"","weight":"","measurements":"","like":"","area":"",)"
                                  R"("loverType":"","signature":""}###["a.jpg"])");
    Ask("SetHostInfo('7', 'h', 'w', 'm', 'l', 'a', 't', 's')");
    // The first entry is the count of those that follow: the id, the seven texts just set, and one
    // picture with its host's id in front.
    EXPECT_EQ(Ask("GetAnchorInfo('7')"), "({9,7,h,w,m,l,a,t,s,7/a.jpg})");
    EXPECT_EQ(Ask("GetRecentImageURLList('7')"), "({1,d//7/a.jpg})");

    native.TakeCalls();
    // Index -1 reaches no picture and sends nothing, index 0 is the first picture, and without an
    // index the text is taken as the picture's key itself.
    Ask("DeleteRecentImage('7', -1), BaseProcLua.DeleteRecentImage('7', 0), BaseProcLua.DeleteRecentImage('k')");
    EXPECT_THAT(native.TakeCalls(), ElementsAre(EndsWith(R"(Image("7/a.jpg"))"), EndsWith(R"(Image("k"))")));
}

}  // namespace
}  // namespace kavrix::test
