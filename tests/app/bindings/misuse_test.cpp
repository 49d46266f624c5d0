#include <nlohmann/json.hpp>

#include "app/shell/game_types.h"
#include "engine/assets/asset_bundle.h"
#include "engine/base/files.h"
#include "engine/base/scope_exit.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/storage.h"
#include "engine/reflect/type.h"
#include "support/game/shell_test.h"
#include "support/locations.h"
#include "support/served_content.h"

namespace kavrix::test {
namespace {

constexpr int kShards = 6;

// Tells the script what a class has, and makes the values that it cannot make itself.
class Catalogue {
public:
    Json Describe(const ClassInfo& info) {
        Json members = Json::array(), methods = Json::array();
        for (const MemberInfo& member : info.members()) {
            if (!(member.use & Script)) continue;
            members.push_back(
                {{"name", member.name}, {"static", member.isStatic}, {"type", Describe(member.writtenType())}});
        }
        for (const MethodInfo& method : info.methods()) {
            if (!(method.use & Script)) continue;
            if (method.callable.signature->result) Describe(*method.callable.signature->result);
            Json parameters = Json::array();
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

    Value Specimen(const std::string& name) const {
        if (const auto type = _structs.find(name); type != _structs.end()) {
            return Value::Box(*type->second, MakeSharedValue(*type->second));
        }
        const ClassInfo* wanted = FindClass(name);
        if (!wanted) return {};
        if (wanted == &ClassOf<Object>() || wanted == &ClassOf<GameObject>()) return GameObject::Create();
        if (wanted == &ClassOf<AssetBundle>())
            return std::shared_ptr<Object>(MakeBundle({{"a.txt", "hello"}, {"b.json", "{}"}}));
        const ClassInfo* concrete = ConcreteFormOf(*wanted);
        if (concrete && wanted->IsA(ClassOf<Component>())) return GameObject::Create().AddComponent(*concrete);
        if (concrete && wanted->IsA(ClassOf<Asset>())) return std::shared_ptr<Object>(concrete->Create());
        return {};
    }

private:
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
                if (!(member.use & Script) || NameOf(*member.type) != info.name()) continue;
                sources.push_back({{"class", owner->name()}, {"member", member.name}, {"static", member.isStatic}});
            }
            for (const MethodInfo& method : owner->methods()) {
                const TypeInfo* result = method.callable.signature->result;
                if (!(method.use & Script) || !result || !method.parameters().empty()) continue;
                if (NameOf(*result) != info.name()) continue;
                sources.push_back(
                    {{"class", owner->name()}, {"member", method.name}, {"static", method.isStatic}, {"method", true}});
            }
        }
        return sources;
    }

    static const ClassInfo* ConcreteFormOf(const ClassInfo& wanted) {
        if (wanted.creatable()) return &wanted;
        for (const ClassInfo* info : TypeRegistry::Instance().classes()) {
            if (info->creatable() && info->IsA(wanted)) return info;
        }
        return nullptr;
    }

    Json Describe(const TypeInfo& type) {
        switch (type.kind) {
            case Kind::Bool: return {{"kind", "flag"}};
            case Kind::Integer: return {{"kind", "integer"}};
            case Kind::Float:
            case Kind::Double: return {{"kind", "number"}};
            case Kind::Text:
            case Kind::TextView: return {{"kind", "text"}};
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

    std::map<std::string, const TypeInfo*> _structs;
};

// Whether the application is running, or its services are all absent; and which share of the classes is tried.
class Misuse : public ShellTest, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    // Answers the number of calls made, or nothing when one of them closed the machine.
    std::optional<int> Abuse(const Json& description) {
        RestartEngine();
        RegisterGameTypes(TypeRegistry::Instance());
        if (std::get<bool>(GetParam())) StartToLuaProcess();
        const ScriptRef begin = lua().DoString(_script, "misuse.lua")[0].script();
        const Value table = Lua("return require('cjson').decode").script().Call(description.dump())[0];
        const std::function<Value(std::string)> specimen = [this](const std::string& name) {
            return catalogue.Specimen(name);
        };
        // With KAVRIX_TRACE set, the last line before a crash names the call.
        const std::function<void(std::string)> note = [trace = std::getenv("KAVRIX_TRACE")](const std::string& call) {
            if (trace) std::cerr << call << std::endl;
        };
        for (const ScriptRef step = begin.Call(table, specimen, note)[0].script(); step; RunFrames()) {
            if (const Results calls = step.Call()) return calls[0].ToInt();
        }
        return std::nullopt;
    }

    Catalogue catalogue;

private:
    std::string _script = ReadFileText(SourceDirectory() / "tests/app/bindings/misuse.lua").value();
};

TEST_P(Misuse, NoArgumentMakesABoundMemberCrash) {
    // Some members write files by relative names.
    const ScopeExit restore([folder = std::filesystem::current_path()] {
        std::filesystem::current_path(folder);
        EngineLog::SetPrinting(true);
    });
    std::filesystem::current_path(temp.path());
    EngineLog::SetPrinting(false);

    std::vector<Json> classes;
    for (const ClassInfo* info : TypeRegistry::Instance().classes()) {
        Json description = catalogue.Describe(*info);
        if (!description["members"].empty() || !description["methods"].empty())
            classes.push_back(std::move(description));
    }
    int calls = 0;
    for (size_t i = std::get<int>(GetParam()); i < classes.size(); i += kShards) {
        const std::optional<int> made = Abuse(classes[i]);
        if (made == 0) std::cout << "no object to try: " << classes[i]["name"] << '\n';
        calls += made.value_or(0);
    }
    RestartEngine();
    TakeErrors();
    std::cout << calls << " calls\n";
    EXPECT_GT(calls, 1000);
}

INSTANTIATE_TEST_SUITE_P(Bindings, Misuse, testing::Combine(testing::Bool(), testing::Range(0, kShards)));

}  // namespace
}  // namespace kavrix::test
