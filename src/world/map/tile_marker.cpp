/*
 * Builds the brush marker of a tile layer from two textured quads, one for the tile image and one
 * for the outline around it. CreateMarker makes both under the layer and then hangs the outline on
 * the marker, so the outline follows when UpdateMarker resizes the marker to the brush. Each quad
 * gets its own mesh and material, which the update methods change in place.
 */
#include "world/map/tile_marker.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/map/tile_layer.h"

namespace kavrix {
namespace {

// The quad is 2 units across.
constexpr float kScaleOfOneTile = TileLayer::ICON_SIZE / 2.0f;

GameObject& CreateQuad(std::string name, TileLayer& layer, float scale) {
    GameObject& quad = GameObject::Create(std::move(name), &layer.transform());
    quad.transform().SetLocalPose({}, Quaternion::Euler(-90, 180, 90), {scale, scale, 1});
    quad.AddComponent<MeshFilter>().SetMesh(TileMarker::NewMesh());
    quad.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("2DTile"));
    return quad;
}

Material& MaterialOf(const GameObject& quad) {
    const auto material = quad.GetComponent<MeshRenderer>()->sharedMaterial();
    if (!material) throw NullReferenceError(quad.name() + " has no material");
    return *material;
}

}  // namespace

TileMarker& TileMarker::CreateMarker(TileLayer& layer, std::shared_ptr<Texture> outlineTexture) {
    auto& marker = CreateQuad("Marker", layer, kScaleOfOneTile).AddComponent<TileMarker>();
    marker.outline = CreateQuad("Outline", layer, 2 * kScaleOfOneTile);
    // Must follow the assignment above, because UpdateOutline reaches the material through
    // outline.
    marker.UpdateOutline(std::move(outlineTexture));

    const Vector3 position = marker.transform().position();
    marker.outline->transform().SetParent(marker.transform());
    // Set after the change of parent. The outline takes the marker's x and z but a fixed world
    // height of 0.1.
    marker.outline->transform().SetPosition({position.x, 0.1f, position.z});
    return marker;
}

std::shared_ptr<Mesh> TileMarker::NewMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("2dmesh");
    mesh->SetVertices({{-1, -1, 0.01f}, {1, -1, 0.01f}, {1, 1, 0.01f}, {-1, 1, 0.01f}});
    // The first texture coordinate follows the quad's y and the second its x, so the image's axes
    // are swapped on the mesh.
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    // Normals are worked out from the triangles, so these must be set first.
    mesh->RecalculateNormals();
    return mesh;
}

void TileMarker::UpdateMarker(const Material& material, Vector2, Vector2, int brushSize) {
    Material& own = MaterialOf(gameObject());
    own.SetMainTexture(material.mainTexture());
    // Shows the image once across the whole quad, however large the brush.
    own.SetTextureScale(kMainTextureId, Vector2::one());
    // A brush of 3 gives scale 15, and the quad of 2 units becomes 30 wide, or three tiles.
    transform().SetLocalScale({brushSize * kScaleOfOneTile, brushSize * kScaleOfOneTile, 0.5f});
}

void TileMarker::UpdateOutline(std::shared_ptr<Texture> texture) {
    MaterialOf(*outline).SetMainTexture(std::move(texture));
}

void TileMarker::Destroy() { DestroyImmediate(gameObject()); }

void TileMarker::Describe(Type<TileMarker>& type) {
    type.Extends<Behaviour>().NativeOnly().Field("outline", &TileMarker::outline, Stored);
}

}  // namespace kavrix
