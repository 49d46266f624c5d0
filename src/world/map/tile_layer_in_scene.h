// A debugging overlay on a camera: the map's grid, and around the player its walls, doors and the current path, with
// the positions that the server reports. The scripts feed it.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/shape_batch.h"
#include "world/pathfinding/path_find_engine.h"

namespace kavrix {

class TileLayerInScene : public Behaviour, public CameraListener {
public:
    using PathTiles = std::vector<std::shared_ptr<PathFindEngine::PathTileData>>;
    using Positions = std::shared_ptr<std::vector<Vector3>>;

    // Does nothing for the stage that is held, which at first is 0. Throws, and changes nothing, for a size below 1 or
    // too few bytes.
    void InitTileLayer(int stageID, int width, int height, int block_size, const Bytes& blockDatas,
                       bool checkCollidePosY, std::uint8_t mapDoorFlag);
    void UpdateMapDoorFlag(std::uint8_t mapDoorFlag) { _mapDoorFlag = mapDoorFlag; }
    // With fewer than two tiles the last path stays.
    void UpdatePilotDatas(const PathTiles& pilotDatas);
    void UpdatePlayerPos(Vector3 pos);
    // The list is shared, so later changes to it show.
    void UpdateDebugServerObjectPos(Positions pos) { _debugServerObjectPos = std::move(pos); }

    // Both throw outside the grid. The first answers the tile's byte.
    int IsTileWallBlock(int x, int y) const;
    bool IsTileNearWallBlock(int x, int y) const;

    // Adds what a frame shows; nothing without a grid.
    void Draw(ShapeBatch& shapes) const;

    static void Describe(Type<TileLayerInScene>& type);

private:
    struct Marker {
        Color color;
        bool solid = true;
    };

    void OnPostRender() override;

    void CheckCollideTilePosY();
    std::size_t IndexOf(int x, int y) const { return x + static_cast<std::size_t>(y) * _width; }
    int TileAt(float coordinate) const;
    float GroundOf(int x, int y) const { return _tilePosY.empty() ? 0 : _tilePosY[IndexOf(x, y)]; }
    std::optional<Marker> MarkerOf(std::size_t index) const;
    void DrawTile(ShapeBatch& shapes, int x, int y) const;
    void DrawServerObjects(ShapeBatch& shapes) const;

    int _stageID = 0;
    int _width = 10;
    int _height = 10;
    int _block_size = 10;
    // Each is empty, or has an element for every tile.
    Bytes _blockDatas;
    std::vector<float> _tilePosY;
    Bytes _pilotDatas;

    Positions _debugServerObjectPos;
    std::shared_ptr<Material> lineMaterial;
    float _PlayerPosY = 0;
    int _PlayerTileX = 0;
    int _PlayerTileY = 0;
    std::uint8_t _mapDoorFlag = 15;
    ShapeBatch _shapes;
};

}  // namespace kavrix
