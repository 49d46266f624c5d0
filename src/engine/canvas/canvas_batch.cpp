#include "engine/canvas/canvas_batch.h"

#include "engine/base/prefetch.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/graphic.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace kavrix {

namespace {

// How far ahead of the renderer that is appended the next ones are asked for.
constexpr size_t kFetchRendererAhead = 8;
constexpr size_t kFetchMeshAhead = 4;

// How many draws a mesh may pass on its way back to one that it can join.
constexpr size_t kLookBack = 16;
constexpr float kFlat = 0.01f;
// What a mesh outside the canvas's plane counts as covering: it can appear anywhere.
constexpr Rect kEverywhere{-1e30f, -1e30f, 2e30f, 2e30f};

Color32 Tinted(Color32 color, const Color& tint) {
    return tint == Color::white() ? color : ToColor32(ToColor(color) * tint);
}

// A scaled or turned mesh is left alone: it cannot be sharp, and would only move less smoothly.
void SnapToPixels(Matrix4x4& matrix, Vector2 corner, float pixelsPerUnit) {
    if (std::abs(matrix(0, 0) - 1) > 1e-3f || std::abs(matrix(1, 1) - 1) > 1e-3f) return;
    for (const int axis : {0, 1}) {
        // Rounds at a quarter: layouts often end on half pixels, where noise would decide.
        const float pixel = std::floor((matrix(axis, 3) - corner[axis]) * pixelsPerUnit + 0.25f);
        matrix(axis, 3) = corner[axis] + pixel / pixelsPerUnit;
    }
}

}  // namespace

int CanvasBatch::DepthOf(const CanvasRenderer& renderer) {
    UpdateOrder();
    const auto depth = static_cast<size_t>(renderer._depth);
    return depth < _entries.size() && _entries[depth].renderer == &renderer ? renderer._depth : -1;
}

std::vector<Graphic*> CanvasBatch::GraphicsOf(const Canvas& canvas) {
    UpdateOrder();
    std::vector<Graphic*> graphics;
    for (const Entry& entry : _entries) {
        const CanvasRenderer* renderer = entry.renderer.get();
        if (entry.pop || entry.canvas != &canvas || !renderer || renderer->cull()) continue;
        if (Graphic* graphic = renderer->_graphic.get(); graphic && graphic->IsActive()) graphics.push_back(graphic);
    }
    return graphics;
}

void CanvasBatch::UpdateOrder() {
    if (!std::exchange(_orderStale, false)) return;
    _geometryStale = true;
    _entries.clear();
    _groups.clear();
    Collect(_owner.gameObject(), &_owner, CollectGroupsAbove(_owner.gameObject().parent()));
}

int CanvasBatch::CollectGroupsAbove(const GameObject* object) {
    if (!object) return kNoGroup;
    const int parent = CollectGroupsAbove(object->parent());
    auto* group = object->FindComponent<CanvasGroup>();
    if (!group || !group->IsActive()) return parent;
    _groups.push_back({group, parent});
    return static_cast<int>(_groups.size()) - 1;
}

void CanvasBatch::Collect(const GameObject& object, const Canvas* canvas, int group) {
    if (!object.activeInHierarchy()) return;
    if (const auto* nested = object.FindComponent<Canvas>(); nested && nested != &_owner) {
        if (!nested->IsActive() || nested->overrideSorting()) return;
        canvas = nested;
    }
    if (auto* own = object.FindComponent<CanvasGroup>(); own && own->IsActive()) {
        _groups.push_back({own, group});
        group = static_cast<int>(_groups.size()) - 1;
    }
    auto* renderer = object.FindComponent<CanvasRenderer>();
    const bool draws = renderer && renderer->IsActive();
    if (draws) {
        renderer->_depth = static_cast<int>(_entries.size());
        _entries.push_back({renderer, canvas, group, false});
    }
    object.VisitChildren([&](const GameObject& child) { Collect(child, canvas, group); });
    if (draws && renderer->GetPopMaterial()) _entries.push_back({renderer, canvas, group, true});
}

void CanvasBatch::Update(const Canvas& root) {
    UpdateOrder();
    const bool faded = PollGroups();
    // A batch that is made anew takes its renderers' versions as it appends them, without a pass of its own.
    if (std::exchange(_geometryStale, false) || PollRenderers() || faded) Rebuild(root);
}

bool CanvasBatch::PollGroups() {
    bool changed = false;
    for (Group& each : _groups) {
        const CanvasGroup* group = each.group.get();
        if (!group) continue;
        const bool inherits = each.parent != kNoGroup && !group->ignoreParentGroups();
        changed |= Change(each.alpha, group->alpha() * (inherits ? _groups[each.parent].alpha : 1));
    }
    return changed;
}

bool CanvasBatch::PollRenderers() {
    bool changed = false;
    for (Entry& entry : _entries) {
        if (const CanvasRenderer* renderer = entry.renderer.get()) changed |= NoteVersions(entry, *renderer);
    }
    return changed;
}

bool CanvasBatch::NoteVersions(Entry& entry, const CanvasRenderer& renderer) {
    const bool changed = Change(entry.version, renderer._version);
    return Change(entry.worldVersion, renderer.transform().worldVersion()) || changed;
}

void CanvasBatch::Rebuild(const Canvas& root) {
    _toWorld = root.transform().localToWorldMatrix();
    const RootSpace space{_toWorld.inverse(), root.rectTransform().rect().min(),
                          root.renderMode() == RenderMode::WorldSpace ? 0 : root.scaleFactor()};
    _geometry.Clear();
    _calls.clear();
    // Room for every vertex at once: a large canvas would otherwise copy its vertices over and over as they grow.
    size_t vertexCount = 0;
    for (const Entry& entry : _entries) {
        if (const CanvasRenderer* renderer = entry.renderer.get()) vertexCount += renderer->mesh().vertices().size();
    }
    _geometry.EditVertices().reserve(vertexCount);
    _pieces.reserve(_entries.size());
    for (size_t i = 0; i < _entries.size(); ++i) {
        FetchEntrySoon(i + kFetchRendererAhead, i + kFetchMeshAhead);
        Append(_entries[i], space);
    }
    WriteIndices();
    _pieces.clear();  // they look into the meshes, which may change before the next rebuild
}

// A large canvas's renderers, meshes and transforms lie beyond the cache: the renderer is asked for first, and what it
// points to once it has had time to arrive.
void CanvasBatch::FetchEntrySoon(size_t renderer, size_t mesh) const {
    if (renderer < _entries.size()) {
        if (const CanvasRenderer* later = _entries[renderer].renderer.get()) FetchSoon(later, sizeof(CanvasRenderer));
    }
    if (mesh < _entries.size()) {
        if (const CanvasRenderer* nearer = _entries[mesh].renderer.get()) {
            FetchSoon(nearer->mesh().vertices());
            nearer->transform().Prefetch();
        }
    }
}

void CanvasBatch::Append(Entry& entry, const RootSpace& space) {
    const CanvasRenderer* renderer = entry.renderer.get();
    if (!renderer) return;
    NoteVersions(entry, *renderer);
    if (renderer->cull() || renderer->mesh().indices().empty()) return;
    Color tint = renderer->GetColor();
    if (entry.group != kNoGroup) tint.a *= _groups[entry.group].alpha;
    if (!(tint.a > 0)) return;

    Matrix4x4 matrix = space.fromWorld * renderer->transform().localToWorldMatrix();
    if (renderer->_snapsToPixels && space.pixelsPerUnit > 0) SnapToPixels(matrix, space.corner, space.pixelsPerUnit);

    std::vector<FlatVertex>& vertices = _geometry.EditVertices();
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    Vector3 min = Vector3::one() * Mathf::Infinity;
    Vector3 max = -min;
    for (const UIVertex& vertex : renderer->mesh().vertices()) {
        const Vector3 position = matrix.MultiplyPoint3x4(vertex.position);
        min = Vector3::Min(min, position);
        max = Vector3::Max(max, position);
        vertices.push_back({position, Tinted(vertex.color, tint), vertex.uv0, vertex.uv1});
    }

    const bool flat = min.z > -kFlat && max.z < kFlat && IsFinite(max - min);
    const auto& material = entry.pop ? renderer->GetPopMaterial() : renderer->GetMaterial();
    const size_t call = ChooseCall(material ? material : Canvas::GetDefaultCanvasMaterial(), renderer->texture(),
                                   flat ? Rect::MinMaxRect(min.x, min.y, max.x, max.y) : kEverywhere);
    _calls[call].range.count += renderer->mesh().indices().size();
    _pieces.push_back({renderer->mesh().indices(), firstVertex, call});
}

// A mesh may join an earlier draw of its look when it overlaps nothing that is drawn in between.
size_t CanvasBatch::ChooseCall(const std::shared_ptr<Material>& material, const std::shared_ptr<Texture>& texture,
                               Rect covered) {
    for (size_t back = 1; back <= std::min(_calls.size(), kLookBack); ++back) {
        Call& call = _calls[_calls.size() - back];
        if (call.material == material && call.texture == texture) {
            call.covered = Rect::Union(call.covered, covered);
            return _calls.size() - back;
        }
        if (call.covered.Overlaps(covered)) break;
    }
    _calls.push_back({material, texture, covered});
    return _calls.size() - 1;
}

void CanvasBatch::WriteIndices() {
    size_t total = 0;
    for (Call& call : _calls) {
        call.range.first = total;
        total += std::exchange(call.range.count, 0);
    }
    std::vector<std::uint32_t>& indices = _geometry.EditIndices();
    indices.resize(total);
    for (const Piece& piece : _pieces) {
        IndexRange& range = _calls[piece.call].range;
        for (const std::uint32_t index : piece.indices) {
            indices[range.first + range.count++] = piece.firstVertex + index;
        }
    }
}

void CanvasBatch::Draw() const {
    for (const Call& call : _calls) {
        Graphics::Draw(_geometry, call.range, *call.material, {.model = _toWorld, .mainTexture = call.texture.get()});
    }
}

}  // namespace kavrix
