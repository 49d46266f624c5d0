/*
 * Registers the fields of the navigation graph for both scripts and storage. Weights match links
 * by index, and the route search gives up on a point with fewer weights than links.
 */
#include "world/map/navigation_data.h"

#include "engine/reflect/type.h"

namespace kavrix {

void NavigationPointData::Describe(Type<NavigationPointData>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Field("ID", &NavigationPointData::ID, Script | Stored)
        .Field("PosX", &NavigationPointData::PosX, Script | Stored)
        .Field("PosY", &NavigationPointData::PosY, Script | Stored)
        .Field("Links", &NavigationPointData::Links, Script | Stored)
        .Field("Weights", &NavigationPointData::Weights, Script | Stored);
}

void NavigationAssetData::Describe(Type<NavigationAssetData>& type) {
    type.Extends<DataAsset>().Field("datas", &NavigationAssetData::datas, Script | Stored);
}

}  // namespace kavrix
