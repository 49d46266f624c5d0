// Fills described classes from JSON, and clones them, through their Stored members.
//
// In JSON an enumeration is a member's name or a number; a struct is an object, or an array of its stored members in
// order; a map is an object. A reference is null, "@path" for something in the same document, any other text for an
// asset, or an object (with "type" when it is of a derived class) for a record kept in place.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"

namespace kavrix {

using Json = nlohmann::ordered_json;

// Its text names the field: "components[1].color: expected a number".
class LoadError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct LoadContext {
    AssetResolver* assets = nullptr;
    std::function<Object*(std::string_view path, const ClassInfo& wanted)> findInner;
};

// Keys that name no stored member are errors, except "type". The caller calls OnLoaded.
void LoadMembers(Object& object, const Json& json, const LoadContext& context);
// Makes the class that "type" names, or else `wanted`, fills it and calls OnLoaded.
std::shared_ptr<Object> LoadObject(const Json& json, const ClassInfo& wanted, const LoadContext& context = {});
void LoadValue(const TypeInfo& type, void* value, const Json& json, const LoadContext& context);

template <class T>
std::shared_ptr<T> LoadObject(const Json& json, const LoadContext& context = {}) {
    return std::static_pointer_cast<T>(LoadObject(json, ClassOf<T>(), context));
}

template <class T>
T LoadValue(const Json& json, const LoadContext& context = {}) {
    T value{};
    LoadValue(TypeOf<T>(), &value, json, context);
    return value;
}

// The counterpart of an object in a clone, or null for one outside what is being cloned.
using CloneMap = std::function<Object*(const Object& source)>;

// Assets are shared unless their member is Owned; other shared records are cloned; handles follow `counterpart`.
void CopyMembers(const Object& from, Object& to, const CloneMap& counterpart = {});
// The same, for two objects that are both of `type` exactly, as the parts of a cloned tree are.
void CopyMembers(const ClassInfo& type, const Object& from, Object& to, const CloneMap& counterpart);
std::shared_ptr<Object> CloneObject(const Object& source, const CloneMap& counterpart = {});

template <class T>
std::shared_ptr<T> CloneAs(const T& source) {
    return std::static_pointer_cast<T>(CloneObject(source));
}

}  // namespace kavrix
