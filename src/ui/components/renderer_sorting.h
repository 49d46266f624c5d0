// Two components that sort the renderers, such as particles, which stand inside a canvas. Both act once, at their
// start.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace kavrix {

class Renderer;

// Names the sorting layer of the active renderers at and below its object.
class WndSortingLayer : public Behaviour {
public:
    static void Describe(Type<WndSortingLayer>& type);

    int layerSel = 0;
    std::string sortingLayer;

private:
    void Start() override;
};

// Puts its renderers just above the canvas on the parent object.
class GetLayer : public Behaviour {
public:
    static void Describe(Type<GetLayer>& type);

    std::vector<Handle<Renderer>> Ps_r;

private:
    void Start() override;
};

}  // namespace kavrix
