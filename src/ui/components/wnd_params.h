// Marks an object of the skill editor's layout with the panel that it belongs to, so that a hit test can find the
// panel.
#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace kavrix {

class WndForm_PerformanceEditor_Sub;

struct WndParams_Params {
    Handle<WndForm_PerformanceEditor_Sub> Link;
};

class WndParams : public Behaviour {
public:
    std::optional<WndParams_Params> Params;
};

}  // namespace kavrix
