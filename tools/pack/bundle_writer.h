// Makes the bytes of a bundle. The same files always give the same bytes.
#pragma once

#include <string>

#include "engine/assets/bundle_index.h"
#include "pack/file_set.h"

namespace kavrix::pack {

std::string WriteBundle(const BundleIndex& index, const FileSet& files);

}  // namespace kavrix::pack
