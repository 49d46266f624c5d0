// The materials of ZVK_Image: one counted copy of a base material for each stencil state, alpha texture and grey
// amount in use, so that all images of one look draw together.
#pragma once

#include <memory>

#include "engine/render/render_state.h"

namespace kavrix {

class Material;
class Ref;
class Texture;

class StencilMaterialAlpha {
public:
    // The stencil id of an image outside every mask: it gets a copy whose stencil test always passes.
    static constexpr int kUnmasked = 9999;

    // Takes a reference on the copy for this look. Answers the base material, uncounted, where no copy applies.
    static std::shared_ptr<Material> AddAlpha(const std::shared_ptr<Material>& baseMat, int stencilID,
                                              StencilOp operation, CompareFunction compareFunction,
                                              ColorWriteMask colorWriteMask, int readMask, int writeMask,
                                              const std::shared_ptr<Texture>& tAlpha, int iGrayScale);
    // Hands a reference back; the last one destroys the copy. Any other material is ignored.
    static void RemoveAlpha(const std::shared_ptr<Material>& customMat);
};

class Misc {
public:
    // Despite its name it waits for the end of the frame, whose picture may still use the object.
    static void DestroyImmediate(const Ref& obj);
};

}  // namespace kavrix
