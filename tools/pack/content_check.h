// Loads every packed asset once, as the client would, to find the bad sources.
#pragma once

#include <string>
#include <vector>

#include "pack/packer.h"

namespace kavrix::pack {

// Needs a running engine that knows all classes and kinds of asset, and whose application folder holds `packed.app`.
// Answers one "source file: problem" for each bad file.
std::vector<std::string> CheckContent(const PackedContent& packed);

}  // namespace kavrix::pack
