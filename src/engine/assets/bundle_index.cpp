/*
 * Converts a bundle's name and dependency list to compact JSON and back; a missing key or a value
 * of the wrong type throws.
 */
#include "engine/assets/bundle_index.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_document.h"

namespace kavrix {

BundleIndex BundleIndex::Parse(std::string_view text) {
    const Json document = ParseJson(text);
    return {document.at("name"), document.at("dependencies").get<std::vector<std::string>>()};
}

std::string BundleIndex::ToText() const { return Json{{"name", name}, {"dependencies", dependencies}}.dump(); }

}  // namespace kavrix
