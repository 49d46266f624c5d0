// Describes the canvas, its graphics and its text.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);

}  // namespace kavrix
