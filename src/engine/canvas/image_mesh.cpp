/*
 * Builds image meshes from quads whose corners carry a position and a place in two textures. Each
 * axis is handled alone: stops pair up into spans, spans are cut by interpolation, and an x span
 * crossed with a y span makes a quad. Simple and filled images start from `WholeQuad`, sliced and
 * tiled ones from `Slices`. The generators clear the mesh before they add to it, so a mesh holds
 * one image at a time.
 */
#include "engine/canvas/image_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/vertex_helper.h"

namespace kavrix {

namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr float kLeastFill = 0.001f;
constexpr float kWholeFill = 0.999f;
constexpr float kQuarterTurn = 1.5707964f;

// A place along one axis, in the image and in both textures. Whatever cuts one of the three cuts all of them.
struct Stop {
    float position;
    float uv;
    float alphaUv;
};

Stop Lerp(const Stop& from, const Stop& to, float t) {
    return {Mathf::Lerp(from.position, to.position, t), Mathf::Lerp(from.uv, to.uv, t),
            Mathf::Lerp(from.alphaUv, to.alphaUv, t)};
}

struct Span {
    Stop from;
    Stop to;

    // Takes shares of the span: from 0 to 80, `Part(0.75f, 1)` is 60 to 80, with both texture
    // coordinates cut alike.
    Span Part(float begin, float end) const { return {Lerp(from, to, begin), Lerp(from, to, end)}; }
};

// Corners from the bottom left through the top left, each with a stop for x and for y.
using Quad = std::array<std::array<Stop, 2>, 4>;

Quad MakeQuad(const Span& x, const Span& y) {
    // `RadialCut` relies on this order: two steps on, modulo 4, is the opposite corner, and even
    // corners are bottom left and top right.
    return {{{x.from, y.from}, {x.from, y.to}, {x.to, y.to}, {x.to, y.from}}};
}

void AddQuad(VertexHelper& mesh, const Quad& quad, Color32 color) {
    const auto vertex = [&](int corner) {
        const auto& [x, y] = quad[corner];
        return UIVertex{{x.position, y.position}, color, {x.uv, y.uv}, {x.alphaUv, y.alphaUv}};
    };
    mesh.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
}

Span SpanOf(const Rect& area, const Rect& uv, const Rect& alphaUv, int axis) {
    return {{area.min()[axis], uv.min()[axis], alphaUv.min()[axis]},
            {area.max()[axis], uv.max()[axis], alphaUv.max()[axis]}};
}

Rect Inset(const Rect& rect, Vector4 edges) {
    return Rect::MinMaxRect(rect.xMin() + edges.x, rect.yMin() + edges.y, rect.xMax() - edges.z, rect.yMax() - edges.w);
}

// The first border, the centre and the second border along one axis.
std::array<Span, 3> Slices(const ImageMesh& image, Vector4 margins, int axis) {
    const Vector4 border = ImageMesh::GetAdjustedBorders(image.border / image.pixelsPerUnit, image.rect);
    // Margins move only the outer edge, as the inner one is measured from the full rectangle. With
    // a margin of 2 and a border of 10, the first slice runs from 2 to 10. Margins must come in
    // units, already divided by the scale.
    const Span outer = SpanOf(Inset(image.rect, margins), image.colorUv.outer, image.alphaUv.outer, axis);
    const Span inner = SpanOf(Inset(image.rect, border), image.colorUv.inner, image.alphaUv.inner, axis);
    return {{{outer.from, inner.from}, inner, {inner.to, outer.to}}};
}

// The centre of one axis, cut into tiles of which the last may be clipped.
class Tiles {
public:
    // A size of zero or less means one tile as long as the centre. `length()` reads `_centre`, so
    // that field must stay declared before `_size`.
    Tiles(const Span& centre, float size) : _centre(centre), _size(size > 0 ? size : length()) {}

    double count() const {
        // A centre of 100 with tiles of 40 counts 3. An empty, negative or non-finite length
        // counts 0, which the loops take as nothing to draw. The result is a double because the
        // quotient can exceed an int.
        const bool usable = length() > 0 && std::isfinite(length()) && std::isfinite(_size);
        // The allowance keeps rounding from adding a sliver of a tile.
        return usable ? std::max(1.0, std::ceil(static_cast<double>(length()) / _size - 1e-5)) : 0;
    }
    void Enlarge(double factor) {
        // Growth stops at the length of the centre, where the count is 1, and a tile that is
        // already longer keeps its size.
        _size = std::max(_size, static_cast<float>(std::min<double>(_size * factor, length())));
    }

    Span operator[](int index) const {
        Span tile = _centre;
        tile.from.position += static_cast<float>(index) * _size;
        tile.to.position = tile.from.position + _size;
        // From 0 to 100 with tiles of 40, the third would run from 80 to 120. It is cut at half
        // its length, texture included, so the picture is cropped and not squeezed. The end is
        // then set exactly, to meet the border without a rounding gap.
        if (tile.to.position > _centre.to.position) {
            tile.to = Lerp(tile.from, tile.to, (_centre.to.position - tile.from.position) / _size);
            tile.to.position = _centre.to.position;
        }
        return tile;
    }

private:
    float length() const { return _centre.to.position - _centre.from.position; }

    Span _centre;
    float _size;
};

// Enlarges tiles until the quads fit. Three columns and two rows with centre and border make 6 +
// 10 + 4 = 20 quads. With one tile each way, at most nine remain.
void FitVertexLimit(Tiles& columns, Tiles& rows, bool centre, bool border) {
    for (;;) {
        const double quads =
            (centre ? columns.count() * rows.count() : 0) + (border ? 2 * (columns.count() + rows.count()) + 4 : 0);
        if (quads <= VertexHelper::kMostQuads) return;
        // Both axes grow, so the root is enough: four times too many quads doubles the tile size.
        // The lower bound of 1.01 keeps the loop moving when the excess is slight.
        const double factor = std::clamp(std::sqrt(quads / VertexHelper::kMostQuads), 1.01, 1e6);
        // An axis that alone exceeds the limit is scaled by its full excess, since the root falls
        // short when the other axis is already down to one tile.
        columns.Enlarge(std::max(factor, columns.count() / VertexHelper::kMostQuads));
        rows.Enlarge(std::max(factor, rows.count() / VertexHelper::kMostQuads));
    }
}

// Cuts the quad along a ray from one of its corners. Answers whether anything is left.
bool RadialCut(Quad& quad, float fill, bool invert, int corner) {
    if (fill < kLeastFill) return false;
    const bool odd = corner % 2 == 1;
    // The angle is measured from the x axis. The same sense of turning leaves that axis at one
    // corner and approaches it at the next, so odd corners swap the two cases.
    if (odd) invert = !invert;
    if (!invert && fill > kWholeFill) return true;

    const float angle = (invert ? 1 - Mathf::Clamp01(fill) : Mathf::Clamp01(fill)) * kQuarterTurn;
    // Where the ray leaves the quad, as shares of its width and height.
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    // The larger component becomes 1, the far edge that the ray hits. At 30 degrees the exit is
    // about (1, 0.58), on the side; at 60 degrees about (0.58, 1), on the top or bottom.
    const Vector2 exit = direction / std::max(direction.x, direction.y);
    // The cut keeps either the side toward x or the side toward y. The corner on the other side moves onto the ray,
    // and so does the opposite corner unless it lies on the kept side.
    const int across = invert ? kX : kY;
    const int along = invert ? kY : kX;
    auto& pivot = quad[corner];
    auto& opposite = quad[(corner + 2) % 4];
    // The neighbour that shares the pivot's `along` coordinate, which is why the last step may
    // interpolate from the pivot.
    auto& moved = quad[(corner + (odd == invert ? 1 : 3)) % 4];
    // The ray leaves before the opposite corner here, so that corner slides down to the exit, and
    // the moved corner ends up on the same point: the quad becomes a triangle.
    if (direction[along] > direction[across]) {
        opposite[across] = Lerp(pivot[across], opposite[across], exit[across]);
        moved[across] = opposite[across];
    }
    moved[along] = Lerp(pivot[along], opposite[along], exit[along]);
    return true;
}

// One of the quads that a radial fill sweeps through in turn.
struct Sector {
    Rect part;  // of the whole image, in shares
    int corner;
    int turn;  // its place in a clockwise sweep
};

Sector SectorOf(FillMethod method, int origin, int index) {
    if (method == FillMethod::Radial90) return {{0, 0, 1, 1}, origin, 0};
    if (method == FillMethod::Radial180) {
        // Both halves turn about the middle of the origin's edge. For origin 0, the left half
        // comes first with its bottom right corner, then the right half with its bottom left one.
        const bool leading = index == (origin > 1 ? 1 : 0);
        const Rect part = origin % 2 == 0 ? Rect{leading ? 0 : 0.5f, 0, 0.5f, 1} : Rect{0, leading ? 0.5f : 0, 1, 0.5f};
        return {part, (index + origin + 3) % 4, index};
    }
    // Quarters run from the bottom left clockwise, each pivoting on the corner at the image's
    // centre. With origin 1, the bottom right quarter has turn 0.
    const Rect part{index < 2 ? 0 : 0.5f, index == 0 || index == 3 ? 0 : 0.5f, 0.5f, 0.5f};
    return {part, (index + 2) % 4, (index + origin) % 4};
}

void AddRadialFill(VertexHelper& mesh, const Span& x, const Span& y, const ImageFill& fill, Color32 color) {
    const int sectors = fill.method == FillMethod::Radial90 ? 1 : fill.method == FillMethod::Radial180 ? 2 : 4;
    for (int index = 0; index < sectors; ++index) {
        // The mask keeps the origin within 0 to 3, so the corner stays a valid index.
        const auto [part, corner, turn] = SectorOf(fill.method, fill.origin & 3, index);
        const int before = fill.clockwise ? turn : sectors - 1 - turn;
        // Sectors fill one after another: 0.6 of a circle is 2.4 quarters, so the shares are 1, 1,
        // 0.4 and 0, and the last adds no quad.
        const float share = Mathf::Clamp01(fill.amount * static_cast<float>(sectors) - static_cast<float>(before));
        Quad quad = MakeQuad(x.Part(part.xMin(), part.xMax()), y.Part(part.yMin(), part.yMax()));
        if (RadialCut(quad, share, fill.clockwise, corner)) AddQuad(mesh, quad, color);
    }
}

Quad WholeQuad(const ImageMesh& image, bool preserveAspect) {
    const Rect area = image.GetDrawingDimensions(preserveAspect);
    return MakeQuad(SpanOf(area, image.colorUv.outer, image.alphaUv.outer, kX),
                    SpanOf(area, image.colorUv.outer, image.alphaUv.outer, kY));
}

}  // namespace

Rect ImageMesh::GetDrawingDimensions(bool preserveAspect) const {
    Rect area = rect;
    if (preserveAspect && spriteSize.sqrMagnitude() > 0) {
        const float spriteRatio = spriteSize.x / spriteSize.y;
        // A sprite of 200 by 100 in a square of 100 is drawn 50 high, and a pivot of 0.5 shares
        // the spare height evenly, moving it up by 25.
        if (spriteRatio > rect.width / rect.height) {
            area.height = rect.width * (1 / spriteRatio);
            area.y += (rect.height - area.height) * pivot.y;
        } else {
            area.width = rect.height * spriteRatio;
            area.x += (rect.width - area.width) * pivot.x;
        }
    }
    // Margins are scaled with the drawn size: 4 pixels of a 64 pixel sprite drawn 128 wide take 8
    // units. The least value of 1 avoids dividing by zero.
    const float perPixelX = area.width / std::max(Mathf::Round(spriteSize.x), 1.f);
    const float perPixelY = area.height / std::max(Mathf::Round(spriteSize.y), 1.f);
    return Inset(area, {margins.x * perPixelX, margins.y * perPixelY, margins.z * perPixelX, margins.w * perPixelY});
}

Vector4 ImageMesh::GetAdjustedBorders(Vector4 border, const Rect& rect) {
    for (const int axis : {kX, kY}) {
        const float combined = border[axis] + border[axis + 2];
        // Borders of 30 and 30 in a width of 40 become 20 and 20, leaving no centre. The test for
        // zero also guards the division below.
        if (combined == 0 || rect.size()[axis] >= combined) continue;
        const float scale = rect.size()[axis] / combined;
        border[axis] *= scale;
        border[axis + 2] *= scale;
    }
    return border;
}

void ImageMesh::GenerateSimpleSprite(VertexHelper& mesh, bool preserveAspect) const {
    mesh.Clear();
    AddQuad(mesh, WholeQuad(*this, preserveAspect), color);
}

void ImageMesh::GenerateSlicedSprite(VertexHelper& mesh) const {
    if (border == Vector4::zero()) return GenerateSimpleSprite(mesh, false);
    const auto x = Slices(*this, margins / pixelsPerUnit, kX);
    const auto y = Slices(*this, margins / pixelsPerUnit, kY);
    mesh.Clear();
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (fillCenter || column != 1 || row != 1) AddQuad(mesh, MakeQuad(x[column], y[row]), color);
        }
    }
}

void ImageMesh::GenerateTiledSprite(VertexHelper& mesh) const {
    const auto [left, centreX, right] = Slices(*this, {}, kX);
    const auto [bottom, centreY, top] = Slices(*this, {}, kY);
    const bool hasBorder = border != Vector4::zero();
    // A tile is the part of the sprite inside its border: 64 pixels with borders of 8 and 8 at a
    // scale of 2 give 24 units.
    Tiles columns(centreX, (spriteSize.x - border.x - border.z) / pixelsPerUnit);
    Tiles rows(centreY, (spriteSize.y - border.y - border.w) / pixelsPerUnit);
    // Must come before the loops, which read the sizes and counts that this changes.
    FitVertexLimit(columns, rows, fillCenter, hasBorder);

    mesh.Clear();
    const auto add = [&](const Span& x, const Span& y) { AddQuad(mesh, MakeQuad(x, y), color); };
    if (fillCenter && columns.count() > 0) {
        for (int row = 0; row < rows.count(); ++row) {
            for (int column = 0; column < columns.count(); ++column) add(columns[column], rows[row]);
        }
    }
    if (!hasBorder) return;
    for (int row = 0; row < rows.count(); ++row) {
        for (const Span& side : {left, right}) add(side, rows[row]);
    }
    for (int column = 0; column < columns.count(); ++column) {
        for (const Span& side : {bottom, top}) add(columns[column], side);
    }
    // Corners are not repeated, and they are drawn even when the centre has no room for tiles.
    for (const Span& y : {bottom, top}) {
        for (const Span& x : {left, right}) add(x, y);
    }
}

void ImageMesh::GenerateFilledSprite(VertexHelper& mesh, bool preserveAspect, const ImageFill& fill) const {
    mesh.Clear();
    // Written as a negation so that a NaN amount also draws nothing.
    if (!(fill.amount >= kLeastFill)) return;
    const Quad whole = WholeQuad(*this, preserveAspect);
    if (fill.amount >= 1) return AddQuad(mesh, whole, color);

    // Opposite corners give back both spans, with aspect and margins already applied.
    const Span x{whole[0][kX], whole[2][kX]};
    const Span y{whole[0][kY], whole[2][kY]};
    const auto bar = [&](const Span& span) {
        // An amount of 0.25 keeps 0 to 0.25, or 0.75 to 1 from the other end. Texture coordinates
        // are cut along, so the bar uncovers the picture instead of squeezing it.
        return fill.origin == 1 ? span.Part(1 - fill.amount, 1) : span.Part(0, fill.amount);
    };
    switch (fill.method) {
        case FillMethod::Horizontal: return AddQuad(mesh, MakeQuad(bar(x), y), color);
        case FillMethod::Vertical: return AddQuad(mesh, MakeQuad(x, bar(y)), color);
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: return AddRadialFill(mesh, x, y, fill, color);
    }
}

}  // namespace kavrix
