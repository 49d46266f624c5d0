/*
 * Lets callers register the camera types without including their headers.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);

}  // namespace kavrix
