/*
 * Drives the presentation editor as a user would, with taps, drags, typing and keys, and checks
 * both what it shows and what it stores. The fixture loads the sample's layout, widgets and
 * script, and wraps the script's Play and Stop so that Asked() can tell what the editor called. A
 * test usually puts trees into the store with Store, shows the editor with Toggle and picks a tree
 * with Open. From then on edits go to a working copy, which the store keeps under the name "0",
 * and TreeOf compares it with the tree under its own name. Boxes, rows and buttons are found by
 * their paths in the editor's window, so these have to match the layout.
 */
#include <fstream>

#include "app/process/proc_manager.h"
#include "engine/base/application.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text.h"
#include "engine/device/input.h"
#include "engine/reflect/class_info.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"
#include "presentation/skills/performance_leaves.h"
#include "presentation/skills/performance_manager.h"
#include "support/game/ui_test.h"
#include "support/locations.h"
#include "support/screen_test.h"
#include "ui/framework/wnd_form_factory.h"

namespace kavrix::test {
namespace {

using Editor = WndForm_PerformanceEditor;

// Opened as binary so that the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The sample's own layout, widgets and script, on the sample's 1280 x 720 design screen.
class SkillEditor : public WithScreen<UiTest> {
protected:
    SkillEditor() : WithScreen(1280, 720) {
        const auto resources = SourceDirectory() / "sample/app/Resources";
        FileSet files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "Widgets")) {
            if (entry.is_regular_file()) {
                // The key is the path below Resources with forward slashes on every platform, the
                // same form as the layout's path below.
                files[std::filesystem::relative(entry.path(), resources).generic_string()] = ReadFile(entry.path());
            }
        }
        const std::string layout = "Prefabs/NotInBundleWnd/WndForm_PerformanceEditor.prefab.json";
        files[layout] = ReadFile(resources / layout);
        AddResources(files);
        WndFormFactory::Register(EWndFormID::WndForm_PerformanceEditor, ClassOf<Editor>());

        Lua("PlayerObject = {root = Engine.GameObject.New('Player').transform}");
        // Has to run before the chunk below, which takes Play and Stop out of the table that this
        // script fills and puts recording versions in their place.
        lua().DoString(ReadFile(SourceDirectory() / "sample/scripts/Game/PerformanceManagerLua.lua"));
        // The sample's plays, on a hero that only stands there, and what the editor asks of them.
        Lua(R"(Asked = {}
               local P = PerformanceManagerLua
               local play, stop = P.Play, P.Stop
               function P.Play(name, caster, trigger)
                   local id = play(name, caster, trigger)
                   Asked[#Asked + 1] = ("play %s %d: %d"):format(name, trigger, id)
                   return id
               end
               function P.Stop(id) Asked[#Asked + 1] = "stop " .. id; stop(id) end
               Skills = {Caster = function() return {root = PlayerObject.root} end}
               Hero = {Transform = function(picId) Asked[#Asked + 1] = "wear " .. picId end})");
    }

    // What the editor asked of the sample's plays since the last look.
    std::string Asked() {
        // Entries are joined in the order of the calls, for example "play 0 1: 1, play 0 3: 2":
        // name, trigger and the id that came back. The list is then emptied, so a call is seen by
        // one check only.
        const std::string asked = Lua("return table.concat(Asked, ', ')").ToString();
        Lua("Asked = {}");
        return asked;
    }

    // Shows the editor or hides it again. The editor goes on the system layer; the second layer
    // holds the game's windows, which are hidden meanwhile.
    void Toggle() {
        Editor::Toggle(layer(UiStage::kSystemLayer), layer());
        RunFrames();
    }
    // Valid once Toggle has made the editor; before that there may be no instance to refer to.
    static Editor& editor() { return *Editor::Instance(); }
    // Throws on an unknown path, so that a test stops with the path in its message instead of
    // using an empty handle. Where absence is an expected answer, as at the end of a list, the
    // callers use Find themselves.
    static GameObject& Part(std::string_view path) {
        const Handle<GameObject> found = editor().Find(path);
        if (!found) throw std::runtime_error("the editor has no " + std::string(path));
        return *found;
    }
    // The box of that kind, found by its path of kinds from the root: "Cast/Effect".
    static GameObject& Box(std::string_view path) {
        // Children of a box lie under its "anchor", so "Cast/Effect" becomes
        // "middle/mask/anchor/Root/anchor/Cast/anchor/Effect", and an empty path gives the root
        // box.
        return Part("middle/mask/anchor/Root" + (path.empty() ? "" : "/anchor/" + ReplaceAll(path, "/", "/anchor/")));
    }
    // The two lines of text on a box, joined as "4-音效 | sound:42": the node's id and kind, then
    // the field that describes it.
    static std::string Lines(std::string_view path) {
        const auto text = [&](const char* line) {
            return Box(path).transform().Find(line)->GetComponent<Text>()->text();
        };
        return text("txtLine1") + " | " + text("txtLine2");
    }
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
        std::string result(text);
        // The search goes on behind the inserted text. Box replaces "/" by "/anchor/", which holds
        // a "/" itself, so a search from the same place would never end.
        for (size_t at = 0; (at = result.find(from, at)) != result.npos; at += to.size())
            result.replace(at, from.size(), to);
        return result;
    }

    // Right-clicks the box and picks the entry with that text.
    void Menu(std::string_view box, std::string_view entry) {
        user.RightClick(Box(box));
        // The list has ended at the first row that does not exist or is hidden. FAIL leaves this
        // helper only, and the calling test runs on.
        for (int row = 0;; ++row) {
            const Handle<GameObject> found = editor().Find("dropDownList/row" + std::to_string(row));
            if (!found || !found->activeInHierarchy()) FAIL() << "no entry " << entry << " in the menu of " << box;
            if (found->GetComponentInChildren<Text>()->text() == entry) return user.Tap(*found);
        }
    }
    // Selects the old content first, so that the typed text replaces it, and ends the input with
    // Return.
    void Type(std::string_view input, const std::string& text) {
        user.Tap(Part(input));
        user.PressKey(KeyCode::A, KeyCode::LeftControl);
        user.TypeText(text);
        user.PressKey(KeyCode::Return);
    }
    void AnswerName(const std::string& name) {
        Type("confirmBox/inputField", name);
        user.Tap(Part("confirmBox/btnOk"));
    }
    // Gives "hidden" or "title: content", so that one comparison covers both whether the box shows
    // and what it says.
    std::string ConfirmBox() {
        if (!Part("confirmBox").activeSelf()) return "hidden";
        return Part("confirmBox/title").GetComponentInChildren<Text>()->text() + ": " +
               Part("confirmBox/content").GetComponentInChildren<Text>()->text();
    }
    // Each composite as its trigger's number and its leaves' kinds.
    static std::string TreeOf(const std::string& name) {
        const auto tree = PerformanceManager::Instance().GetAsset(name);
        // "none" means that nothing is stored under the name, while a stored tree without
        // composites gives an empty string. A cast with an effect and a sound reads "1: 2 10; ",
        // and one without leaves "1:; ".
        if (!tree) return "none";
        std::string text;
        for (const auto& composite : tree->nodes) {
            text += std::to_string(composite->triggerType) + ":";
            for (const auto& leaf : composite->nodes) text += " " + std::to_string(leaf->pType);
            text += "; ";
        }
        return text;
    }

    // Picks the stored presentation of that name from the file list.
    void Open(const std::string& name) {
        user.Tap(Part("top/btnFile"));
        // The list shows 20 rows at most, and this does not scroll: a name further down needs a
        // filter first.
        for (int row = 0; row < 20; ++row) {
            GameObject& found = Part("dropDownList/row" + std::to_string(row));
            if (found.GetComponentInChildren<Text>()->text() == name) return user.Tap(found);
        }
        FAIL() << name << " is not in the file list";
    }
    // The names of the page's rows from top to bottom. A row is named after the field it edits, so
    // this shows both which fields a page has and their order.
    static std::vector<std::string> PageRows() {
        std::vector<std::string> rows;
        const Transform& anchor = Part("bottom/mask/anchor").transform();
        for (int i = 0; i < anchor.childCount(); ++i) rows.push_back(anchor.GetChild(i).name());
        return rows;
    }
    // Stores a tree with one composite. The trigger must be 1 to 3 and the kinds 1 to 13, as the
    // makers return null for other numbers. SetAsset keeps a clone, so a test that wants to change
    // the stored tree has to fetch it with GetAsset.
    static void Store(const std::string& name, int trigger, std::vector<int> kinds) {
        const auto tree = PerformanceAssetRoot::New();
        tree->nodes.push_back(PerformanceAssetBase::CreateNodeCompositeByType(trigger));
        for (const int kind : kinds) tree->nodes[0]->nodes.push_back(PerformanceAssetBase::CreateNodeLeafByType(kind));
        PerformanceManager::Instance().SetAsset(name, *tree);
    }
};

TEST_F(SkillEditor, ABuiltPresentationIsSavedAndPlayedOnTheCharacter) {
    Toggle();
    ASSERT_TRUE(Editor::ready());
    EXPECT_FALSE(layer().root()->activeSelf()) << "the game's windows are hidden while the editor shows";
    Shoot("editor-empty");

    user.Tap(Part("top/btnNew"));
    AnswerName("fireball");
    EXPECT_EQ(ConfirmBox(), "hidden");
    // The empty path is the root box, whose menu adds composites: the cast becomes trigger 1 and
    // the hit trigger 3.
    Menu("", "新增 施法");
    Menu("", "新增 擊中");
    Menu("Cast", "新增 特效");
    Menu("Cast", "新增 音效");
    Menu("Cast/Effect", "複製");
    Menu("Hit", "貼上");
    // The pasted effect is a second leaf under Hit, and the copied one stays under Cast.
    EXPECT_EQ(TreeOf("0"), "1: 2 10; 3: 2; ");
    Shoot("editor-tree");

    // The leaf leaves its place as soon as it is lifted, and the boxes below it move up.
    const ScreenPoint from = Box("Cast/Sound");
    // Taken before the press, because the box is no longer at this place once it has been lifted.
    user.Press(from);
    // A short first move lifts the leaf, and the second carries it to the box that is to take it.
    user.Move(Vector2{from.position.x + 40, from.position.y - 40}, 4);
    user.Move(Box("Hit"), 4);
    Shoot("editor-drag");
    user.Release();
    EXPECT_EQ(TreeOf("0"), "1: 2; 3: 2 10; ");
    Menu("Cast/Effect", "刪除");
    EXPECT_EQ(TreeOf("0"), "1:; 3: 2 10; ");

    user.Tap(Box("Hit/Sound"));
    Shoot("editor-page");
    Type("bottom/mask/anchor/sound/inputField", "42");
    // The ids 1 to 3 went to the two added leaves and the pasted one, so the dropped sound gets 4.
    EXPECT_EQ(Lines("Hit/Sound"), "4-音效 | sound:42") << "a dropped leaf is pasted, with a new id";
    // Empty and not "none": the name given to the new presentation is already in the store, with a
    // tree that has no nodes yet.
    EXPECT_EQ(TreeOf("fireball"), "") << "nothing is stored before a save";

    user.Tap(Part("top/btnSave"));
    EXPECT_EQ(TreeOf("fireball"), "1:; 3: 2 10; ");
    const auto stored = PerformanceManager::Instance().GetAsset("fireball");
    EXPECT_EQ(std::dynamic_pointer_cast<PerformanceAssetSound>(stored->nodes[1]->nodes[1])->sound, 42);

    user.Tap(Part("top/btnPlay"));
    // The plays run under the name "0", so they show the working copy whether or not it has been
    // saved.
    EXPECT_EQ(Asked(), "play 0 1: 1, play 0 3: 2") << "each trigger of the working copy is played at once";
    user.Tap(Part("top/btnStop"));
    EXPECT_EQ(Asked(), "stop 1, stop 2");
}

TEST_F(SkillEditor, EveryKindOfNodeHasItsPage) {
    // Halves that fit the tree's view.
    Store("kinds", 1, {1, 2, 3, 4, 5, 6, 7});
    Store("more kinds", 1, {8, 9, 10, 11, 12, 13});
    Toggle();
    Open("kinds");
    // Ordered by the number of the kind, which the loop relies on: the boxes up to Cast/BeHit are
    // kinds 1 to 7 in the first tree, those from Cast/CameraShake on are kinds 8 to 13 in the
    // second. The rows are compared in order, so moving a field on its page means moving it here.
    const std::pair<const char*, std::vector<std::string>> pages[] = {
        {"Cast", {"editorDelay"}},
        {"Cast/Action",
         {"editorDesc", "anim", "target", "delaytime", "rate", "fadein", "fadeout", "partmode", "partstart", "partend",
          "holdtime", "長度", "FrameRate", "總Frame"}},
        {"Cast/Effect", {"editorDesc",  "asset",
                         "target",      "part",
                         "hp",          "delaytime",
                         "playtime",    "rate",
                         "repeat",      "positionx",
                         "positiony",   "positionz",
                         "scale",       "usetargetrotation",
                         "rotationx",   "rotationy",
                         "rotationz",   "isfollow",
                         "fadeouttime", "maxvisibledistance",
                         "noautoscale"}},
        {"Cast/Group", {"editorDesc", "delaytime"}},
        {"Cast/Bullet", {"editorDesc",        "asset",           "source",
                         "sourcepart",        "sourcehp",        "target",
                         "targetpart",        "targethp",        "delaytime",
                         "flytime",           "speed",           "scale",
                         "sourcepositionx",   "sourcepositiony", "sourcepositionz",
                         "targetpositionx",   "targetpositiony", "targetpositionz",
                         "useservertime",     "isfollow",        "fadeouttime",
                         "maxvisibledistance"}},
        {"Cast/Decal",
         {"editorDesc", "asset", "target", "delaytime", "playtime", "radius", "positionx", "positiony", "positionz",
          "usetargetrotation", "rotationy", "autoturn", "isfollow", "scaling", "scalingrete"}},
        {"Cast/Move", {"editorDesc", "delaytime", "playtime"}},
        {"Cast/BeHit", {"editorDesc", "delaytime", "fragment", "interval", "damageprop"}},
        {"Cast/CameraShake",
         {"editorDesc", "delaytime", "target", "num", "positionx", "positiony", "positionz", "rotationx", "rotationy",
          "rotationz", "frequency", "decrease"}},
        {"Cast/Hide", {"editorDesc", "delaytime", "playtime"}},
        {"Cast/Sound", {"editorDesc", "target", "sound", "soundlength", "soundtimes", "soundinterval", "delaytime"}},
        {"Cast/HideWeapon", {"editorDesc", "delaytime", "playtime", "index"}},
        {"Cast/SpecialHit", {"editorDesc", "delaytime"}},
        {"Cast/Trace",
         {"editorDesc", "asset", "target", "part", "hp", "delaytime", "playtime", "speed", "radius", "positionx",
          "positiony", "positionz", "scale", "autoturn"}},
    };
    for (const auto& [box, rows] : pages) {
        // The first box of the second half. A new entry before it must belong to "kinds", one
        // after it to "more kinds".
        if (std::string_view(box) == "Cast/CameraShake") Open("more kinds");
        user.Tap(Box(box));
        EXPECT_EQ(PageRows(), rows) << box;
        if (std::string_view(box) == "Cast/Effect") Shoot("editor-effect-page");
    }
    user.Tap(Box(""));
    // 14 is the number of rows of Cast/Trace, the last box tapped above.
    EXPECT_EQ(PageRows().size(), 14u) << "the root has no page, and leaves the last one in place";
}

TEST_F(SkillEditor, ATallTreeScrollsAndZoomsSoThatEveryBoxCanBeReached) {
    Store("kinds", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    Toggle();
    Open("kinds");
    GameObject& trace = Box("Cast/Trace");
    // Thirteen leaves are more than the view holds, so the last one starts outside it.
    EXPECT_FALSE(SimulatedUser::CanReach(trace));
    const Handle<Scrollbar> bar = Part("middle/scrollbarV").GetComponent<Scrollbar>();
    ASSERT_TRUE(bar->gameObject().activeSelf());
    // 1 is the lower end of the bar, which brings the last leaf into view.
    bar->SetValue(1);
    RunFrames();
    ASSERT_TRUE(SimulatedUser::CanReach(trace));
    user.Tap(trace);
    EXPECT_EQ(PageRows().front(), "editorDesc");

    Part("top/sliderUIScale").GetComponent<Slider>()->SetValue(0.5f);
    RunFrames();
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "at half size the whole tree fits";
    // The view had been scrolled to its end before the zoom, so this also shows that the old
    // scroll position does not leave the last box out of reach once the bar is gone.
    EXPECT_TRUE(SimulatedUser::CanReach(Box("Cast/Trace")));
    Part("top/sliderUIScale").GetComponent<Slider>()->SetValue(0);
    RunFrames();
    // At scale 0 the tree is switched off altogether.
    EXPECT_FALSE(Part("middle/mask/anchor").activeSelf());
}

TEST_F(SkillEditor, APickedAnimationNamesTheBoxAndFillsTheInformationRows) {
    Store("slash", 1, {1});
    Toggle();
    Open("slash");
    user.Tap(Box("Cast/Action"));
    // Joins the button texts of the three rows, with a space after each, so three empty rows give
    // three spaces.
    const auto info = [&] {
        std::string text;
        for (const char* row : {"長度", "FrameRate", "總Frame"}) {
            text +=
                Part(std::string("bottom/mask/anchor/") + row + "/button").GetComponentInChildren<Text>()->text() + " ";
        }
        return text;
    };
    EXPECT_EQ(info(), "   ") << "the script knows no animation 0";

    user.Tap(Part("bottom/mask/anchor/anim/button"));
    Shoot("editor-animations");
    GameObject& fast = Part("dropDownList/row3");
    EXPECT_EQ(fast.GetComponentInChildren<Text>()->text(), "02_fast") << "a name is shown from after its first _";
    user.Tap(fast);
    EXPECT_EQ(Lines("Cast/Action"), "0-動作 | anim:02_fast");
    // The rows agree with each other: 0.6 seconds at 60 frames a second are 36 frames.
    EXPECT_EQ(info(), "0.6 60 36 ");
    // The leaf keeps the number of the animation, 4, and not the index of the picked row, which
    // was 3.
    EXPECT_EQ(std::dynamic_pointer_cast<PerformanceAssetAction>(Editor::WorkingCopy()->nodes[0]->nodes[0])->anim, 4);
}

// Every picker of a page offers its choices as words, and shows the word of what was picked, also when the page is
// built again from the stored number.
TEST_F(SkillEditor, ThePickersOfAPageReadAsWords) {
    // Two leaves are needed, because the loop below taps the other one to make the page go away
    // and come back.
    Store("lists", 1, {1, 2});
    Toggle();
    Open("lists");
    // Reads the open list up to the first row that is absent or hidden, so an extra choice fails
    // the comparison just as a lost one does.
    const auto shownTexts = [&] {
        std::vector<std::string> texts;
        for (int row = 0;; ++row) {
            const Handle<GameObject> found = editor().Find("dropDownList/row" + std::to_string(row));
            if (!found || !found->activeInHierarchy()) return texts;
            texts.push_back(found->GetComponentInChildren<Text>()->text());
        }
    };
    const auto button = [&](const std::string& field) {
        return Part("bottom/mask/anchor/" + field + "/button").GetComponentInChildren<Text>()->text();
    };
    // picked is both the row to tap and the index of the expected word: for partmode, row 2 must
    // leave "NormalizedTime" on the button.
    const struct {
        const char* box;
        const char* field;
        std::vector<std::string> choices;
        int picked;
    } pickers[] = {
        {"Cast/Action", "partmode", {"無", "Time", "NormalizedTime", "Frame"}, 2},
        {"Cast/Action", "target", {"自身", "目標", "地面", "擊中目標"}, 3},
        {"Cast/Effect", "part", {"root", "身體", "右手武器", "左手武器", "坐騎", "背飾"}, 4},
        {"Cast/Effect",
         "hp",
         {"root", "HP_head", "HP_right", "HP_left", "HP_back", "HP_ride", "HP_hit", "HP_bltop", "HP_blbottom",
          "HP_tail"},
         1},
        {"Cast/Effect",
         "usetargetrotation",
         {"跟隨目標轉向", "使用一次目標轉向", "使用一次來源轉向", "不跟隨轉向", "朝向固定座標", "朝向一次來源"},
         5},
    };
    for (const auto& [box, field, choices, picked] : pickers) {
        user.Tap(Box(box));
        user.Tap(Part(std::string("bottom/mask/anchor/") + field + "/button"));
        EXPECT_EQ(shownTexts(), choices) << field;
        user.Tap(Part("dropDownList/row" + std::to_string(picked)));
        EXPECT_EQ(button(field), choices[picked]) << field << " after the pick";
        // Leaving for the other box and returning builds the page again, so the word now has to be
        // worked out from what the leaf holds.
        user.Tap(Box(box == std::string_view("Cast/Action") ? "Cast/Effect" : "Cast/Action"));
        user.Tap(Box(box));
        EXPECT_EQ(button(field), choices[picked]) << field << " on a page built again";
    }
}

TEST_F(SkillEditor, NamesThatWouldLoseWorkAreRefused) {
    Store("fireball", 3, {2});
    Toggle();
    Open("fireball");
    // Tries a name and checks that the reason is shown, that the box closes on OK, and that
    // neither the stored tree nor the name on the file button has changed. It can therefore be
    // called several times in a row on the same open file.
    const auto refused = [&](const char* button, const std::string& name, const char* why) {
        user.Tap(Part(button));
        AnswerName(name);
        EXPECT_EQ(ConfirmBox(), std::string("錯誤: ") + why) << button << " " << name;
        if (name == "abc.xml") Shoot("editor-refused");
        user.Tap(Part("confirmBox/btnOk"));
        EXPECT_EQ(ConfirmBox(), "hidden");
        EXPECT_EQ(TreeOf("fireball"), "3: 2; ") << button << " " << name;
        EXPECT_EQ(Part("top/btnFile").GetComponentInChildren<Text>()->text(), "fireball");
    };
    refused("top/btnNew", "fireball", "檔案名稱已經存在。");
    refused("top/btnNew", "", "檔案名稱不能為空。");
    // "0" is the name under which the working copy is stored, so it is turned down like an empty
    // name.
    refused("top/btnSaveAs", "0", "檔案名稱不能為空。");
    refused("top/btnSaveAs", "abc.xml", "檔案名稱不能包含「.xml」。");
    EXPECT_FALSE(PerformanceManager::Instance().IsAssetExist("abc.xml"));

    // The refused names must leave no trace: the next save still goes to "fireball", and a
    // permitted name then stores the same tree a second time.
    Menu("Hit", "新增 音效");
    user.Tap(Part("top/btnSave"));
    EXPECT_EQ(TreeOf("fireball"), "3: 2 10; ") << "saving goes on under the name that was kept";
    user.Tap(Part("top/btnSaveAs"));
    AnswerName("iceball");
    EXPECT_EQ(TreeOf("iceball"), "3: 2 10; ");
    user.Tap(Part("top/btnSaveAs"));
    user.Tap(Part("confirmBox/btnCancel"));
    EXPECT_EQ(ConfirmBox(), "hidden");
}

TEST_F(SkillEditor, AListOpenedAfterAnotherIsMeasuredAnew) {
    for (int i = 1; i <= 25; ++i) Store("fire" + std::to_string(i), 1, {});
    for (int i = 1; i <= 22; ++i) Store("ice" + std::to_string(i), 1, {});
    Toggle();
    const Handle<Scrollbar> bar = Part("dropDownList/scrollbar").GetComponent<Scrollbar>();
    // Sets the filter and opens the list, then counts the visible rows. The list has other
    // children as well, such as the scrollbar and the background, so rows are told by their names.
    const auto list = [&](const std::string& filter) {
        Type("top/inputFileFilter", filter);
        user.Tap(Part("top/btnFile"));
        int rows = 0;
        const Transform& all = Part("dropDownList").transform();
        for (int i = 0; i < all.childCount(); ++i) {
            rows += all.GetChild(i).name().starts_with("row") && all.GetChild(i).gameObject().activeSelf();
        }
        return std::to_string(rows) + " rows, " +
               (bar->gameObject().activeSelf() ? std::to_string(bar->numberOfSteps()) + " steps" : "no bar");
    };
    // 25 names in 20 rows leave 5 steps to scroll. At the lower end the first row therefore shows
    // the sixth name.
    EXPECT_EQ(list("fire"), "20 rows, 5 steps");
    bar->SetValue(1);
    EXPECT_EQ(Part("dropDownList/row0").GetComponentInChildren<Text>()->text(), "fire6");
    // Closes the open list, so that the tap inside list() opens it again instead of closing it.
    user.Tap(Part("top/btnFile"));
    // 22 - 20 = 2 steps. The bar was left at its end by the longer list, and nothing of that may
    // carry over.
    EXPECT_EQ(list("ice"), "20 rows, 2 steps");
    Shoot("editor-file-list");
    user.Tap(Part("top/btnFile"));
    // The filter leaves ice1 and ice10 to ice19, 11 names that fit without a bar, and the
    // background shrinks to 11 rows of 28.
    EXPECT_EQ(list("ice1"), "11 rows, no bar");
    EXPECT_EQ(Part("dropDownList/bg").GetComponent<RectTransform>()->rect().size(), (Vector2{200, 11 * 28}));
}

TEST_F(SkillEditor, ALeafThatNobodyTakesGoesBackAndAnAltDragCopies) {
    Store("fireball", 1, {2, 10, 9});
    const auto stored = PerformanceManager::Instance().GetAsset("fireball");
    // Gives the stored leaves the ids 7, 8 and 9. This has to come before Open, which makes the
    // working copy from them.
    for (int i = 0; i < 3; ++i) stored->nodes[0]->nodes[i]->nodeID = 7 + i;
    Toggle();
    Open("fireball");
    // The modifier stays down until after the release, so it is held both when the leaf is lifted
    // and when it is dropped.
    const auto drag = [&](std::string_view leaf, ScreenPoint to, KeyCode modifier = KeyCode::None) {
        if (modifier != KeyCode::None) InputFeed::KeyDown(modifier);
        const ScreenPoint from = Box(leaf);
        user.Press(from);
        user.Move(Vector2{from.position.x + 30, from.position.y - 30}, 3);
        user.Move(to, 3);
        user.Release();
        if (modifier != KeyCode::None) InputFeed::KeyUp(modifier);
    };
    // A point where no box takes the leaf. It must return to its place between the other two, not
    // to the end.
    drag("Cast/Sound", {900, 300});
    EXPECT_EQ(TreeOf("0"), "1: 2 10 9; ");
    EXPECT_EQ(Lines("Cast/Sound"), "8-音效 | sound:0") << "it keeps its id";

    drag("Cast/Effect", Box("Cast"), KeyCode::LeftAlt);
    EXPECT_EQ(TreeOf("0"), "1: 2 10 9 2; ");
    drag("Cast/Hide", Box("Cast/Effect"), KeyCode::LeftAlt);
    EXPECT_EQ(TreeOf("0"), "1: 2 10 9 2; ") << "a leaf takes no drop";
    const auto tree = PerformanceManager::Instance().GetAsset("0");
    // The copy gets the id after the greatest in the tree, 9 + 1, while the leaf it was made from
    // stays where it was.
    EXPECT_EQ(tree->nodes[0]->nodes[3]->nodeID, 10);
}

TEST_F(SkillEditor, TheEditorHidesTheGamesWindowsWhileItShowsAndKeepsItsWork) {
    Store("fireball", 3, {2});
    Toggle();
    Open("fireball");
    Toggle();
    EXPECT_FALSE(editor().IsShow());
    EXPECT_TRUE(layer().root()->activeSelf());
    // The second Toggle hid the window without giving up its content, so the opened tree must be
    // there again without another Open.
    Toggle();
    EXPECT_TRUE(editor().IsShow());
    EXPECT_FALSE(layer().root()->activeSelf());
    EXPECT_EQ(Lines("Hit/Effect"), "0-特效 | asset:");

    user.RightClick(Box("Hit"));
    Shoot("editor-menu");
    // The first Escape closes the menu. The second finds nothing to close but still counts as
    // taken, so the key goes no further.
    EXPECT_TRUE(stage->OfferKey(KeyCode::Escape));
    EXPECT_FALSE(Part("dropDownList").activeSelf());
    EXPECT_TRUE(stage->OfferKey(KeyCode::Escape));
    EXPECT_TRUE(editor().IsShow()) << "outside the game, Escape only closes what is open in the editor";
}

TEST_F(SkillEditor, WithoutItsLayoutTheGameKeepsItsWindows) {
    // Deletes the layout that the fixture had put among the resources, so the editor cannot be
    // built. The game's windows must then stay, or the player would be left with an empty screen.
    std::filesystem::remove(std::filesystem::path(Application::dataPath()) /
                            "Resources/Prefabs/NotInBundleWnd/WndForm_PerformanceEditor.prefab.json");
    Toggle();
    TakeErrors();
    EXPECT_FALSE(Editor::Instance());
    EXPECT_TRUE(layer().root()->activeSelf());
}

TEST_F(SkillEditor, InTheGameEscapeLeavesTheEditorAndGivesTheCharacterBack) {
    GameProcMgr::CreateInstance();
    // The game process is reduced to the few calls defined here. What counts is that ProcessInGame
    // is current, since Escape leaves the editor in the game but not outside it.
    Lua(R"(ProcessBase = {SetProcessC = function() end}
           ProcessInGame = {Instance = function() return {} end, V_Enter = function() return true end})");
    GameProcMgr::Instance()->SwitchProc(EProcID::ProcessInGame, false);
    GameProcMgr::Instance()->Update(0);
    // Lets the editor's own request to close run the same Toggle as the tests.
    PerformanceEditorHooks::Instance().toggleEditor = [this] { Toggle(); };
    Store("fireball", 3, {2});
    Toggle();
    Open("fireball");
    // Changes the character in two ways, battle state and figure 1001, both of which closing the
    // editor has to undo.
    user.Tap(Part("top/chkBattleState"));
    Lua("PerformanceManagerLua.EditorTransform(1001)");
    user.PressKey(KeyCode::Space);
    EXPECT_EQ(Asked(), "wear 1001, play 0 3: 1");

    user.Tap(Part("top/btnNew"));
    user.Tap(Part("confirmBox/inputField"));
    user.PressKey(KeyCode::Space);
    // A new play stops the running one first, so the two never overlap.
    EXPECT_EQ(Asked(), "stop 1, play 0 3: 2") << "Space plays, also while a name is typed";
    Shoot("editor-new-name");
    EXPECT_TRUE(stage->OfferKey(KeyCode::Escape));
    EXPECT_EQ(ConfirmBox(), "hidden");
    // The first Escape closed the name box alone, and the battle state has to last until the
    // editor itself goes.
    EXPECT_EQ(Lua("return PerformanceManagerLua.inBattle").ToBool(), true);
    EXPECT_TRUE(stage->OfferKey(KeyCode::Escape));
    RunFrames();
    EXPECT_FALSE(editor().IsShow());
    EXPECT_TRUE(layer().root()->activeSelf());
    // Closing stops the play that was still running and then takes off the figure that was put on.
    EXPECT_EQ(Asked(), "stop 2, wear 0");
    EXPECT_EQ(Lua("return PerformanceManagerLua.inBattle").ToBool(), false);
}

}  // namespace
}  // namespace kavrix::test
