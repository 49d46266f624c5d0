// The names of C++ classes, for logs and for the objects that are named after one.
#pragma once

#include <string>
#include <typeinfo>

namespace kavrix {

// Without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace kavrix
