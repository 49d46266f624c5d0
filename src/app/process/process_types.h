// Describes the processes and their manager.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterProcessTypes(TypeRegistry& types);

}  // namespace kavrix
