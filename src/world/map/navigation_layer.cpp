/*
 * Draws the navigation graph of a map-making scene for whichever point or layer is selected. Both
 * end in NavigationLayer::DrawGizmos, which draws the tile layer if there is one, gathers the
 * points from its direct children, and then draws ranges and links. Links are ids, so the points
 * are indexed by id first.
 */
#include "world/map/navigation_layer.h"

#include <algorithm>

#include "engine/base/ordered_map.h"
#include "engine/reflect/type.h"
#include "world/map/tile_layer.h"

namespace kavrix {
namespace {

constexpr Color kRangeColor{0, 0.8f, 0, 0.5f};
constexpr Color kLinkColor{0, 0, 0.8f, 1};

}  // namespace

void NavigationPoint::OnDrawGizmosSelected(ShapeBatch& shapes) {
    // A selected point has its parent's layer draw the whole graph; without such a parent it draws
    // nothing.
    const GameObject* parent = gameObject().parent();
    if (const auto* layer = parent ? parent->FindComponent<NavigationLayer>() : nullptr) layer->DrawGizmos(shapes);
}

void NavigationPoint::Describe(Type<NavigationPoint>& type) {
    type.Extends<EditingBehaviour>()
        .NativeOnly()
        .Field("ID", &NavigationPoint::ID, Stored)
        .Field("Breaks", &NavigationPoint::Breaks, Stored)
        .Field("Links", &NavigationPoint::Links, Stored)
        .Field("Weights", &NavigationPoint::Weights, Stored);
}

std::vector<const NavigationPoint*> NavigationLayer::points() const {
    std::vector<const NavigationPoint*> found;
    for (const auto& child : gameObject().children()) {
        if (const auto* point = child->FindComponent<NavigationPoint>()) found.push_back(point);
    }
    return found;
}

int NavigationLayer::GetMaxID() const {
    const auto all = points();
    return all.empty() ? 0 : std::ranges::max(all, {}, &NavigationPoint::ID)->ID;
}

void NavigationLayer::DrawGizmos(ShapeBatch& shapes) const {
    if (const auto tiles = FindObjectOfType<TileLayer>()) {
        tiles->DrawTileGizmos(shapes, ShowTileLayerOutLine, ShowTileLayerBlock, ShowTileLayerMPMObj);
    }
    OrderedMap<int, const NavigationPoint*> byId;
    // Of two points with the same id, the later child replaces the earlier, which is then not
    // drawn.
    for (const NavigationPoint* point : points()) byId[point->ID] = point;

    for (const auto& [id, point] : byId) {
        const bool atHand = point->IsSelect() || id == LastAddID;
        const Vector3 position = point->transform().position();
        if (LinkRange > 0 && (ShowLinkRange || atHand)) {
            // The sphere is centred at height 0, whatever the point's own height, while links run
            // between the points' true positions.
            shapes.WireSphere({position.x, 0, position.z}, static_cast<float>(LinkRange), kRangeColor);
        }
        if (!ShowLink && !atHand) continue;
        for (const int link : point->Links) {
            // A link to an id that no point here has is passed over, as after a point has been
            // removed.
            if (byId.contains(link)) shapes.Line(position, byId.at(link)->transform().position(), kLinkColor);
        }
    }
}

void NavigationLayer::Describe(Type<NavigationLayer>& type) {
    type.Extends<EditingBehaviour>()
        .NativeOnly()
        .Field("LinkRange", &NavigationLayer::LinkRange, Stored)
        .Field("_maxID", &NavigationLayer::_maxID, Stored)
        .Field("_showTileLayerOutLine", &NavigationLayer::ShowTileLayerOutLine, Stored)
        .Field("_showTileLayerBlock", &NavigationLayer::ShowTileLayerBlock, Stored)
        .Field("_showTileLayerMPMObj", &NavigationLayer::ShowTileLayerMPMObj, Stored)
        .Field("_showLink", &NavigationLayer::ShowLink, Stored)
        .Field("_showLinkRange", &NavigationLayer::ShowLinkRange, Stored)
        .Field("_lastAddID", &NavigationLayer::LastAddID, Stored);
}

}  // namespace kavrix
