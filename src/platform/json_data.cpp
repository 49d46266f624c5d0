/*
 * Reads JSON through handles onto one immutable tree. Parsing builds the tree once; each member or
 * element taken from it is another handle that points at its part and shares ownership of the
 * whole, so no subtree is copied and a part may outlive the handle it came from. The strict
 * readers throw through Expect() or operator[], while the forgiving ones build on Find() and
 * answer nothing.
 */
#include "platform/json_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

using Json = nlohmann::ordered_json;

// Copying and writing a value recurse, so a reply must not choose the depth.
constexpr int kDeepestNesting = 64;

void Expect(bool holds, std::string_view kind) {
    if (!holds) throw std::runtime_error(Format("a JSON value is not {0}", kind));
}

}  // namespace

JsonData::JsonData() : JsonData(Json()) {}

JsonData::JsonData(Json value) : _value(std::make_shared<const Json>(std::move(value))) {}

std::optional<JsonData> JsonData::TryParse(std::string_view text) {
    bool tooDeep = false;
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        // Refusing a nested value only drops it from the result, and the parse would still succeed
        // with a piece gone. The flag therefore records the refusal, and once set it also stops
        // anything more from being kept. A number inside 64 nested arrays has depth 64 and passes;
        // inside 65 it fails the text.
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    Json value = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return JsonData(std::move(value));
}

// Malformed and too deeply nested texts throw the same error.
JsonData JsonData::Parse(std::string_view text) {
    auto value = TryParse(text);
    if (!value) throw std::runtime_error("a text is not JSON");
    return *std::move(value);
}

bool JsonData::IsObject() const { return _value->is_object(); }

int JsonData::Count() const {
    // Without this check the library would count null as 0 and a lone number as 1.
    Expect(_value->is_structured(), "an array or object");
    return static_cast<int>(_value->size());
}

JsonData JsonData::operator[](std::string_view member) const {
    auto value = Find(member);
    if (!value) throw std::runtime_error(Format("the JSON member \"{0}\" is missing", member));
    return *std::move(value);
}

std::vector<JsonData> JsonData::Elements() const {
    Expect(_value->is_array(), "an array");
    std::vector<JsonData> elements;
    // The loop must go by reference: the new handle stores the element's address, and a copy would
    // be gone after the round.
    for (const Json& element : *_value) elements.push_back(JsonData(*this, element));
    return elements;
}

std::vector<std::pair<std::string, JsonData>> JsonData::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, JsonData>> members;
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        members.emplace_back(name, JsonData(*this, value));
    }
    return members;
}

// The reference points into the tree, so some handle on that tree must outlive it; one taken from
// a temporary JsonData dangles after the statement.
const std::string& JsonData::AsText() const {
    Expect(_value->is_string(), "a text");
    return _value->get_ref<const std::string&>();
}

int JsonData::AsInt() const {
    // A number written as 1.0 is a floating-point value to the parser and is refused, though it is
    // whole.
    const auto number = _value->is_number_integer() ? ParseInteger(_value->dump()) : std::nullopt;
    Expect(number.has_value(), "a 32-bit integer");
    return *number;
}

std::optional<JsonData> JsonData::Find(std::string_view member) const {
    // On anything but an object the library's find() answers end(), so no check of the kind is
    // needed.
    const auto found = _value->find(std::string(member));
    if (found == _value->end()) return std::nullopt;
    return JsonData(*this, *found);
}

std::optional<std::string> JsonData::FindText(std::string_view member) const {
    const auto value = Find(member);
    if (!value || !value->_value->is_string()) return std::nullopt;
    return value->AsText();
}

std::optional<double> JsonData::FindNumber(std::string_view member) const {
    const auto value = Find(member);
    if (!value || !value->_value->is_number()) return std::nullopt;
    return value->_value->get<double>();
}

// The library's default handler would throw on bytes that are not UTF-8.
std::string JsonData::ToJson() const { return _value->dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string JsonData::ToString() const { return _value->is_string() ? AsText() : ToJson(); }

void JsonData::Describe(Type<JsonData>& type) {
    type.Property("Count", &JsonData::Count)
        .Method("Elements", &JsonData::Elements)
        .Method("ToJson", &JsonData::ToJson)
        .Method("ToString", &JsonData::ToString);
}

}  // namespace kavrix
