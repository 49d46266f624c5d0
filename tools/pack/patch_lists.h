// The small files that a client reads from the patch host before any bundle.
#pragma once

#include <string>

#include "engine/base/hash.h"
#include "pack/file_set.h"
#include "pack/pack_settings.h"

namespace kavrix::pack {

// The host list and every list that it names.
FileSet MakePatchLists(const std::string& baseAddress, const PackSettings& settings);

std::string MakeSizeList(const FileSet& bundles, const Hash128& manifestHash);

}  // namespace kavrix::pack
