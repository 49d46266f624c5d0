#include "engine/reflect/cast_table.h"

#include <deque>
#include <memory>

#include "engine/base/pointer_map.h"

namespace kavrix {

const CastTable& CastTable::Of(const Object& object) {
    // Never destroyed, because an object may outlive any static; classes do not change while the process runs.
    struct Tables {
        PointerMap<const std::type_info*, CastTable*> byType;
        std::deque<CastTable> all;
    };
    static Tables& tables = *std::make_unique<Tables>().release();
    CastTable*& table = tables.byType[&typeid(object)];
    if (!table) table = &tables.all.emplace_back();
    return *table;
}

std::ptrdiff_t CastTable::Remember(const std::type_info& target, std::ptrdiff_t offset) const {
    _entries.push_back({&target, offset});
    return offset;
}

}  // namespace kavrix
