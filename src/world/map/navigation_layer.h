// The navigation points of a map-making scene, and the layer that is their parent and draws them with their links.
#pragma once

#include <unordered_set>

#include "world/map/editing_behaviour.h"

namespace kavrix {

class NavigationPoint : public EditingBehaviour {
public:
    // IsBreak answers from `Breaks` as they were at the last PreProcessLink.
    void PreProcessLink() { _BreaksSet = {Breaks.begin(), Breaks.end()}; }
    bool IsBreak(int id) const { return _BreaksSet.contains(id); }

    static void Describe(Type<NavigationPoint>& type);

    int ID = 0;
    std::vector<int> Breaks;  // the points that this one must not link to
    std::vector<int> Links;
    std::vector<int> Weights;  // one for each link

private:
    void OnDrawGizmosSelected(ShapeBatch& shapes) override;

    std::unordered_set<int> _BreaksSet;
};

class NavigationLayer : public EditingBehaviour {
public:
    // 0 without points.
    int GetMaxID() const;
    void DrawGizmos(ShapeBatch& shapes) const;

    static void Describe(Type<NavigationLayer>& type);

    int LinkRange = 0;
    bool ShowTileLayerOutLine = true;
    bool ShowTileLayerBlock = false;
    bool ShowTileLayerMPMObj = false;
    // A selected point, and the one added last, show their links and range whatever these two say.
    bool ShowLink = true;
    bool ShowLinkRange = true;
    int LastAddID = -1;

private:
    void OnDrawGizmosSelected(ShapeBatch& shapes) override { DrawGizmos(shapes); }

    std::vector<const NavigationPoint*> points() const;

    int _maxID = 0;  // kept for the editing tools
};

}  // namespace kavrix
