/*
 * Collects what a camera shall draw, sorts it by two integer keys and draws it. Begin must come
 * first, because it empties the list and derives the planes that culling and depth rely on. Add,
 * AddMesh and AddPart then append items, and SortAndDraw orders and runs them. Render sources feed
 * the list through SubmitAll, and draw onto the screen separately through DrawOnScreen.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>

#include "engine/base/engine_log.h"
#include "engine/base/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_loop.h"

namespace kavrix {

namespace {

struct Passes {
    std::uint64_t begun = 0;
};

}  // namespace

void DrawList::Begin(const Camera& camera) {
    _camera = &camera;
    // The first pass of a run is 1, so the 0 of a list that was never begun matches none.
    _pass = ++PerRun<Passes>().begun;
    _cullingMask = static_cast<std::uint32_t>(camera.cullingMask());
    _items.clear();
    _meshes.clear();

    const Matrix4x4 view = camera.worldToCameraMatrix();
    // View space looks along its negative z, so the negated third row gives a distance that grows
    // in front of the camera.
    _depthPlane = -view.GetRow(2);
    const Matrix4x4 toClip = camera.projectionMatrix() * view;
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view when -w <= x, y, z <= w in clip space. Each sum or difference of rows
        // is one of these six tests as a plane in world space, not normalized, since Sees needs
        // only the sign.
        _planes[axis * 2] = toClip.GetRow(3) + toClip.GetRow(axis);
        _planes[axis * 2 + 1] = toClip.GetRow(3) - toClip.GetRow(axis);
    }
}

bool DrawList::Sees(const Bounds& bounds) const {
    const Vector3 c = bounds.center;
    const Vector3 e = bounds.extents;
    for (const Vector4& p : _planes) {
        // How far the corner furthest along the plane's normal lies beyond the centre. With plane
        // (1, 0, 0, 1) and centre x = -3, an extent of 1 gives -3 + 1 + 1 = -1 and is rejected; an
        // extent of 2 gives 0 and is kept.
        const float reach = std::abs(p.x * e.x) + std::abs(p.y * e.y) + std::abs(p.z * e.z);
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + reach < 0) return false;
    }
    return true;
}

namespace {

// Unsigned numbers in the order of the signed ones.
std::uint32_t Ordered(int value) { return static_cast<std::uint32_t>(value) ^ 0x8000'0000u; }

// And of the floats: negative ones have their bits turned around. Zero has one sign, and NaN is taken for it, since it
// would leave the sort without an order.
std::uint32_t Ordered(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(std::isnan(value) || value == 0 ? 0.f : value);
    // -1.0f becomes 0x407fffff, zero 0x80000000 and 1.0f 0xbf800000, which rise as the floats do.
    return bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
}

}  // namespace

void DrawList::Add(Drawable& drawable, int part, const DrawOrder& order) {
    Item& item = Add(order);
    item.drawable = &drawable;
    item.part = part;
    item.mesh = -1;
}

int DrawList::AddMesh(const Mesh& mesh, const DrawOptions& options) {
    _meshes.push_back({&mesh, options});
    return static_cast<int>(_meshes.size()) - 1;
}

void DrawList::AddPart(int mesh, int subMesh, const Material& material, const DrawOrder& order) {
    Item& item = Add(order);
    item.material = &material;
    item.part = subMesh;
    item.mesh = mesh;
}

// The caller must fill in the rest of the item before the next Add, which may move the items.
DrawList::Item& DrawList::Add(const DrawOrder& order) {
    const bool transparent = order.queue >= RenderQueue::kFirstTransparent;
    const float depth = Vector3::Dot(_depthPlane.xyz(), order.position) + _depthPlane.w;
    // Bit 32 puts transparent items after opaque ones, whose sorting order is ignored.
    const std::uint64_t first = std::uint64_t{transparent} << 32 | (transparent ? Ordered(order.sortingOrder) : 0);
    // Negating the depth puts far before near: depths 2 and 5 become -2 and -5, so 5 is drawn
    // first.
    const std::uint64_t second = std::uint64_t{Ordered(order.queue)} << 32 | Ordered(transparent ? -depth : depth);
    return _items.emplace_back(Item{.order = first, .rank = second});
}

void DrawList::Sort() {
    if (_items.empty()) return;
    // Collects the bits in which any item differs from the first. A byte that stays zero is the
    // same in all items and needs no pass.
    std::uint64_t orders = 0;
    std::uint64_t ranks = 0;
    for (const Item& item : _items) {
        orders |= item.order ^ _items.front().order;
        ranks |= item.rank ^ _items.front().rank;
    }
    _sorted.resize(_items.size());
    const auto pass = [&](std::uint64_t Item::*key, int shift) {
        std::array<std::uint32_t, 256> starts{};
        for (const Item& item : _items) ++starts[item.*key >> shift & 0xff];
        std::uint32_t start = 0;
        // Turns counts into starting places: 2, 0, 3 becomes 0, 2, 2.
        for (std::uint32_t& each : starts) start += std::exchange(each, start);
        // Taking items in their present order keeps equals in sequence, on which the later passes
        // depend.
        for (const Item& item : _items) _sorted[starts[item.*key >> shift & 0xff]++] = item;
        _items.swap(_sorted);
    };
    // The rank goes first because the last key sorted decides: the passes over `order` keep the
    // rank's sequence among equals.
    for (int shift = 0; shift < 64; shift += 8) {
        if (ranks >> shift & 0xff) pass(&Item::rank, shift);
    }
    for (int shift = 0; shift < 64; shift += 8) {
        if (orders >> shift & 0xff) pass(&Item::order, shift);
    }
}

void DrawList::SortAndDraw() {
    Sort();
    // Near to far is no order in memory: each draw is asked for a few before its turn.
    constexpr std::size_t kFetchAhead = 4;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (i + kFetchAhead < _items.size()) {
            const Item& later = _items[i + kFetchAhead];
            if (later.mesh < 0) {
                __builtin_prefetch(later.drawable);
            } else {
                __builtin_prefetch(&_meshes[later.mesh]);
            }
        }
        Guarded("Draw", [&] { Draw(_items[i]); });
    }
}

void DrawList::Draw(const Item& item) {
    if (item.mesh < 0) return item.drawable->Draw(*_camera, item.part);
    const MeshDraw& draw = _meshes[item.mesh];
    const Mesh* mesh = Living(draw.mesh);
    // Either may have been destroyed since it was added; the part is then skipped.
    const Material* material = Living(item.material);
    if (mesh && material) Graphics::Draw(*mesh, item.part, *material, draw.options);
}

RenderSource::RenderSource() { RenderLoop::Start(); }

// Both walk by index: a source may make or end others.
void RenderSource::SubmitAll(DrawList& list) {
    const auto& all = Census<RenderSource>::All();
    for (std::size_t i = 0; i < all.size(); ++i) Guarded("RenderSource.Submit", [&] { all[i]->Submit(list); });
}

void RenderSource::DrawOverlays() { DrawOnScreen("RenderSource.DrawOverlay", &RenderSource::DrawOverlay); }

void RenderSource::DrawAllAboveGui() { DrawOnScreen("RenderSource.DrawAboveGui", &RenderSource::DrawAboveGui); }

void RenderSource::DrawOnScreen(const char* place, void (RenderSource::*draw)()) {
    const auto& all = Census<RenderSource>::All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Repeated for each source, since the one before may have changed target, matrices or
        // depth. No colour is given to Clear, so the picture so far stays.
        Graphics::SetRenderTarget(nullptr);
        Graphics::UsePixelSpace();
        Graphics::Clear(std::nullopt, true);
        Guarded(place, [&] { (all[i]->*draw)(); });
    }
}

}  // namespace kavrix
