/*
 * Carries out the stored steps on a window through reflection. RunPass makes one Pass, whose
 * cursor starts at the window; each step looks its member up by name in the cursor's class and
 * either moves the cursor on or stores a value there. Place pairs a type with an address and does
 * the unwrapping, the lookup of elements and entries, and the storing. The same steps serve for
 * the end of the window: with clear set, a null takes the place of each object.
 */
#include "ui/components/wnd_property.h"

#include "core/vq_debug.h"
#include "engine/reflect/storage.h"
#include "engine/reflect/type.h"
#include "ui/framework/wnd_form_lua.h"

namespace kavrix {
namespace {

using Step = WndProperty::PropertyDecl;

// A value of any described type, where it lies.
struct Place {
    // What an optional or a shared list holds.
    Place Unwrapped() const {
        // Takes off one wrapper only. The result may have no address, so callers still have to
        // test it.
        return address && type->wrapper ? Place{type->element, type->wrapper->get(address)} : *this;
    }
    Object* object() const { return address && type->reference ? type->reference->get(address) : nullptr; }
    bool IsNull() const { return !address || (type->reference && !object()); }

    // Without an address when there is no such element or entry.
    Place Element(int index) const {
        // In a list of three, indexes 0 to 2 give an address, while -1 and 3 give none, which
        // makes the step fail later.
        const bool inside = index >= 0 && static_cast<std::size_t>(index) < type->list->size(address);
        return {type->element, inside ? type->At(address, index) : nullptr};
    }
    // The lookup is handed the address of an int, so a map with other keys must not be asked; it
    // counts as having no entry.
    Place Entry(int key) const { return {type->element, HasIntKeys() ? type->map->find(address, &key) : nullptr}; }
    bool HasIntKeys() const { return type->key == &TypeOf<int>(); }

    // Null leaves the type's default.
    bool Store(Object* value) const {
        if (!address || !type->assign) return false;
        if (value) return StoreObject(*type, address, value);
        // Copies a newly made value over the old one. The temporary lives until the end of this
        // statement, so its address holds during the call.
        type->assign(address, MakeSharedValue(*type).get());
        return true;
    }

    const TypeInfo* type;
    void* address;
};

// Any member takes no object.
bool FitsExactly(const Step& step, const TypeInfo& type) {
    return !step._object || (type.reference && &type.classInfo() == &step._object.get()->GetClass());
}

// One walk over the steps. Its cursor is the object or record that the next step works on.
class Pass {
public:
    Pass(WndForm& wnd, bool clear) : _wnd(wnd), _clear(clear) {}

    // Answers whether to go on.
    bool Take(const Step& step) {
        // Holds for the first step and for the one after each set step.
        if (!_cursor) MoveTo(_wnd);
        // A Lua window takes the step whole: no member is looked up and the cursor stays where it
        // is.
        if (auto* lua = _cursorObject.As<WndForm_Lua>()) {
            return lua->WndPropertyData(step._act, step._name, step._index, _clear ? Ref() : step._object, _clear);
        }
        switch (step._act) {
            case PropertyAct::Field_Get: return Get(step, true);
            case PropertyAct::Field_Set: return Set(step, true);
            case PropertyAct::Property_Get: return Get(step, false);
            case PropertyAct::Property_Set: return Set(step, false);
        }
        return true;
    }

private:
    bool Get(const Step& step, bool field) {
        const MemberInfo* member = Find(step, field);
        if (!member) return false;
        Place value = Read(*member).Unwrapped();
        if (value.IsNull()) {
            return Fail(field ? "Can't Get Field Value {0} in Type: {1}" : "Can't Get Property Value {0} in Type: {1}",
                        step);
        }
        // The index of a step matters only for a list or a map; for any other value it is ignored.
        if (value.type->list) {
            value = value.Element(step._index).Unwrapped();
            if (value.IsNull()) return FailAtIndex("Can't Get Array Value {0}, index {1} in Type: {2}", step);
        } else if (value.type->map) {
            value = value.Entry(step._index).Unwrapped();
            if (value.IsNull()) return FailAtIndex("Can't Get Dictionary Value {0}, key {1} in Type: {2}", step);
        }
        MoveTo(value);
        return true;
    }

    bool Set(const Step& step, bool field) {
        const MemberInfo* member = Find(step, field);
        if (!member) return false;
        const Place whole = Read(*member);
        const Place value = whole.Unwrapped();
        // A map without an address is treated as a single value, which lets a step without an
        // object reset the whole member. A list without one goes to SetElement, which reports it.
        const bool single = !value.type->list && !(value.type->map && value.address);
        const bool stored = single             ? SetSingle(step, *member, whole)
                            : value.type->list ? SetElement(step, value)
                                               : SetEntry(step, value);
        // What a property gave was a copy.
        if (stored && !field && member->writable() && &member->writtenType() == whole.type) {
            // Write takes a bare address, so the setter's type has to be the very type that was
            // read into the copy.
            member->Write(_cursor, whole.address);
        }
        _cursor = nullptr;
        return stored;
    }

    bool SetSingle(const Step& step, const MemberInfo& member, Place place) const {
        const bool fits = FitsExactly(step, *place.type);
        if (!fits && member.isField()) {
            VQDebug::Log("Field Type: " + place.type->Name());
            // A mismatch implies that the step has an object, so the pointer is not null here.
            VQDebug::Log("Prop Type: " + step._object.get()->GetClass().name());
        }
        // The fit is tested against the step's own object in a clearing pass too; only the value
        // stored turns to null.
        if (fits && member.writable() && place.Store(ValueOf(step))) return true;
        return Fail("Can't Set Field {0} in Type: {1}", step);
    }

    bool SetElement(const Step& step, Place list) const {
        const bool fits = FitsExactly(step, *list.type->element);
        if (fits && !list.address) return Fail("Can't Array Field {0} is NULL in Type: {1}", step);
        if (fits && list.Element(step._index).Store(ValueOf(step))) return true;
        return Fail("Can't Set Array Field {0}, in Type: {1}", step);
    }

    bool SetEntry(const Step& step, Place map) const {
        // Unlike a member or a list element, an entry cannot be set by a step without an object.
        if (map.HasIntKeys() && step._object && FitsExactly(step, *map.type->element)) {
            const Place entry{map.type->element, map.type->map->insert(map.address, &step._index)};
            // Outside a clearing pass a filled entry is kept and the step fails: if key 3 already
            // holds an object, a second set step for key 3 ends the pass. Clearing empties the
            // entry but leaves its key in the map.
            if ((_clear || entry.IsNull()) && entry.Store(ValueOf(step))) return true;
        }
        return Fail("Can't Set Dictionary Field {0}, in Type: {1}", step);
    }

    const MemberInfo* Find(const Step& step, bool field) const {
        // Goes from the cursor's class up to its bases, so a member of the derived class hides one
        // of the same name and kind further up. When the cursor is on a value that is neither an
        // object nor a struct there is no class, and the lookup fails.
        for (const ClassInfo* info = _cursorClass; info; info = info->base()) {
            for (const MemberInfo& member : info->members()) {
                if (member.name == step._name && !member.isStatic && member.isField() == field) return &member;
            }
        }
        Fail(field ? "Can't Find Field {0} in Type: {1}" : "Can't Find Property {0} in Type: {1}", step);
        return nullptr;
    }

    Place Read(const MemberInfo& member) {
        // A field is worked on in place, so a store reaches its owner directly. A property is read
        // into a copy that lasts as long as the pass.
        if (member.isField()) return {member.type, member.Address(_cursor)};
        void* copy = _copies.emplace_back(MakeSharedValue(*member.type)).get();
        member.Read(_cursor, copy);
        return {member.type, copy};
    }

    void MoveTo(Object& object) {
        _cursor = &object;
        _cursorObject = object;
        _cursorClass = &object.GetClass();
        _cursorName = _cursorClass->simpleName();
    }

    void MoveTo(Place place) {
        // Following the reference to the object makes the next lookup use the object's actual
        // class, not the declared type of the member.
        if (Object* object = place.object()) return MoveTo(*object);
        _cursor = place.address;
        _cursorObject = nullptr;
        _cursorClass = place.type->kind == Kind::Struct ? &place.type->classInfo() : nullptr;
        _cursorName = _cursorClass ? std::string(_cursorClass->simpleName()) : place.type->Name();
    }

    Object* ValueOf(const Step& step) const { return _clear ? nullptr : step._object.get(); }

    bool Fail(std::string_view format, const Step& step) const {
        VQDebug::LogWarningFormat(format, step._name, _cursorName);
        return false;
    }
    bool FailAtIndex(std::string_view format, const Step& step) const {
        VQDebug::LogWarningFormat(format, step._name, step._index, _cursorName);
        return false;
    }

    WndForm& _wnd;
    bool _clear;
    void* _cursor = nullptr;
    Ref _cursorObject;
    const ClassInfo* _cursorClass = nullptr;
    std::string _cursorName;
    std::vector<std::shared_ptr<void>> _copies;  // of properties, which the cursor may point into
};

}  // namespace

void WndProperty::RunPass(WndForm* wnd, bool clear) const {
    if (!wnd) return;
    // Pass keeps a bare reference to the window, so the pin has to last for the whole walk.
    const Ref pin(wnd);
    Pass pass(*wnd, clear);
    // A get of "panel" and a set of "icon" fill window.panel.icon; a set of "title" after them
    // fills window.title.
    for (const Step& step : _properties) {
        if (!step._name.empty() && !pass.Take(step)) return;
    }
}

void WndProperty::PropertyDecl::Describe(Type<PropertyDecl>& type) {
    type.NativeOnly()
        .Field("_act", &PropertyDecl::_act, Stored)
        .Field("_name", &PropertyDecl::_name, Stored)
        .Field("_index", &PropertyDecl::_index, Stored)
        .Field("_object", &PropertyDecl::_object, Stored);
}

void WndProperty::Describe(Type<WndProperty>& type) {
    type.Extends<IWndComponent>().NativeOnly().Field("_properties", &WndProperty::_properties, Stored);
}

void WndSubProperty::PropertyDecl::Describe(Type<PropertyDecl>& type) {
    type.Constructor<>()
        .Field("_name", &PropertyDecl::_name, Stored | Script)
        .Field("_index", &PropertyDecl::_index, Stored | Script)
        .Field("_object", &PropertyDecl::_object, Stored | Script);
}

void WndSubProperty::Describe(Type<WndSubProperty>& type) {
    type.Extends<Behaviour>().Field("_properties", &WndSubProperty::_properties, Stored | Script);
}

}  // namespace kavrix
