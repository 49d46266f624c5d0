/*
 * Checks the overlay that draws walls, doors, the walked path and server objects over a running
 * scene. The fixture puts the overlay on the camera and keeps a 22 x 22 grid of flags in Lua,
 * which tests fill with `put` and hand over with InitTileLayer. Results are read from pictures,
 * from the vertices of the drawn shapes or from the tile queries. Changes to the Lua grid are
 * followed by another InitTileLayer call before they are checked.
 */
#include "map_view.h"
#include "support/served_content.h"
#include "world/map/map_drawing.h"
#include "world/map/tile_layer_in_scene.h"

namespace kavrix::test {
namespace {

class TileOverlay : public MapView {
protected:
    // The member `overlay` is initialized before this body runs, so the script can already find
    // the component on the camera.
    TileOverlay() {
        AddResources(
            {{"TileLayerInSceneMaterial.mat.json", R"({"shader": "Kavrix/Lines", "floats": {"_ZWrite": 1}})"}});
        Lua(R"(
            V = Engine.Vector3
            overlay = Engine.GameObject.Find("Camera"):GetComponent(TileLayerInScene)
            tiles = {}
            for i = 1, 22 * 22 do tiles[i] = 0 end
            function put(x, y, flags) tiles[1 + x + y * 22] = flags end
        )");
    }

    // The highest point of everything solid.
    float Top() const {
        // Draws into a batch of its own, without a picture. With no solid shape the result is
        // negative infinity.
        ShapeBatch shapes;
        overlay.Draw(shapes);
        float top = -Mathf::Infinity;
        for (const auto& vertex : shapes.quads().vertices()) top = std::max(top, vertex.position.y);
        return top;
    }

    TileLayerInScene& overlay = camera.gameObject().AddComponent<TileLayerInScene>();
};

TEST_F(TileOverlay, ShowsTheTilesAroundThePlayer) {
    EXPECT_EQ(Shoot().Count(IsColor(kBackground)), 480 * 480);
    // A door whose flag is in the last argument of InitTileLayer is drawn filled, so leaving out
    // 32 opens the one at (4, 8). The player at x 39.9 is in tile 3, from where the wall shows up
    // to tile 12, nine away, but not at 13. The path entries with index 9999 and -1 lie off the
    // grid, and the one-tile path and nil that follow do not replace the first path.
    Lua(R"(
        for x = 0, 21 do put(x, 8, 1) put(x, 7, 4) end
        put(2, 8, 16) put(4, 8, 32) put(6, 8, 64) put(8, 8, 128) put(10, 8, 17) put(11, 8, 5)
        overlay:InitTileLayer(1, 22, 22, 10, tiles, false, 16 + 64 + 128)
        overlay:UpdatePlayerPos(V.New(39.9, 0, 35))
        overlay:UpdateDebugServerObjectPos({V.New(155, 0, 155), V.New(0/0, 0, 1e30)})
        local Tile = PathFindEngine.PathTileData
        overlay:UpdatePilotDatas({Tile.New(2, 1 + 5 * 22), Tile.New(1, 1 + 6 * 22), Tile.New(3, 1 + 7 * 22),
                                  Tile.New(3, 1 + 8 * 22), Tile.New(1, 9999), Tile.New(1, -1)})
        overlay:UpdatePilotDatas({Tile.New(1, 0)})
        overlay:UpdatePilotDatas(nil)
    )");
    const Picture picture = Shoot("tile-overlay");
    // The door flags 16, 32, 64 and 128 take the door colours 0 to 3. The path also crosses (1,
    // 8), but there the wall is what shows.
    const std::tuple<int, int, Color> expected[] = {
        {0, 0, kBackground},    {1, 5, Color::green()}, {1, 6, Color::blue()},  {1, 7, Color::yellow()},
        {1, 8, kWallColor},     {2, 7, Color::gray()},  {2, 8, kDoorColors[0]}, {4, 8, kBackground},
        {6, 8, kDoorColors[2]}, {8, 8, kDoorColors[3]}, {10, 8, kBackground},   {11, 8, Color::gray()},
        {12, 8, kWallColor},    {13, 8, kBackground},
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(Tile(picture, x, y), IsColor(color)) << x << ", " << y;
    EXPECT_GT(picture.Count(IsColor(kDoorColors[1]), PixelRect{80, 160, 20, 20}), 40) << "the frame of the open door";
    // The server object at (155, 155) is drawn in tile 15, beyond the reach of the walls, and the
    // position with NaN next to it must do no harm.
    EXPECT_GT(picture.Count(IsColor(Color::magenta()), PixelRect{300, 300, 20, 20}), 20);

    Lua("overlay:UpdateMapDoorFlag(32)");
    EXPECT_THAT(Tile(Shoot(), 4, 8), IsColor(kDoorColors[1]));
    ShootAtASlant("tile-overlay-slanted");
}

TEST_F(TileOverlay, MeasuresTheGroundOncePerStage) {
    AddFloor({0, 0, 10, 10}, 40, kGroundLayer);
    // This higher floor is not on the ground layer, so it must not count. Otherwise the top would
    // lie above 90.
    AddFloor({0, 0, 10, 10}, 90, 0);
    Lua("put(0, 0, 1) overlay:InitTileLayer(1, 22, 22, 10, tiles, true, 0)");
    EXPECT_NEAR(Top(), 47, 0.01);
    Lua("overlay:InitTileLayer(1, 22, 22, 10, tiles, false, 0)");
    // The same stage keeps its measured height even though this call does not ask for measuring,
    // while stage 2 starts without one.
    EXPECT_NEAR(Top(), 47, 0.01);
    Lua("overlay:InitTileLayer(2, 22, 22, 10, tiles, false, 0)");
    EXPECT_EQ(Top(), 5);
}

TEST_F(TileOverlay, RefusesGridsAndTilesThatAreNotThere) {
    Lua("overlay:InitTileLayer(0, 22, 22, 10, tiles, false, 0)");
    // Stage 0 leaves no grid to query. 22 x 23 needs 506 tiles where there are 484, and 65536 x
    // 65536 would wrap to 0 in 32 bits, which would seem to match a grid without tiles.
    for (const std::string call :
         {"IsTileWallBlock(0, 0)", "InitTileLayer(1, 22, 22, 0, tiles, true, 0)",
          "InitTileLayer(1, 22, 23, 10, tiles, true, 0)", "InitTileLayer(1, 65536, 65536, 10, nil, true, 0)"}) {
        EXPECT_NE(LuaError("overlay:" + call), "") << call;
    }
    Lua("put(21, 0, 5) overlay:InitTileLayer(1, 22, 22, 10, tiles, false, 0)");
    // The query returns the tile's flags as they are, not just yes or no.
    EXPECT_EQ(overlay.IsTileWallBlock(21, 0), 5);
    EXPECT_TRUE(overlay.IsTileNearWallBlock(21, 0));
    // Row 22 is the first one past the grid.
    EXPECT_NE(LuaError("overlay:IsTileNearWallBlock(21, 22)"), "");
}

}  // namespace
}  // namespace kavrix::test
