// Describes the design rows and tables, and adds the importer of their XML.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterDesignTypes(TypeRegistry& types);

}  // namespace kavrix
