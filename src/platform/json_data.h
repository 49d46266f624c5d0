// A JSON value from a platform service: read-only, and cheap to copy. A reader that finds the wrong shape throws; its
// text names what was expected and never what was found, since replies carry tokens.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavrix {

template <class T>
class Type;

class JsonData {
public:
    // The value null.
    JsonData();
    explicit JsonData(nlohmann::ordered_json value);

    static std::optional<JsonData> TryParse(std::string_view text);
    static JsonData Parse(std::string_view text);

    bool IsObject() const;
    // Of elements or members.
    int Count() const;

    JsonData operator[](std::string_view member) const;
    std::vector<JsonData> Elements() const;
    std::vector<std::pair<std::string, JsonData>> Members() const;
    const std::string& AsText() const;
    int AsInt() const;

    // The forgiving forms: nothing when this is no object, or the member is missing or of another kind.
    std::optional<JsonData> Find(std::string_view member) const;
    std::optional<std::string> FindText(std::string_view member) const;
    std::optional<double> FindNumber(std::string_view member) const;

    // Without white space. Bytes that are not UTF-8 are replaced.
    std::string ToJson() const;
    // A text as it is; anything else as JSON.
    std::string ToString() const;

    static void Describe(Type<JsonData>& type);

private:
    JsonData(const JsonData& whole, const nlohmann::ordered_json& part) : _value(whole._value, &part) {}

    std::shared_ptr<const nlohmann::ordered_json> _value;
};

}  // namespace kavrix
