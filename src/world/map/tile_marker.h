// The brush that hovers over a tile layer while it is painted: a quad, with a child that shows its outline.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class Material;
class Mesh;
class Texture;
class TileLayer;

class TileMarker : public Behaviour {
public:
    static TileMarker& CreateMarker(TileLayer& layer, std::shared_ptr<Texture> outlineTexture);
    static std::shared_ptr<Mesh> NewMesh();

    // Shows the material's main texture over `brushSize` tiles each way.
    void UpdateMarker(const Material& material, Vector2 tileSize, Vector2 offset, int brushSize);
    void UpdateOutline(std::shared_ptr<Texture> texture);
    // The whole object, at once.
    void Destroy();

    static void Describe(Type<TileMarker>& type);

    Handle<GameObject> outline;
};

}  // namespace kavrix
