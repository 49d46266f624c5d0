// How pictures, materials, shaders, render textures and models become assets. docs/content.md describes the files.
#pragma once

namespace kavrix {

class TypeRegistry;

// The records that those files and their sidecars are read into.
void RegisterRenderFileTypes(TypeRegistry& types);
void AddRenderImporters();

}  // namespace kavrix
