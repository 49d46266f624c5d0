/*
 * Reads the text of the settings file field by field; a field that is left out keeps its default.
 * The helpers throw errors that name the field, and Parse adds the file's name to them.
 */
#include "pack/pack_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_document.h"
#include "engine/base/text.h"
#include "pack/file_set.h"

namespace kavrix::pack {
namespace {

std::string TextOf(const std::string& field, const Json& value) {
    if (!value.is_string()) throw std::runtime_error(field + ": a text is expected");
    return value;
}

// Accepts "1.2.3" but not "1.2", "1..3" or "1.2.3b".
bool IsVersion(std::string_view text) {
    const auto parts = Split(text, '.');
    return parts.size() == 3 && std::ranges::all_of(parts, [](const std::string& part) {
               return !part.empty() && std::ranges::all_of(part, IsAsciiDigit);
           });
}

void ReadField(PackSettings& settings, const std::string& field, const Json& value) {
    if (field == "builtIn") {
        if (!value.is_array()) throw std::runtime_error(field + ": a list is expected");
        // The plan holds bundle names in lower case, so "UI/Shop" has to become "ui/shop" to
        // match.
        for (const Json& name : value) settings.builtIn.push_back(ToLower(TextOf(field, name)));
    } else if (field == "minimumVersion") {
        settings.minimumVersion = TextOf(field, value);
        if (!IsVersion(settings.minimumVersion))
            throw std::runtime_error(field + ": a version such as 1.2.3 is expected");
    } else if (field == "contentVersion") {
        settings.contentVersion = TextOf(field, value);
    } else {
        // Failing here keeps a misspelled setting from being silently ignored.
        throw std::runtime_error(field + ": there is no such setting");
    }
}

}  // namespace

PackSettings PackSettings::Parse(std::string_view text) try {
    const Json document = ParseJson(text);
    // Without this, an empty list would pass as settings with nothing but defaults.
    if (!document.is_object()) throw std::runtime_error("an object is expected");
    PackSettings settings;
    for (const auto& [field, value] : document.items()) ReadField(settings, field, value);
    return settings;
} catch (const std::exception& error) {
    throw SourceError(kFileName, error.what());
}

}  // namespace kavrix::pack
