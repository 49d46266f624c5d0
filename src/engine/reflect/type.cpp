/*
 * Keeps the descriptions of classes: a builder appends members and methods to a ClassInfo, and a
 * single registry finds that ClassInfo by name or by object. Add claims the name with Begin,
 * prepares an Object class with BeginObject, and only then runs the description, which may replace
 * the base. A clashing name or an ill-fitting getter, setter or method throws during registration.
 * Lookups by object fill a cache that each newly added Object class clears.
 */
#include "engine/reflect/type.h"

#include <cxxabi.h>

#include <map>
#include <set>

#include "engine/base/pointer_map.h"

namespace kavrix {
namespace {

std::string Demangle(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free. It gives null on failure, and the raw
    // name then serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

int DepthOf(const ClassInfo& info) { return info.base() ? 1 + DepthOf(*info.base()) : 0; }

// Follows elements, keys and the parameters of function types, adding one line per undescribed
// class it meets; a null type ends the walk.
void FindUndescribed(const TypeInfo* type, const std::string& user, std::vector<std::string>& found) {
    if (!type) return;
    if (type->classInfo && !type->classInfo().described()) {
        // An event's own class is a template instance; scripts know it by its base.
        const bool embedded = type->reference && type->reference->holding == Holding::Embedded;
        if (!embedded) found.push_back(user + ": " + type->classInfo().name());
    }
    FindUndescribed(type->element, user, found);
    FindUndescribed(type->key, user, found);
    if (!type->function) return;
    for (const Parameter& parameter : type->function->signature->parameters)
        FindUndescribed(parameter.type, user, found);
}

}  // namespace

ClassInfo& detail::MakeClass(const std::type_info& type) {
    // A deque does not move its elements as it grows at the end, so references to a ClassInfo stay
    // valid. The demangled name serves until Begin replaces it.
    static std::deque<ClassInfo> all;
    return all.emplace_back(Demangle(type));
}

// `target` holds the bytes of a pointer that `locate` casts back to find the value. It takes the
// slot in which a property keeps its getter.
void ClassBuilder::AddField(const char* name, Use use, bool isStatic, const TypeInfo& type,
                            void* (*locate)(const void*, void*), Callable target) {
    _info._members.push_back({name, use, isStatic, &type, locate, target, {}});
}

void ClassBuilder::AddProperty(const char* name, Use use, bool isStatic, Callable getter, Callable setter) {
    // A getter takes just the object, or nothing when static, and a setter takes one value more.
    // Without a setter the property cannot be Stored or Authored.
    const size_t owner = isStatic ? 0 : 1;
    if (!getter.signature->result || getter.signature->parameters.size() != owner ||
        (setter && setter.signature->parameters.size() != owner + 1) || (!setter && (use & (Stored | Authored)))) {
        throw std::logic_error(_info._name + "." + name + " lacks a fitting getter or setter");
    }
    _info._members.push_back({name, use, isStatic, getter.signature->result, nullptr, getter, setter});
}

void ClassBuilder::AddMethod(const char* name, Use use, bool isStatic, Callable callable) {
    const auto parameters = callable.signature->parameters;
    if (!isStatic && (parameters.empty() || !parameters.front().type->classInfo)) {
        throw std::logic_error(_info._name + "." + name + " does not take the object first: describe it with Static");
    }
    _info._methods.push_back({name, use, isStatic, callable, {}});
}

// Acts on the method added last, so there must be one already.
void ClassBuilder::SetDefaults(std::initializer_list<Value> values) { _info._methods.back().defaults = values; }

void ClassBuilder::AddConstant(const char* name, const Value& value) {
    // The member holds only a pointer to its Value, so the copy has to stay at one address for the
    // life of the process.
    static std::deque<Value> constants;
    const auto locate = [](const void* target, void*) -> void* { return detail::Cast<Value*>(target); };
    AddField(name, Script | ReadOnly, true, TypeOf<Value>(), locate,
             detail::MakeCallable(nullptr, &constants.emplace_back(value)));
}

struct TypeRegistry::Tables {
    std::vector<const ClassInfo*> classes;
    std::map<std::string, const ClassInfo*, std::less<>> byName;
    PointerMap<const std::type_info*, const ClassInfo*> exact;
    PointerMap<const std::type_info*, const ClassInfo*> nearest;  // of classes that are not described
    std::set<void (*)()> extensions;
};

// The tables must exist before Add uses them. Object's description runs inside this constructor,
// so a call to Instance() from there would re-enter the initialisation of its static.
TypeRegistry::TypeRegistry() : _tables(std::make_unique<Tables>()) { Add<Object>("Engine.Object"); }

TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

bool TypeRegistry::Begin(ClassInfo& info, const char* name) {
    if (info._described) return false;
    // A repeated Add of the same class has returned by now, so a taken name belongs to a different
    // one. The throw comes before `info` is changed.
    if (!_tables->byName.emplace(name, &info).second) {
        throw std::logic_error(std::string("two classes are described as ") + name);
    }
    info._name = name;
    info._described = true;
    _tables->classes.push_back(&info);
    return true;
}

void TypeRegistry::BeginObject(ClassInfo& info, const std::type_info& type, bool (*isInstance)(const Object&),
                               std::unique_ptr<Object> (*create)()) {
    // This is the default base; Extends replaces it when the description runs afterwards.
    if (type != typeid(Object)) info._base = &ClassOf<Object>();
    info._isInstance = isInstance;
    info._create = create;
    _tables->exact[&type] = &info;
    // A cached answer may be too general once this class is known.
    _tables->nearest.Clear();
}

TypeRegistry& TypeRegistry::AddEnum(ClassInfo& info, const char* name, std::vector<Enumerator> members) {
    if (Begin(info, name)) info._enumerators = std::move(members);
    return *this;
}

bool TypeRegistry::FirstTime(void (*extension)()) { return _tables->extensions.insert(extension).second; }

const std::vector<const ClassInfo*>& TypeRegistry::classes() const { return _tables->classes; }

const ClassInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _tables->byName.find(name);
    return found == _tables->byName.end() ? nullptr : found->second;
}

const ClassInfo& TypeRegistry::ClassOfObject(const Object& object) {
    const std::type_info* type = &typeid(object);
    if (const ClassInfo* const* found = _tables->exact.Find(type)) return **found;
    // A reference into the map, so the search below fills the cache entry in place.
    const ClassInfo*& nearest = _tables->nearest[type];
    if (nearest) return *nearest;
    nearest = &ClassOf<Object>();
    for (const ClassInfo* info : _tables->classes) {
        // Entries without `_isInstance`, such as enumerations, are skipped. Object has depth 0, so
        // an object matching classes of depth 1 and 2 gets the second; at equal depth the one
        // registered first stays.
        if (info->_isInstance && info->_isInstance(object) && DepthOf(*info) > DepthOf(*nearest)) nearest = info;
    }
    return *nearest;
}

std::vector<std::string> TypeRegistry::Undescribed() const {
    std::vector<std::string> found;
    for (const ClassInfo* info : _tables->classes) {
        if (info->base() && !info->base()->described()) found.push_back(info->name() + ": " + info->base()->name());
        for (const MemberInfo& member : info->members()) {
            if (member.use & (Script | Stored)) FindUndescribed(member.type, info->name() + "." + member.name, found);
        }
        for (const MethodInfo& method : info->methods()) {
            // Methods that scripts cannot call may use undescribed types freely.
            if (!(method.use & Script)) continue;
            const std::string user = info->name() + "." + method.name;
            FindUndescribed(method.callable.signature->result, user, found);
            for (const Parameter& parameter : method.parameters()) FindUndescribed(parameter.type, user, found);
        }
    }
    return found;
}

const ClassInfo* FindClass(std::string_view name) { return TypeRegistry::Instance().Find(name); }

}  // namespace kavrix
