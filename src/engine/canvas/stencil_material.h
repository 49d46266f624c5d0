// The stencil settings of a UI material, and the copies of materials that differ in nothing else.
#pragma once

#include <memory>

#include "engine/render/render_state.h"

namespace kavrix {

class Material;

struct StencilState {
    int id = 0;
    StencilOp operation = StencilOp::Keep;
    CompareFunction compare = CompareFunction::Always;
    int readMask = 255;
    int writeMask = 255;
    ColorWriteMask colorMask = ColorWriteMask::All;

    // Draws only where all the masks of these bits have drawn.
    static StencilState Inside(int bits) { return {bits, StencilOp::Keep, CompareFunction::Equal, bits, 0}; }

    // What writes the stencil must leave its transparent pixels out.
    bool useAlphaClip() const { return operation != StencilOp::Keep && writeMask > 0; }
    void ApplyTo(Material& material) const;
    // The name of the first stencil property that the material's shader lacks; null when it has them all.
    static const char* MissingProperty(const Material& material);

    bool operator==(const StencilState&) const = default;
};

// The copy of `base` with that state. Everyone who asks shares it, so that their graphics batch, and it ends with its
// last user. A material without stencil properties is answered with itself and a warning.
std::shared_ptr<Material> StencilMaterial(const std::shared_ptr<Material>& base, const StencilState& state);

}  // namespace kavrix
