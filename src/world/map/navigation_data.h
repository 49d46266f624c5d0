// A map's graph of hand-placed navigation points, as it is stored in the navigation bundle.
#pragma once

#include <vector>

#include "engine/reflect/asset.h"

namespace kavrix {

struct NavigationPointData : Object {
    static void Describe(Type<NavigationPointData>& type);

    int ID = 0;
    int PosX = 0;
    int PosY = 0;              // along the world's z
    std::vector<int> Links;    // the ids that can be reached from here; a link leads one way only
    std::vector<int> Weights;  // the cost of each link
};

struct NavigationAssetData : DataAsset {
    static void Describe(Type<NavigationAssetData>& type);

    std::shared_ptr<std::vector<std::shared_ptr<NavigationPointData>>> datas;  // null: no graph
};

}  // namespace kavrix
