/*
 * Adds the map types to a registry in one chain, each under a string name. The names are literals,
 * so renaming a C++ class leaves its registered name as it was.
 */
#include "world/map/map_types.h"

#include "engine/reflect/type.h"
#include "world/map/block_map.h"
#include "world/map/map_manager.h"
#include "world/map/mpm_objects.h"
#include "world/map/navigation_layer.h"
#include "world/map/path_find_engine_navigation.h"
#include "world/map/tile_layer.h"
#include "world/map/tile_layer_in_scene.h"
#include "world/map/tile_marker.h"

namespace kavrix {

void RegisterMapTypes(TypeRegistry& types) {
    // EditingBehaviour stands before NavigationLayer and NavigationPoint, and MPMBaseObj before
    // MPMGenObj and MPMNpcObj, so these bases are added ahead of the classes that extend them.
    types.Add<MapManager>("MapManager")
        .Add<PathFindEngine_NavigationPointAsync>("PathFindEngine_NavigationPointAsync")
        .Add<NavigationPointData>("NavigationPointData")
        .Add<NavigationAssetData>("NavigationAssetData")
        .Add<TileLayerInScene>("TileLayerInScene")
        .Add<EditingBehaviour>("EditingBehaviour")
        .Add<TileLayer>("TileLayer")
        .Add<TileLayer::PaletteEntry>("TileLayer.PaletteEntry")
        .Add<TileMarker>("TileMarker")
        .Add<NavigationLayer>("NavigationLayer")
        .Add<NavigationPoint>("NavigationPoint")
        .Add<BinaryWriter>("BinaryWriter")
        .Add<MPMContainer>("MPMContainer")
        .Add<MPMBaseObj>("MPMBaseObj")
        .Add<MPMGenObj>("MPMGenObj")
        .Add<MPMNpcObj>("MPMNpcObj")
        .Add<BlockMapRoot>("BlockMapRoot")
        .Add<BlockMapObj>("BlockMapObj");
}

}  // namespace kavrix
