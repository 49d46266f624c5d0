// The editable tile grid of a map-making scene. Its gizmos show the grid, the blocked tiles and the map-maker objects.
#pragma once

#include <unordered_map>

#include "world/map/editing_behaviour.h"

namespace kavrix {

struct NpcGameData;

class TileLayer : public EditingBehaviour {
public:
    static constexpr int ICON_SIZE = 10;
    // The tile codes; doors 1 to 4 follow the wall.
    static constexpr int kEmpty = 0;
    static constexpr int kWall = 1;

    // A template object that the painting tools can place.
    struct PaletteEntry {
        static void Describe(Type<PaletteEntry>& type);

        Vector2 size;
        std::string name;
        std::shared_ptr<Material> mat;
        Vector2 tileSize;
        Vector2 offset;
        bool boxCollider = false, trigger = false, makeObject = false;
    };

    // By NPC id, for the footprints. An editing tool fills it; the game does not.
    using NpcTable = std::unordered_map<int, std::shared_ptr<const NpcGameData>>;
    static NpcTable& npcDatas();

    // These throw for a tile that the grid lacks. A `doorMode` outside 1 to 4 means the wall.
    int IsTileWallBlock(int x, int y) const { return tileDatas[IndexOf(x, y)]; }
    void SetTileData(int x, int y, int doorMode);
    // Clears the tile only when it is of that kind.
    void ResetTileData(int x, int y, int doorMode);
    bool IsTileNearWallBlock(int x, int y) const;
    bool CheckLine(const Vector3& sPoint, const Vector3& ePoint) const;

    // Makes the grid if there is none, and brings it to the modified size.
    void CheckLayerSize();
    void DrawTileGizmos(ShapeBatch& shapes, bool showOutLine, bool showBlock, bool showObj);

    static void Describe(Type<TileLayer>& type);

    int width = 10, height = 10;
    Vector2 layerSize{10, 10};
    std::vector<int> tileDatas;  // x + y * width

    bool needCheckSize = true;
    int modifiedWidth = 10, modifiedHeight = 10;
    bool resizeBlock = false;  // a grid that grows scales its tiles by whole factors

    int level = 0;  // the height of the drawn grid
    int nearBlockDist = 0;
    bool showNearBlock = false;
    int iDrawCount = 0;  // when negative, nothing is drawn until it has counted up to 0

    // Kept for the painting tools; nothing here reads them.
    std::shared_ptr<Material> mat;
    Vector2 tileSize{1, 1};
    Vector2 offset;
    bool boxCollider = false, trigger = false, makeObject = false, useTemplate = false;
    bool showProperties = true, showTemplate = false;
    std::vector<PaletteEntry> palette;
    int chosenEntry = 0;
    Handle<GameObject> tiles, objects;

private:
    void OnDrawGizmosSelected(ShapeBatch& shapes) override;

    bool Holds(std::int64_t x, std::int64_t y) const;
    std::size_t IndexOf(int x, int y) const;
    bool IsWall(std::int64_t x, std::int64_t y) const { return Holds(x, y) && tileDatas[x + y * width] == kWall; }
    std::optional<Color> ColorOf(int x, int y) const;
    void DrawBlocks(ShapeBatch& shapes) const;
};

}  // namespace kavrix
