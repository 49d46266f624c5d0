// The JSON files among the assets. Safe on any thread.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset_path.h"
#include "engine/reflect/serializer.h"

namespace kavrix {

// Whether the file has a double JSON extension, such as ".prefab.json". A plain ".json" file is only text.
bool IsAssetDocument(std::string_view path);

// Throws LoadError, naming line and column, for text that is not JSON or is nested beyond all reason.
Json ParseJson(std::string_view text);

// Every text of the document that has the form of a reference to a file. Which of them are references only the
// document's importer knows; those that name no file surely are not.
std::vector<AssetReference> PossibleReferences(const Json& document);

}  // namespace kavrix
