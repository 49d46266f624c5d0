// Makes the graphics of the canvas on its object touchable. A nested canvas needs a ray caster of its own.
#pragma once

#include "engine/canvas/events/event_data.h"
#include "engine/canvas/ui_behaviour.h"

namespace kavrix {

class Canvas;

class GraphicRaycaster : public UIBehaviour {
public:
    // The hits of all enabled ray casters, in the reverse of the order in which they are drawn.
    static std::vector<RaycastResult> CastAll(Vector2 position);

    // Whether a graphic that shows its back lets touches through.
    bool ignoreReversedGraphics = true;

    Camera* eventCamera() const;

    static void Describe(Type<GraphicRaycaster>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Canvas* canvas() const;
    std::vector<RaycastResult> Cast(Canvas& canvas, Vector2 position);
};

}  // namespace kavrix
