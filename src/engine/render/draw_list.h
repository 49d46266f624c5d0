// What one camera draws in one frame, and how other systems get into it. Opaque things come first, by queue and near
// to far; then transparent ones by sorting order, queue, and far to near. Equals keep the order of their adding.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/census.h"
#include "engine/render/graphics.h"
#include "engine/render/render_state.h"

namespace kavrix {

class Camera;
class Material;
class Mesh;

class Drawable {
public:
    // Draws through `Graphics`, whose target and matrices are the camera's. `part` is the number given to Add.
    virtual void Draw(const Camera& camera, int part) = 0;

protected:
    ~Drawable() = default;
};

struct DrawOrder {
    int queue = RenderQueue::kTransparent;
    int sortingOrder = 0;
    Vector3 position;  // in the world; how far it lies in front of the camera counts
};

class DrawList {
public:
    void Begin(const Camera& camera);

    const Camera& camera() const { return *_camera; }
    // Different for each Begin of the run, so that work done once for a camera's pass can be kept for its length.
    std::uint64_t pass() const { return _pass; }
    bool SeesLayer(int layer) const { return (_cullingMask >> (layer & 31) & 1) != 0; }
    // Whether any of the box, in world space, may lie within the camera's view.
    bool Sees(const Bounds& bounds) const;

    // `drawable` must stay in memory until the camera has drawn, which is within the same frame.
    void Add(Drawable& drawable, int part, const DrawOrder& order);
    // A mesh, with the matrix and all else that its parts share, read when its renderer was found in view. The list
    // draws it itself, so that after the sort a crowd's draws walk the list instead of fetching every renderer from
    // memory a second time. Answers the number that its parts are added with.
    int AddMesh(const Mesh& mesh, const DrawOptions& options);
    // A sub-mesh with a material. The mesh and the material must stay in memory until the camera has drawn, like a
    // drawable; either may be destroyed before, and is then not drawn.
    void AddPart(int mesh, int subMesh, const Material& material, const DrawOrder& order);

    void SortAndDraw();

private:
    // Ordered by two plain numbers, because a crowd's thousands of items are sorted every frame: `order` holds whether
    // it is transparent and the sorting order, `rank` the queue and the distance, each so that unsigned comparison
    // gives the order. Between equals the order of adding holds.
    struct Item {
        std::uint64_t order;
        std::uint64_t rank;
        // The drawable where `mesh` is negative, else the material of a part of that mesh.
        union {
            Drawable* drawable;
            const Material* material;
        };
        int part;  // of the drawable, or the mesh's sub-mesh
        int mesh;  // into `_meshes`
    };
    struct MeshDraw {
        const Mesh* mesh;
        DrawOptions options;
    };

    Item& Add(const DrawOrder& order);
    void Draw(const Item& item);

    // A stable sort by bytes, from the last to the first, that takes time in proportion to the items; it skips the
    // bytes that all items share, which most of `order` and the queue's are.
    void Sort();

    const Camera* _camera = nullptr;
    std::uint64_t _pass = 0;
    std::uint32_t _cullingMask = 0;
    std::array<Vector4, 6> _planes;
    Vector4 _depthPlane;
    std::vector<Item> _items;
    std::vector<Item> _sorted;  // kept, so that a steady frame allocates nothing
    std::vector<MeshDraw> _meshes;
};

// A system that draws things which are not `Renderer`s, such as the canvases. It takes part from its making to its end.
class RenderSource {
public:
    RenderSource();
    virtual ~RenderSource() = default;

    // Once for each camera that renders.
    virtual void Submit(DrawList&) {}
    // After all cameras, onto the whole screen, in pixel space and with a cleared depth and stencil.
    virtual void DrawOverlay() {}
    // The same after the immediate-mode GUI, over its panels.
    virtual void DrawAboveGui() {}

    static void SubmitAll(DrawList& list);
    static void DrawOverlays();
    static void DrawAllAboveGui();

private:
    static void DrawOnScreen(const char* place, void (RenderSource::*draw)());

    Census<RenderSource> _census{*this};
};

}  // namespace kavrix
