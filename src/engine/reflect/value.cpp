/*
 * Turns native values of any reflected type into a Value and back again, and carries calls and
 * lookups to script objects. Value::From reads through a TypeInfo and picks the form that decides
 * which fields of the Value count. ConvertTo goes the other way by strict rules, while ToInt,
 * ToLong, ToNumber and ToBool first handle nil, flags or text leniently and throw ConversionError
 * on failure. A script value whose machine has closed keeps its stored form, so code that must see
 * it as nil asks form() or IsNil() instead of reading _form.
 */
#include "engine/reflect/value.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/storage.h"

namespace kavrix {

using detail::Cast;

namespace {

// One lasting nil, so that lookups returning a reference have something to refer to when the index
// is out of range.
const Value& Nil() {
    static const Value nil;
    return nil;
}

// Element by element, so that a list of one type can serve as a list of another.
bool ConvertList(const TypeInfo& fromType, const void* from, const TypeInfo& type, void* out) {
    const size_t size = fromType.list->size(from);
    // Views are refused because each element passes through a temporary Value that dies within its
    // iteration, and a view would point into that Value's text.
    if (type.element->kind == Kind::TextView || !ResizeList(type, out, size)) return false;
    for (size_t i = 0; i < size; ++i) {
        // The first element that does not convert ends the loop, leaving `out` resized and partly
        // filled.
        if (!Value::From({fromType.element, fromType.At(from, i)}).ConvertTo(*type.element, type.At(out, i))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Compares the script values themselves, not the ScriptObject pointers. Empty references and those
// into closed machines all count as null, so they equal one another.
bool ScriptRef::operator==(const ScriptRef& other) const {
    return (*this ? _object->identity() : nullptr) == (other ? other._object->identity() : nullptr);
}

// The script may drop this very reference, so each call works on a copy.
Results ScriptRef::Invoke(std::span<const Argument> arguments) const {
    return *this ? std::shared_ptr(_object)->Call(arguments) : Results();
}

Value ScriptRef::Get(const Value& key) const { return *this ? std::shared_ptr(_object)->Get(key) : Value(); }

void ScriptRef::Set(const Value& key, const Value& value) const {
    if (*this) std::shared_ptr(_object)->Set(key, value);
}

int ScriptRef::Length() const { return *this ? _object->Length() : 0; }

Value Value::From(Argument argument) {
    const auto& [typePointer, source] = argument;
    const TypeInfo& type = *typePointer;
    Value value;
    switch (type.kind) {
        case Kind::Bool:
            value._form = Form::Bool;
            value._integer = Cast<bool>(source);
            break;
        case Kind::Integer:
            // An unsigned 64-bit number is kept as the same bits in the signed field:
            // 18446744073709551615 is held as -1, and the UnsignedLong form tells readers to cast
            // it back.
            value._form = type.size < 8 ? Form::Integer : type.isSigned ? Form::Long : Form::UnsignedLong;
            value._integer = ReadInteger(type, source);
            break;
        case Kind::Float:
        case Kind::Double:
            value._form = Form::Number;
            value._number = type.kind == Kind::Float ? Cast<float>(source) : Cast<double>(source);
            value._integer = type.kind == Kind::Float;  // it prints with a float's digits
            break;
        case Kind::Text:
        case Kind::TextView:
            value._form = Form::Text;
            value._text = type.kind == Kind::Text ? Cast<std::string>(source) : Cast<std::string_view>(source);
            break;
        case Kind::Reference:
            if (const Ref object(type.reference->get(source)); object) {
                value._form = Form::Object;
                value._id = object.id();
                value._shared = object.pin();
            }
            break;
        case Kind::Script:
            // An empty reference becomes nil here; one into a closed machine stays a Script, which
            // form() reports as nil.
            value._shared = Cast<ScriptRef>(source).object();
            value._form = value._shared ? Form::Script : Form::Nil;
            break;
        case Kind::Optional:
            if (const void* inner = type.wrapper->get(source)) return From({type.element, inner});
            break;
        // Boxes the list itself under the list's type, sharing ownership with the source, so a
        // change made through either is seen by both. A null pointer gives nil.
        case Kind::SharedList: return Box(*type.element, type.wrapper->share(source));
        case Kind::Function:
            if (type.function->empty(source)) break;
            // A std::function that wraps a script function is unwrapped, so the script gets its
            // own function back and not a wrapper around it.
            if (const ScriptRef* script = type.function->script(source)) return *script;
            [[fallthrough]];
        case Kind::Struct:
        case Kind::List:
        case Kind::Map: return Box(type, MakeSharedValue(type, source));
        case Kind::Dynamic: return Cast<Value>(source);
        case Kind::Class: return Cast<detail::ClassArgument>(source).info->name();
    }
    return value;
}

Value Value::Box(const TypeInfo& type, std::shared_ptr<void> value) {
    Value box;
    // Keeps the rule that the Boxed form has a non-null pointer, which ConvertBoxed relies on.
    if (!value) return box;
    box._form = Form::Boxed;
    box._type = &type;
    box._shared = std::move(value);
    return box;
}

ScriptRef Value::script() const {
    return _form == Form::Script ? ScriptRef(std::static_pointer_cast<ScriptObject>(_shared)) : ScriptRef();
}

int Value::ToInt() const {
    const std::int64_t number = ToLong();
    if (!std::in_range<int>(number)) ThrowMismatch(TypeOf<int>());
    return static_cast<int>(number);
}

std::int64_t Value::ToLong() const {
    // Handled before As, whose strict conversion would turn a flag away from an integer.
    if (IsNil() || _form == Form::Bool) return _integer;
    if (!IsText()) return As<std::int64_t>();
    if (const auto parsed = ParseInteger<std::int64_t>(_text)) return *parsed;
    ThrowMismatch(TypeOf<std::int64_t>());
}

double Value::ToNumber() const {
    if (IsNil() || _form == Form::Bool) return static_cast<double>(_integer);
    if (!IsText()) return As<double>();
    if (const auto parsed = ParseDouble(_text)) return *parsed;
    ThrowMismatch(TypeOf<double>());
}

bool Value::ToBool() const {
    // Goes through ToNumber and not ToLong, so that 0.25 is true instead of being rounded to 0.
    if (IsNil() || _form == Form::Bool || IsNumeric()) return ToNumber() != 0;
    if (const auto parsed = ParseBool(_text)) return *parsed;
    ThrowMismatch(TypeOf<bool>());
}

std::string Value::ToString() const {
    switch (form()) {
        case Form::Nil: return {};
        case Form::Bool: return ToText(_integer != 0);
        case Form::Integer:
        case Form::Long: return ToText(_integer);
        case Form::UnsignedLong: return ToText(static_cast<std::uint64_t>(_integer));
        case Form::Number: return _integer ? ToText(static_cast<float>(_number)) : ToText(_number);
        case Form::Text: return _text;
        case Form::Object: return _id.Resolve() ? _id.Resolve()->ToString() : "null";
        case Form::Script: return "script value";
        case Form::Boxed: return _type->Name();
    }
    return {};
}

bool Value::ConvertTo(const TypeInfo& type, void* out) const {
    if (type.kind == Kind::Dynamic) return Cast<Value>(out) = *this, true;
    // Must follow the Dynamic case, which stores nil as a value, and precede the Optional one,
    // which would fill the optional. `out` is not written, so it keeps the default the caller gave
    // it.
    if (IsNil()) return AcceptsNil(type);
    if (type.kind == Kind::Optional) return ConvertTo(*type.element, type.wrapper->emplace(out));
    const bool integer = type.kind == Kind::Integer;
    switch (_form) {
        case Form::Nil: break;
        case Form::Bool: return type.kind == Kind::Bool && (Cast<bool>(out) = _integer != 0, true);
        case Form::Integer:
        case Form::Long:
            // Integer targets get the whole number untouched; a detour through double would turn
            // 9007199254740993 into 9007199254740992.
            return integer ? StoreInteger(type, out, _integer) : StoreNumber(type, out, static_cast<double>(_integer));
        case Form::UnsignedLong: {
            const auto number = static_cast<std::uint64_t>(_integer);
            return integer ? StoreUnsigned(type, out, number) : StoreNumber(type, out, static_cast<double>(number));
        }
        case Form::Number: return StoreNumber(type, out, _number);
        case Form::Text: return StoreText(type, out, _text);
        case Form::Object: return type.kind == Kind::Reference && StoreObject(type, out, _id.Resolve());
        case Form::Script: return script().object()->ConvertTo(type, out);
        case Form::Boxed: return ConvertBoxed(type, out);
    }
    return false;
}

bool Value::ConvertBoxed(const TypeInfo& type, void* out) const {
    // Types are compared by address, since each TypeInfo's address is its identity.
    if (&type == _type) return type.assign(out, _shared.get()), true;
    if (type.kind == Kind::SharedList) {
        // The same list type is shared without copying. Otherwise, as from a vector of int to a
        // shared vector of double, a new list is made and filled element by element.
        if (type.element == _type) return type.wrapper->adopt(out, _shared, _shared.get()), true;
        return ConvertBoxed(*type.element, type.wrapper->emplace(out));
    }
    return type.kind == Kind::List && _type->kind == Kind::List && ConvertList(*_type, _shared.get(), type, out);
}

void Value::ThrowMismatch(const TypeInfo& wanted) const {
    throw ConversionError(Format("cannot convert {0} to {1}", IsNil() ? "nil" : "'" + ToString() + "'", wanted.Name()));
}

bool Value::operator==(const Value& other) const {
    if (IsNumeric() && other.IsNumeric()) {
        const bool whole = _form != Form::Number && other._form != Form::Number;
        // Numbers compare across forms, so Integer 3 equals Number 3.0. Two whole numbers skip
        // double, in which large neighbours would look equal.
        return whole ? _integer == other._integer : ToNumber() == other.ToNumber();
    }
    if (form() != other.form()) return false;
    // Tests the stored forms because form() may have reported nil for a closed script; script()
    // then compares as null, equal to plain nil.
    if (_form == Form::Script || other._form == Form::Script) return script() == other.script();
    // Fields a form does not use keep their defaults, so comparing them is harmless. Boxed values
    // are equal only when they share the same object; two lists with equal contents differ.
    return _integer == other._integer && _text == other._text && _id == other._id &&
           (_form != Form::Boxed || _shared == other._shared);
}

const Value& Results::operator[](size_t index) const {
    if (index >= _size) return Nil();
    return index == 0 ? _first : _rest[index - 1];
}

// The count before the increment chooses the place: the first value goes to _first, the second to
// _rest[0], which is why operator[] subtracts one.
void Results::Add(Value value) { (_size++ == 0 ? _first : _rest.emplace_back()) = std::move(value); }

ArgList Results::ToList() const {
    const ArgList all = _size > 0 ? MakeArgs(_first) : nullptr;
    if (all) all->insert(all->end(), _rest.begin(), _rest.end());
    return all;
}

const Value& ArgAt(const ArgList& arguments, int index) {
    // ArgCount gives 0 for a null list, so the list is dereferenced only when it exists and holds
    // the index.
    return index >= 0 && index < ArgCount(arguments) ? (*arguments)[index] : Nil();
}

// Each Argument points at an element of `values`, which must stay alive and in place while the
// result is used.
std::vector<Argument> Spread(std::span<const Value> values) {
    std::vector<Argument> arguments;
    for (const Value& value : values) arguments.push_back(Argument::Of(value));
    return arguments;
}

}  // namespace kavrix
