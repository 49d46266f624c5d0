/*
 * Overwrites a property's value in place or appends a new entry, so each id occurs at most once.
 */
#include "engine/render/property_block.h"

#include <algorithm>

namespace kavrix {

void PropertyBlock::Set(PropertyId id, Content content) {
    const auto entry = std::ranges::find(_entries, id, &Entry::id);
    if (entry == _entries.end()) {
        _entries.push_back({id, std::move(content)});
    } else {
        entry->content = std::move(content);
    }
}

}  // namespace kavrix
