// The base of every component that cameras draw. A subclass says where it is (`bounds`) and either draws one material
// slot at a time (`Draw`) or hands its mesh to the camera's list (`SubmitMesh`); layers, culling and sorting are done
// for it. What no camera sees is never asked to draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/census.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_pool.h"

namespace kavrix {

// Decides for each camera whether a renderer is shown, as levels of detail do.
class RendererFilter {
public:
    virtual ~RendererFilter() = default;
    // For the camera of `list`, during its culling.
    virtual bool Shows(const class Renderer& renderer, const DrawList& list) = 0;
};

class Renderer : public Behaviour, public Drawable {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    // Beside the renderers made just before and after it, which a camera culls one after the other.
    static void* operator new(std::size_t size) { return scene_pool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { scene_pool::Release(block, size); }

    // An empty slot draws nothing.
    const Materials& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(Materials materials);
    std::shared_ptr<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Reading these first replaces shared materials by copies, which belong to this renderer alone.
    const Materials& materials();
    std::shared_ptr<Material> material();

    // In world space.
    virtual Bounds bounds() const = 0;
    // Whether a camera saw it in the last frame that was drawn.
    bool isVisible() const;

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Only a label: everything is drawn in one sorting layer.
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    // Into LightmapSettings; -1 for none.
    int lightmapIndex() const { return _lightmapIndex; }
    void SetLightmapIndex(int index) { _lightmapIndex = index; }
    Vector4 lightmapScaleOffset() const { return _lightmapScaleOffset; }
    void SetLightmapScaleOffset(Vector4 scaleOffset) { _lightmapScaleOffset = scaleOffset; }
    // It holds for as long as its owner keeps it.
    void SetFilter(std::weak_ptr<RendererFilter> filter) { _filter = std::move(filter); }

    // Every renderer in memory that has not been destroyed, enabled or not.
    static std::vector<Renderer*> All();
    // Lets each enabled renderer that the list's camera sees submit itself.
    static void SubmitVisible(DrawList& list);

    static void Describe(Type<Renderer>& type);

protected:
    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;

    // Called for a camera that sees the bounds. Adds one part for each material, numbered by its slot.
    virtual void Submit(DrawList& list, const Bounds& worldBounds);
    // What a renderer of a mesh calls from Submit: the sub-mesh of each slot with its material, drawn by the list
    // with the object's matrix and light map as they are now, and with `bones` for a skin (as `DrawOptions` takes
    // them, with `boneSlots`). Slots past the sub-meshes draw the last one again.
    void SubmitMesh(DrawList& list, const Bounds& worldBounds, const Mesh& mesh, std::span<const Matrix4x4> bones = {},
                    std::span<const std::uint32_t> boneSlots = {}) const;
    // Nothing, for a renderer that only submits meshes.
    void Draw(const Camera&, int) override {}

    // Null for a slot that is empty or gone.
    const Material* MaterialAt(int slot) const;

private:
    struct Enabled;

    void OwnMaterial(std::size_t slot);
    DrawOptions MakeDrawOptions() const;

    Materials _materials;
    std::vector<std::weak_ptr<Material>> _ownCopies;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    int _lightmapIndex = -1;
    Vector4 _lightmapScaleOffset = {1, 1, 0, 0};
    std::weak_ptr<RendererFilter> _filter;
    std::int64_t _lastSeenFrame = -2;
    Census<Renderer> _census{*this};
    Census<Renderer, Enabled> _enabled;
};

}  // namespace kavrix
