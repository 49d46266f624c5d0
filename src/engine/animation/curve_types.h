// Describes curves and gradients.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterCurveTypes(TypeRegistry& types);

}  // namespace kavrix
