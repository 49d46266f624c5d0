// The arguments of a line from the account SDK.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kavrix {

using TextList = std::vector<std::string>;

// Absent, not empty, when the line had no argument field: scripts see the difference.
using SdkArgs = std::optional<TextList>;

// Both throw when the argument is missing or malformed. Arguments may be passwords, so no error text repeats one.
const std::string& TextArgument(const SdkArgs& args, std::size_t index);
int NumberArgument(const SdkArgs& args, std::size_t index);

}  // namespace kavrix
