/*
 * Reads one argument of an SDK line by its index, as text or as an integer, and throws an error
 * that names just the index when it cannot.
 */
#include "platform/sdk/sdk_args.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace kavrix {

const std::string& TextArgument(const SdkArgs& args, std::size_t index) {
    if (!args || index >= args->size()) throw std::runtime_error(Format("argument {0} is missing", index));
    return (*args)[index];
}

int NumberArgument(const SdkArgs& args, std::size_t index) {
    const auto number = ParseInteger(TextArgument(args, index));
    if (!number) throw std::runtime_error(Format("argument {0} is not a number", index));
    return *number;
}

}  // namespace kavrix
