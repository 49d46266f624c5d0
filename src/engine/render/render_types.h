#pragma once

namespace kavrix {

class TypeRegistry;

// The renderer's classes, and those of the screen and the device's facts.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace kavrix
