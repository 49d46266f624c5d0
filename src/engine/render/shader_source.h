// The text of a shader, taken apart: its name, properties and passes. docs/content.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/property_id.h"
#include "engine/render/render_state.h"

namespace kavrix {

enum class PropertyKind { Float, Vector, Color, Texture };

struct ShaderProperty {
    std::string name;
    PropertyId id;
    PropertyKind kind = PropertyKind::Float;
    Vector4 fallback;  // of a texture: (1, 1, 1, 1) for white, or zeros for black
};

// A part of the render state that a material's property decides.
struct StateBinding {
    PropertyId property;
    void (*apply)(RenderState& state, int value);
};

struct ShaderPass {
    RenderState state;
    std::vector<StateBinding> bindings;
    std::string vertex;
    std::string fragment;
};

struct ShaderSource {
    std::string name;
    int queue = RenderQueue::kGeometry;
    std::vector<ShaderProperty> properties;
    std::string shared;  // the GLSL before the first pass, which every stage gets
    std::vector<ShaderPass> passes;

    // Throws with the number of the line at fault.
    static ShaderSource Parse(std::string_view text);
};

}  // namespace kavrix
