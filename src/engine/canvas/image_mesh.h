// The meshes of the four image types. Each vertex addresses two sprites at matching places: the colour sprite and,
// for images that keep transparency in a texture of its own, the alpha sprite.
#pragma once

#include "engine/base/math.h"

namespace kavrix {

class VertexHelper;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a sprite lies in its texture: all of it, and the part inside its border.
struct SpriteUv {
    Rect outer;
    Rect inner;
};

struct ImageFill {
    FillMethod method = FillMethod::Radial360;
    // Bars grow from the left or bottom, or with 1 from the other end. A quarter turns about a corner and a half about
    // the middle of an edge, counted clockwise from the bottom (left); a circle starts at the bottom, right, top, left.
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

// Borders and margins are left, bottom, right, top, in the sprite's pixels.
struct ImageMesh {
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Color32 color;
    Vector2 spriteSize;
    Vector4 border;
    Vector4 margins;  // transparent edges that were cut away when the sprite was packed
    float pixelsPerUnit = 1;
    SpriteUv colorUv;
    SpriteUv alphaUv;
    bool fillCenter = true;

    // Each replaces the contents of the mesh.
    void GenerateSimpleSprite(VertexHelper& mesh, bool preserveAspect) const;
    void GenerateSlicedSprite(VertexHelper& mesh) const;
    // Tiles are enlarged when there would be more of them than a mesh can hold.
    void GenerateTiledSprite(VertexHelper& mesh) const;
    void GenerateFilledSprite(VertexHelper& mesh, bool preserveAspect, const ImageFill& fill) const;

    Rect GetDrawingDimensions(bool preserveAspect) const;
    // Shrinks opposite borders in proportion where they are wider than the rectangle.
    static Vector4 GetAdjustedBorders(Vector4 border, const Rect& rect);
};

}  // namespace kavrix
