/*
 * Demangles a type's runtime name and cuts it down to the bare class name.
 */
#include "core/type_name.h"

#include <boost/core/demangle.hpp>

namespace kavrix {

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // The search for the last colon starts at the first '<', so colons inside template arguments
    // do not count: "a::B<c::D>" gives "B<c::D>". Without a colon, npos + 1 wraps to 0 and the
    // whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace kavrix
