/*
 * Fills C++ objects and values from JSON, guided by their reflected descriptions. The three
 * functions at the end each make a Loader and run it inside Reporting, which turns a failure into
 * a LoadError with the path to the field. Inside, Load handles null and leaves the rest to
 * TryLoad, which picks a method by kind; structs, lists, maps and records come back to Load or
 * Members for their parts. TryLoad returning false means the JSON has the wrong shape, while more
 * specific problems are thrown.
 */
#include "engine/reflect/serializer.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/numbers.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/storage.h"

namespace kavrix {
namespace {

// Bounds the recursion, so that a deeply nested file ends in an error instead of exhausting the
// stack.
constexpr size_t kDeepestNesting = 200;

// Walks one JSON value, keeping the path to it for the error text.
class Loader {
public:
    explicit Loader(const LoadContext& context) : _context(context) {}

    // Anything that goes wrong in `work` leaves as a LoadError that names the field.
    template <class Work>
    auto Reporting(Work&& work) {
        // Within does not pop its step when `work` throws, so on arrival here _path still leads to
        // the value that failed.
        try {
            return work();
        } catch (const std::exception& error) {
            std::string path;
            // Steps are joined by dots, except before an index: "layers", "[2]", "name" become
            // layers[2].name.
            for (const std::string& step : _path) path += (path.empty() || step.starts_with('[') ? "" : ".") + step;
            throw LoadError(path.empty() ? error.what() : path + ": " + error.what());
        }
    }

    void Members(const ClassInfo& info, void* owner, const Json& json) {
        if (!json.is_object()) throw LoadError("expected an object for " + info.name());
        for (const auto& [key, value] : json.items()) {
            const MemberInfo* member = info.FindMember(key, Stored | Authored);
            // "type" is normally the class name that Record has already used. It is loaded as a
            // field only if the class has such a member and the text names no class.
            if (key == "type" && (!member || NamesClass(value))) continue;
            Within(key, [&, &value = value] {
                if (!member) throw LoadError(info.name() + " has no such stored field");
                Member(*member, owner, value);
            });
        }
    }

    std::shared_ptr<Object> Record(const Json& json, const ClassInfo& wanted) {
        const ClassInfo* info = &wanted;
        // Without a "type" the wanted class itself is created. A wanted class with its own stored
        // "type" field keeps an unknown name for that field; otherwise the name must belong to the
        // wanted class or one derived from it.
        if (const auto named = json.find("type");
            named != json.end() && (NamesClass(*named) || !wanted.FindMember("type", Stored))) {
            info = named->is_string() ? FindClass(named->get_ref<const std::string&>()) : nullptr;
            if (!info || !info->IsA(wanted)) throw LoadError(Format("{0} is no {1}", named->dump(), wanted.name()));
        }
        const std::shared_ptr<Object> object = info->Create();
        Members(*info, object.get(), json);
        // Must follow Members, since OnLoaded expects the stored fields to be filled.
        object->OnLoaded();
        return object;
    }

    void Load(const TypeInfo& type, void* value, const Json& json) {
        // For a type that cannot be nil, null goes on to TryLoad like any other value.
        if (json.is_null() && AcceptsNil(type)) return Reset(type, value);
        if (!TryLoad(type, value, json)) throw LoadError(Format("expected {0}, found {1}", type.Name(), Excerpt(json)));
    }

private:
    template <class Work>
    void Within(std::string step, Work&& work) {
        if (_path.size() > kDeepestNesting) throw LoadError("nested too deeply");
        _path.push_back(std::move(step));
        work();
        _path.pop_back();
    }

    static bool NamesClass(const Json& json) { return json.is_string() && FindClass(json.get<std::string>()); }
    static std::string Excerpt(const Json& json) { return json.is_structured() ? json.type_name() : json.dump(); }
    static std::string Index(size_t index) { return "[" + std::to_string(index) + "]"; }

    static void Reset(const TypeInfo& type, void* value) {
        // Assigns a freshly made value of the same type, which clears what was there before.
        ValueFrame frame;
        type.assign(value, frame.Make(type));
    }

    void Member(const MemberInfo& member, void* owner, const Json& json) {
        if (member.isField()) return Load(*member.type, member.Address(owner), json);
        ValueFrame frame;
        void* value = frame.Make(member.writtenType());
        // A property is loaded into a temporary and written back once. When getter and setter
        // share a type, it starts from the current value, so partial JSON keeps the rest: {"y": 4}
        // on a Bounds size of (2, 2, 2) writes (2, 4, 2).
        if (member.type == &member.writtenType()) member.Read(owner, value);
        Load(member.writtenType(), value, json);
        member.Write(owner, value);
    }

    bool TryLoad(const TypeInfo& type, void* value, const Json& json) {
        switch (type.kind) {
            // The wrapper is given an element first, and the JSON is then loaded into that
            // element.
            case Kind::Optional: return TryLoad(*type.element, type.wrapper->emplace(value), json);
            case Kind::SharedList: return TryLoad(*type.element, type.wrapper->emplace(value), json);
            case Kind::Reference: return Reference(type, value, json);
            case Kind::Struct: return Struct(type, value, json);
            case Kind::Map: return Map(type, value, json);
            default: break;
        }
        if (json.is_array()) return type.kind == Kind::List && List(type, value, json);
        if (json.is_string()) return Text(type, value, json.get_ref<const std::string&>());
        return !json.is_object() && Scalar(json).ConvertTo(type, value);
    }

    static Value Scalar(const Json& json) {
        if (json.is_boolean()) return json.get<bool>();
        if (json.is_number_float()) return json.get<double>();
        // Large unsigned numbers leave here before the signed read below, which could not hold
        // those above the int64 range. So 3000000000 becomes a uint64, -3000000000 an int64 and 7
        // an int.
        if (json.is_number_unsigned() && json > std::numeric_limits<int>::max()) return json.get<std::uint64_t>();
        if (!json.is_number()) return {};
        const auto number = json.get<std::int64_t>();
        return std::in_range<int>(number) ? Value(static_cast<int>(number)) : Value(number);
    }

    static bool Text(const TypeInfo& type, void* value, const std::string& text) {
        if (type.kind == Kind::Dynamic) return detail::Cast<Value>(value) = text, true;
        if (&type == &TypeOf<Bytes>()) {
            auto bytes = FromBase64(text);
            if (!bytes) throw LoadError("expected Base64");
            return detail::Cast<Bytes>(value) = std::move(*bytes), true;
        }
        // An integer type with class info is an enum, and its text is looked up by name. An
        // unknown name returns false and ends in the "expected" error.
        if (type.kind != Kind::Integer || !type.classInfo) return StoreText(type, value, text);
        const auto number = type.classInfo().EnumValue(text);
        return number && StoreInteger(type, value, *number);
    }

    bool List(const TypeInfo& type, void* list, const Json& json) {
        Reset(type, list);
        // A list that cannot be resized is still accepted if it has room: four elements fit one
        // fixed at sixteen, and the others keep their reset value.
        if (!ResizeList(type, list, json.size()) && type.list->size(list) < json.size()) return false;
        for (size_t i = 0; i < json.size(); ++i)
            Within(Index(i), [&] { Load(*type.element, type.At(list, i), json[i]); });
        return true;
    }

    bool Map(const TypeInfo& type, void* map, const Json& json) {
        if (!json.is_object()) return false;
        Reset(type, map);
        for (const auto& entry : json.items()) {
            Within(entry.key(), [&] {
                ValueFrame frame;
                void* key = frame.Make(*type.key);
                // JSON keys are strings, so "12" is turned into a number for an integer key. Text
                // that is no number stays a string, which lets enum names serve as keys.
                const auto number = ParseInteger<std::int64_t>(entry.key());
                Load(*type.key, key, type.key->kind == Kind::Integer && number ? Json(*number) : Json(entry.key()));
                // The key has to be loaded before this, because insert uses it to make the element
                // that is then filled in place.
                Load(*type.element, type.map->insert(map, key), entry.value());
            });
        }
        return true;
    }

    bool Struct(const TypeInfo& type, void* value, const Json& json) {
        const ClassInfo& info = type.classInfo();
        if (!info.described()) throw LoadError(info.name() + " is not described");
        if (json.is_object()) return Members(info, value, json), true;
        if (json.is_string() || json.is_number()) {
            const Value given = json.is_string() ? Value(json.get<std::string>()) : Scalar(json);
            // A string or number stands for a struct only if its class has a static Parse, as the
            // colours do. The first one registered under that name is used.
            const auto parsers = info.FindMethods("Parse");
            const auto parsed = parsers.empty() ? std::nullopt : parsers.front()->TryInvoke(nullptr, {&given, 1});
            return parsed && parsed->ConvertTo(type, value);
        }
        const auto& members = info.storedMembers();
        // An array fills the stored members by position. It may be shorter, leaving the remaining
        // members as they were, but not longer.
        if (!json.is_array() || json.size() > members.size()) return false;
        for (size_t i = 0; i < json.size(); ++i) Within(Index(i), [&] { Member(*members[i], value, json[i]); });
        return true;
    }

    bool Reference(const TypeInfo& type, void* reference, const Json& json) {
        const Holding holding = type.reference->holding;
        if (holding == Holding::Embedded) {
            // An embedded object already exists inside its owner, so it is filled in place, by its
            // actual class, and not replaced.
            Object& object = *type.reference->get(reference);
            return Members(object.GetClass(), &object, json), object.OnLoaded(), true;
        }
        if (json.is_string() && json.get_ref<const std::string&>().starts_with('@')) {
            // The text after the @ is a path that findInner resolves. Without a findInner the
            // reference fails like an unknown path.
            const std::string path = json.get<std::string>().substr(1);
            Object* inner = _context.findInner ? _context.findInner(path, type.classInfo()) : nullptr;
            if (!inner) throw LoadError(Format("no {0} at @{1}", type.Name(), path));
            return StoreObject(type, reference, inner);
        }
        // Nobody else would keep an asset or a record alive.
        if (holding != Holding::Shared && holding != Holding::Any) return false;
        // The temporary from Record owns the new object only until this statement ends, so the
        // reference must have taken its share by then.
        if (json.is_object()) return StoreObject(type, reference, Record(json, type.classInfo()).get());
        if (!json.is_string()) return false;
        const auto& name = json.get_ref<const std::string&>();
        const auto asset = _context.assets ? _context.assets->Resolve(name, type.classInfo()) : nullptr;
        if (!asset) throw LoadError(Format("no {0} named \"{1}\"", type.Name(), name));
        return StoreObject(type, reference, asset.get());
    }

    const LoadContext& _context;
    std::vector<std::string> _path;
};

}  // namespace

// Changes an existing object in place and does not call OnLoaded on it. Fields loaded before an
// error keep their new values.
void LoadMembers(Object& object, const Json& json, const LoadContext& context) {
    Loader loader(context);
    loader.Reporting([&] { loader.Members(object.GetClass(), &object, json); });
}

std::shared_ptr<Object> LoadObject(const Json& json, const ClassInfo& wanted, const LoadContext& context) {
    Loader loader(context);
    return loader.Reporting([&] { return loader.Record(json, wanted); });
}

void LoadValue(const TypeInfo& type, void* value, const Json& json, const LoadContext& context) {
    Loader loader(context);
    loader.Reporting([&] { loader.Load(type, value, json); });
}

}  // namespace kavrix
