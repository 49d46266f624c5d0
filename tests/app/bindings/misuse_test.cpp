/*
 * Lets misuse.lua try the script-bound classes one at a time, and relies on the process living
 * through it, since no single call is checked. Catalogue turns the type registry into JSON
 * descriptions and makes sample objects on demand. Misuse restarts the engine for each class,
 * stocks the objects that need running services, and hands the script the description and a
 * function that fetches samples. The script works in steps with frames run in between, and ends by
 * answering how many calls it made. Describing must come before sampling, because it is what
 * records the struct types.
 */
#include <nlohmann/json.hpp>

#include "app/services/gui_layers.h"
#include "app/shell/game_types.h"
#include "content/resources/asset_bundle_manager.h"
#include "content/resources/manifest_fetch.h"
#include "content/resources/res_mgr.h"
#include "desktop/services/desktop_devices.h"
#include "devtools/console/wnd_form_compare_texture.h"
#include "devtools/tests/cheat_code_factory.h"
#include "engine/animation/animation.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/scope_exit.h"
#include "engine/base/service.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/storage.h"
#include "engine/reflect/type.h"
#include "engine/web/transfer.h"
#include "platform/services/gcloud_voice.h"
#include "support/game/shell_test.h"
#include "support/game/ui_stage.h"
#include "support/hearing.h"
#include "support/locations.h"
#include "support/served_content.h"
#include "ui/framework/wnd_form_factory.h"
#include "ui/framework/wnd_form_lua.h"

namespace kavrix::test {
namespace {

// Each test instance takes every sixth class, so the shards share no class and together cover the
// whole list.
constexpr int kShards = 6;

// Tells the script what a class has, and makes the values that it cannot make itself.
class Catalogue {
public:
    // Besides answering the JSON, this fills _structs through the overload for types, and Specimen
    // depends on that. A class met as a member or parameter is given by name alone, so classes
    // that refer to each other cause no endless recursion.
    Json Describe(const ClassInfo& info) {
        Json members = Json::array(), methods = Json::array();
        for (const MemberInfo& member : info.members()) {
            if (!(member.use & Script)) continue;
            members.push_back(
                {{"name", member.name}, {"static", member.isStatic}, {"type", Describe(member.writtenType())}});
        }
        for (const MethodInfo& method : info.methods()) {
            if (!(method.use & Script)) continue;
            // The description of the result is dropped on purpose: the call is made so that a
            // struct which is merely returned still gets recorded in _structs.
            if (method.callable.signature->result) Describe(*method.callable.signature->result);
            Json parameters = Json::array();
            // Out parameters are left out, so the list can be shorter than the one in the C++
            // signature.
            for (const Parameter& parameter : method.parameters()) {
                if (!parameter.out) parameters.push_back(Describe(*parameter.type));
            }
            methods.push_back({{"name", method.name}, {"static", method.isStatic}, {"parameters", parameters}});
        }
        // An abstract class may be tried through one of the classes that extend it.
        Json descendants = Json::array();
        for (const ClassInfo* other : TypeRegistry::Instance().classes()) {
            if (other != &info && other->IsA(info)) descendants.push_back(other->name());
        }
        return {{"name", info.name()},
                {"members", members},
                {"methods", methods},
                {"descendants", descendants},
                {"sources", SourcesOf(info)}};
    }

    // The classes that the script may want an object of when it tries this one.
    static std::set<std::string> Named(const Json& description) {
        // The names come from three places: the class itself, its descendants, and each "class"
        // key at any depth. The last covers member and parameter types as well as the owners
        // listed under "sources", so those owners get stocked too.
        std::set<std::string> names{description["name"].get<std::string>()};
        for (const Json& descendant : description["descendants"]) names.insert(descendant.get<std::string>());
        const std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_object() && node.contains("class")) names.insert(node["class"].get<std::string>());
            // Iterating over a JSON object visits its values, so one loop serves arrays and
            // objects alike; plain values end the recursion.
            if (node.is_structured()) {
                for (const Json& inner : node) walk(inner);
            }
        };
        walk(description);
        return names;
    }

    // Objects that only a running system hands out, made for one engine.
    void Stock(const std::string& name, Value object) { _stock[name] = std::move(object); }
    // Stocked objects belong to one engine, so this has to run before that engine is restarted, or
    // they would be held beyond its end.
    void ClearStock() { _stock.clear(); }

    // Looks in the stock first, so an object from a maker wins over a freshly made one, then among
    // the structs, then among the classes. An empty value means that none can be made here, and
    // the script has to look to the sources instead.
    Value Specimen(const std::string& name) const {
        if (const auto kept = _stock.find(name); kept != _stock.end()) return kept->second;
        if (const auto type = _structs.find(name); type != _structs.end()) {
            return Value::Box(*type->second, MakeSharedValue(*type->second));
        }
        const ClassInfo* wanted = FindClass(name);
        if (!wanted) return {};
        // Object itself is served by a game object, which is enough where any object will do.
        if (wanted == &ClassOf<Object>() || wanted == &ClassOf<GameObject>()) return GameObject::Create();
        if (wanted == &ClassOf<AssetBundle>())
            return std::shared_ptr<Object>(MakeBundle({{"a.txt", "hello"}, {"b.json", "{}"}}));
        const ClassInfo* concrete = ConcreteFormOf(*wanted);
        if (concrete && wanted->IsA(ClassOf<Component>())) return GameObject::Create().AddComponent(*concrete);
        if (concrete && wanted->IsA(ClassOf<Asset>())) return std::shared_ptr<Object>(concrete->Create());
        return {};
    }

private:
    // Unwraps as the type overload of Describe does, so an optional X counts as X when sources are
    // matched by name. A plain List is not unwrapped, hence a member holding a list of X is no
    // source of X.
    static std::string NameOf(const TypeInfo& type) {
        const bool wrapped = type.kind == Kind::Optional || type.kind == Kind::SharedList;
        return wrapped ? NameOf(*type.element) : type.Name();
    }

    // Where an object of the class may be read from, when none can be made: {class, member, static, method}.
    static Json SourcesOf(const ClassInfo& info) {
        Json sources = Json::array();
        for (const ClassInfo* owner : TypeRegistry::Instance().classes()) {
            if (owner == &info) continue;
            for (const MemberInfo& member : owner->members()) {
                // The names must match exactly: a member typed as a base or a derived class is not
                // taken for a source.
                if (!(member.use & Script) || NameOf(*member.type) != info.name()) continue;
                sources.push_back({{"class", owner->name()}, {"member", member.name}, {"static", member.isStatic}});
            }
            for (const MethodInfo& method : owner->methods()) {
                const TypeInfo* result = method.callable.signature->result;
                // A source must be callable with nothing in hand, so one parameter of any sort,
                // even an out parameter, rules the method out. The "method" flag below tells the
                // script to call the entry rather than read it.
                if (!(method.use & Script) || !result || !method.parameters().empty()) continue;
                if (NameOf(*result) != info.name()) continue;
                sources.push_back(
                    {{"class", owner->name()}, {"member", method.name}, {"static", method.isStatic}, {"method", true}});
            }
        }
        return sources;
    }

    // Prefers the class itself, then takes the first creatable descendant in registry order. Null
    // means that the whole family is abstract or closed to creation.
    static const ClassInfo* ConcreteFormOf(const ClassInfo& wanted) {
        if (wanted.creatable()) return &wanted;
        for (const ClassInfo* info : TypeRegistry::Instance().classes()) {
            if (info->creatable() && info->IsA(wanted)) return info;
        }
        return nullptr;
    }

    // Reduces a type to what the script needs to choose an argument. Wrappers vanish: an optional
    // list of integers becomes {"kind": "list", "element": {"kind": "integer"}}. Maps and
    // functions are told by kind alone, so the types inside them are neither described nor
    // recorded.
    Json Describe(const TypeInfo& type) {
        switch (type.kind) {
            case Kind::Bool: return {{"kind", "flag"}};
            case Kind::Integer: return {{"kind", "integer"}};
            case Kind::Float:
            case Kind::Double: return {{"kind", "number"}};
            case Kind::Text:
            case Kind::TextView: return {{"kind", "text"}};
            // The struct is noted before falling through, because Specimen later gets just a name
            // and needs the TypeInfo to build a value.
            case Kind::Struct: _structs[type.Name()] = &type; [[fallthrough]];
            case Kind::Reference: return {{"kind", "object"}, {"class", type.Name()}};
            case Kind::Optional:
            case Kind::SharedList: return Describe(*type.element);
            case Kind::List: return {{"kind", "list"}, {"element", Describe(*type.element)}};
            case Kind::Map: return {{"kind", "map"}};
            case Kind::Function: return {{"kind", "function"}};
            case Kind::Dynamic: return {{"kind", "any"}};
            case Kind::Script: return {{"kind", "table"}};
            case Kind::Class: return {{"kind", "class"}};
        }
        return {};
    }

    // Grows with each Describe and is not emptied by ClearStock. The pointers are borrowed, so the
    // type descriptions must outlive the catalogue.
    std::map<std::string, const TypeInfo*> _structs;
    std::map<std::string, Value> _stock;
};

// The script's window: a Lua module with a built-in layout, defined as a game's scripts define theirs.
constexpr WndFormID kLuaWindow = 900;
// The tail of a chunk: whoever runs it must first declare the locals id and name, as the
// WndForm_Lua maker does. The "or" guards keep definitions that the game's own scripts already
// made. The last line files the name under its id, where GetWndformName looks it up, and makes the
// module a global of that name.
constexpr const char* kLuaWindowModule = R"(
    EWndFormID = EWndFormID or {GetWndformName = function(_, id) return EWndFormID[id] end}
    WndForm.SetWndFormC = WndForm.SetWndFormC or function(self, c) self.c = c end
    WndForm.WndPropertyData = WndForm.WndPropertyData or function() return 1 end
    local module = {}
    module.__index = module
    function module.Instance() return setmetatable({}, module) end
    function module:GetPrefab(name) return "Misuse/" .. name end
    function module:V_Create() return 1 end
    function module:V_ProcessKeyClick() return 0 end
    EWndFormID[id], _G[name] = name, module
)";

// Both sides of the texture comparison, bound as the window expects.
const std::string kCompareLayout = LayoutJson(
    R"({"type": "WndProperty", "_properties": [
        {"_name": "_TextLeft", "_object": "@L:Engine.Text"}, {"_name": "_TextRight", "_object": "@R:Engine.Text"},
        {"_name": "_TextureLeft", "_object": "@LP:Engine.RawImage"},
        {"_name": "_TextureRight", "_object": "@RP:Engine.RawImage"}]})",
    R"({"name": "L", "rect": {}, "components": [{"type": "Engine.Text"}]},
       {"name": "R", "rect": {}, "components": [{"type": "Engine.Text"}]},
       {"name": "LP", "rect": {}, "components": [{"type": "Engine.RawImage"}]},
       {"name": "RP", "rect": {}, "components": [{"type": "Engine.RawImage"}]})");

// A cheat code that only notes its arguments: the game lists none of its own.
class EchoCheat final : public ICheatCode {
public:
    std::string name() const override { return "Echo"; }
    void Execute(const std::vector<std::string>& args) override { heard = args; }
    std::vector<std::string> heard;
};

// Whether the application is running, or its services are all absent; and which share of the classes is tried.
class Misuse : public ShellTest, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    // Answers the number of calls made, or nothing when one of them closed the machine.
    std::optional<int> Abuse(const Json& description) {
        // The order matters: the stock is let go before its engine ends, the types are registered
        // before anything looks them up, and the makers run after the start because they use
        // whatever services it brought up.
        catalogue.ClearStock();
        RestartEngine();
        RegisterGameTypes(TypeRegistry::Instance());
        if (std::get<bool>(GetParam())) StartToLuaProcess();
        for (const std::string& name : Catalogue::Named(description)) {
            if (const auto maker = _makers.find(name); maker != _makers.end()) catalogue.Stock(name, maker->second());
        }
        // The chunk is loaded afresh for each class, since the restart leaves no Lua state to
        // reuse. Its first result is the function that begins a run.
        const ScriptRef begin = lua().DoString(_script, "misuse.lua")[0].script();
        // The description crosses as text and is decoded in Lua, so the script gets ordinary
        // tables.
        const Value table = Lua("return require('cjson').decode").script().Call(description.dump())[0];
        const std::function<Value(std::string)> specimen = [this](const std::string& name) {
            return catalogue.Specimen(name);
        };
        // With KAVRIX_TRACE set, the last line before a crash names the call.
        const std::function<void(std::string)> note = [trace = std::getenv("KAVRIX_TRACE")](const std::string& call) {
            if (trace) std::cerr << call << std::endl;
        };
        // A step that returns nothing has more to do, and frames run before the next one so that
        // delayed effects of its calls can surface. A step that returns a number ends the run. If
        // a call closes the machine, the reference turns false and the loop ends without a count.
        for (const ScriptRef step = begin.Call(table, specimen, note)[0].script(); step; RunFrames()) {
            if (const Results calls = step.Call()) return calls[0].ToInt();
        }
        return std::nullopt;
    }

    Catalogue catalogue;

private:
    // The ready bundle manager of the start scene, or one made as the start scene would.
    AssetBundleManager& Bundles() {
        // There are two stages, the resource manifest and then the main one, and each is started
        // only if it is not ready yet. A manager that the application already prepared therefore
        // passes straight through.
        if (!AssetBundleManager::Instance()) GameObject::Create("Bundles").AddComponent<AssetBundleManager>();
        AssetBundleManager& bundles = *AssetBundleManager::Instance();
        if (!bundles.IsResourceReady()) bundles.InitResourceMainManifest();
        EXPECT_TRUE(RunUntil([&] { return bundles.IsResourceReady(); }));
        if (!bundles.IsReady()) bundles.InitMainManifest();
        EXPECT_TRUE(RunUntil([&] { return bundles.IsReady(); }));
        return bundles;
    }
    // The request may still be under way, which suits the IVQAsyncOperation maker; Fetched waits
    // for the end, as bundleOP is read from it.
    std::shared_ptr<RequestFile> Request() { return Bundles().LoadAssetBundle("misuse"); }
    std::shared_ptr<RequestFile> Fetched() {
        const auto request = Request();
        EXPECT_TRUE(request && RunUntil([&] { return request->isDone(); }));
        return request;
    }

    // One of the start scene's layers, or of a stage like it, with the native windows registered as the hub does.
    ProxyWndForm& Layer() {
        // With the application running its own system layer is used. Otherwise a stage is made at
        // first need and serves later calls.
        if (ProxyWndForm* system = GuiLayers::Find(EGuiLayer::Layer_System)) return *system;
        if (!_stage) {
            _stage = UiStage::Create();
            WndFormFactory::AutoRegist();
        }
        return _stage->layer(UiStage::kSystemLayer);
    }
    std::shared_ptr<WndForm> Opened(WndFormID id) {
        const std::shared_ptr<WndForm> wnd = Layer().CreateWndForm(id);
        EXPECT_TRUE(wnd && RunUntil([&] { return wnd->isDone(); })) << id;
        return wnd;
    }

    // By class name: how the game gets an object of a class that the catalogue cannot make.
    const std::map<std::string, std::function<Value()>> _makers{
        {ClassOf<AbResultNew>().name(),
         [this] {
             // Called for its effect: the manifests must be ready before the record is checked.
             // The address points at the a.txt that the test installs in misuse.bundle.
             Bundles();
             const auto record = std::make_shared<AbResultNew>(AssetAddress{.bundle = "misuse", .AssetName = "a"},
                                                               ClassOf<TextAsset>());
             EXPECT_TRUE(RunUntil([&] { return ResMgr::Instance().ABResultCheck(*record); }));
             return Value(record);
         }},
        {ClassOf<AssetBundleOP>().name(), [this] { return Value(Fetched()->bundleOP()); }},
        {ClassOf<IVQAsyncOperation>().name(), [this] { return Value(Request()); }},
        {ClassOf<IUniqueObjectOperation>().name(),
         [] { return Value(ResMgr::Instance().GetSpritebyPath("misuse", nullptr)); }},
        {ClassOf<AssetBundleManifest>().name(),
         [this] {
             ManifestFetch fetch(DownloadSource::Web(content->BundleUrl(pack::kPlatform)));
             EXPECT_TRUE(RunUntil([&] { return fetch.Step(); }));
             return Value(fetch.manifest());
         }},
        {ClassOf<AudioClip>().name(),
         [] {
             // The file is added with its extension and loaded without it.
             AddResources({{"Misuse/tone.wav", Tone{.seconds = 0.1f}.File()}});
             return Value(Resources::Load<AudioClip>("Misuse/tone"));
         }},
        {ClassOf<AnimationState>().name(),
         [] {
             Animation& animation = GameObject::Create().AddComponent<Animation>();
             animation.AddClip(*std::make_shared<AnimationClip>(), "misuse");
             return Value(animation.GetState("misuse"));
         }},
        {ClassOf<VoiceEngine>().name(),
         [] {
             // As the desktop host provides it.
             if (!FindService<VoiceEngine>()) Provide<VoiceEngine>(std::make_shared<OfflineVoiceEngine>());
             return Value(GCloudVoice_RealTime_Mgr::GetInstance().VoiceEngine());
         }},
        {ClassOf<ICheatCode>().name(),
         [] {
             // The cast gives the value the interface's type, which is the class this maker is
             // filed under.
             const auto echo = std::make_shared<EchoCheat>();
             CheatCodeFactory::Register(echo);
             return Value(std::static_pointer_cast<ICheatCode>(echo));
         }},
        {ClassOf<IWndForm>().name(), [this] { return Value(SharedFrom(Layer())); }},
        {ClassOf<WndForm_CompareTexture>().name(),
         [this] {
             AddResources({{"Prefabs/NotInBundleWnd/WndForm_CompareTexture.prefab.json", kCompareLayout}});
             return Value(Opened(EWndFormID::WndForm_CompareTexture));
         }},
        {ClassOf<WndForm_Lua>().name(),
         [this] {
             // The path has to agree with GetPrefab in the module, which answers "Misuse/"
             // followed by the window's name.
             AddResources({{"Misuse/WndForm_Misuse.prefab.json", LayoutJson()}});
             lua().DoString(Format("local id, name = {0}, 'WndForm_Misuse' {1}", kLuaWindow, kLuaWindowModule));
             return Value(Opened(kLuaWindow));
         }},
    };
    Handle<UiStage> _stage;

    std::string _script = ReadFileText(SourceDirectory() / "tests/app/bindings/misuse.lua").value();
};

// A crash ends the whole process, so reaching the end is the main result. Script errors raised on
// the way are expected and thrown away.
TEST_P(Misuse, NoArgumentMakesABoundMemberCrash) {
    // Some members write files by relative names.
    const ScopeExit restore([folder = std::filesystem::current_path()] {
        // Runs however the test is left, so later tests in this process find their folder and
        // their log output again.
        std::filesystem::current_path(folder);
        EngineLog::SetPrinting(true);
    });
    std::filesystem::current_path(temp.path());
    EngineLog::SetPrinting(false);
    FileSet application = SmallApplication();
    application["bundles/misuse.bundle/a.txt"] = "hello";
    Install(application);

    // All classes are described before the first engine restart, also those of other shards, so
    // that _structs is complete whichever class is tried. Classes with nothing for scripts are
    // dropped before the shards are dealt.
    std::vector<Json> classes;
    for (const ClassInfo* info : TypeRegistry::Instance().classes()) {
        Json description = catalogue.Describe(*info);
        if (!description["members"].empty() || !description["methods"].empty())
            classes.push_back(std::move(description));
    }
    int calls = 0;
    // Shard 2, for example, tries classes 2, 8, 14 and so on.
    for (size_t i = std::get<int>(GetParam()); i < classes.size(); i += kShards) {
        const std::optional<int> made = Abuse(classes[i]);
        // An empty optional is not equal to 0, so a class that closed the machine is not reported
        // here; it just adds nothing to the sum.
        if (made == 0) std::cout << "no object to try: " << classes[i]["name"] << '\n';
        calls += made.value_or(0);
    }
    catalogue.ClearStock();
    RestartEngine();
    TakeErrors();
    std::cout << calls << " calls\n";
    // Guards against an empty success: if samples or descriptions stopped working, few calls would
    // be made and nothing would crash. The bound holds for each shard by itself.
    EXPECT_GT(calls, 1000);
}

// Two application states times six shards give twelve instances; the end of Range is excluded, so
// the shards run from 0 to 5.
INSTANTIATE_TEST_SUITE_P(Bindings, Misuse, testing::Combine(testing::Bool(), testing::Range(0, kShards)));

}  // namespace
}  // namespace kavrix::test
