// The map for anything that is walked: it keeps insertion order. Change a value through `it.value()` or `map[key]`.
#pragma once

#include <tsl/ordered_map.h>

namespace kavrix {

template <class Key, class Mapped>
using OrderedMap = tsl::ordered_map<Key, Mapped>;

}  // namespace kavrix
