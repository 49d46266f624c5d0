// Loads every packed asset once, as the client would, to find the bad sources.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/packer.h"

namespace kavrix::pack {

// Needs a running engine that knows all classes and kinds of asset, and whose application folder holds `packed.app`.
// Answers one "source file: problem" for each bad file.
std::vector<std::string> CheckContent(const PackedContent& packed);

// Answers one "source file: warning" for each design table that no run loads, which `loads` tells by the name of the
// table's class. Such a table packs and would be downloaded, but its rows never reach a getter.
std::vector<std::string> FindUnloadedTables(const PackedContent& packed,
                                            const std::function<bool(std::string_view tableClass)>& loads);

}  // namespace kavrix::pack
