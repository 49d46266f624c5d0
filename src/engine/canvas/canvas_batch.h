// The picture of one canvas that is sorted by itself: its renderers in draw order, and their meshes joined into as few
// draws as that order allows. It is made again only in a frame in which one of them has changed, moved or faded.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/reflect/handle.h"
#include "engine/render/draw_list.h"
#include "engine/render/dynamic_geometry.h"

namespace kavrix {

class Canvas;
class CanvasGroup;
class CanvasRenderer;
class GameObject;
class Graphic;
class Material;
class Texture;

class CanvasBatch final : public Drawable {
public:
    explicit CanvasBatch(Canvas& owner) : _owner(owner) {}

    void InvalidateOrder() { _orderStale = true; }
    // -1 for a renderer that is not in this batch.
    int DepthOf(const CanvasRenderer& renderer);
    // Those whose nearest canvas is the given one.
    std::vector<Graphic*> GraphicsOf(const Canvas& canvas);

    void Update(const Canvas& root);
    void Draw() const;
    void Draw(const Camera&, int) override { Draw(); }

private:
    static constexpr int kNoGroup = -1;

    struct Entry {
        Handle<CanvasRenderer> renderer;
        const Canvas* canvas;  // only compared
        int group;
        bool pop;
        // As they were when the batch was made.
        std::uint32_t version = 0;
        std::uint32_t worldVersion = 0;
    };

    struct Group {
        Handle<CanvasGroup> group;
        int parent;       // always an earlier one
        float alpha = 1;  // with its parents'
    };

    struct Call {
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
        Rect covered;
        IndexRange range;
    };

    // A mesh whose vertices have been appended, and whose triangles still have to be.
    struct Piece {
        std::span<const std::uint32_t> indices;  // of the renderer's mesh
        std::uint32_t firstVertex;
        size_t call;
    };

    // The space that the vertices are kept in: that of the root canvas.
    struct RootSpace {
        Matrix4x4 fromWorld;
        Vector2 corner;
        float pixelsPerUnit;  // 0 where there is no pixel grid
    };

    void UpdateOrder();
    int CollectGroupsAbove(const GameObject* object);
    void Collect(const GameObject& object, const Canvas* canvas, int group);
    // Each answers whether anything changed since the batch was made.
    bool PollGroups();
    bool PollRenderers();
    static bool NoteVersions(Entry& entry, const CanvasRenderer& renderer);
    void Rebuild(const Canvas& root);
    void FetchEntrySoon(size_t renderer, size_t mesh) const;
    void Append(Entry& entry, const RootSpace& space);
    size_t ChooseCall(const std::shared_ptr<Material>& material, const std::shared_ptr<Texture>& texture, Rect covered);
    void WriteIndices();

    Canvas& _owner;
    bool _orderStale = true;
    bool _geometryStale = true;
    std::vector<Entry> _entries;
    std::vector<Group> _groups;
    std::vector<Piece> _pieces;
    std::vector<Call> _calls;
    DynamicGeometry _geometry;
    Matrix4x4 _toWorld;
};

}  // namespace kavrix
