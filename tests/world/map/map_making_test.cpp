/*
 * Checks the map editing components by drawing them under a camera that looks straight down and
 * reading pixels back, or by reading back what they store and write. Objects are built in code or
 * spawned from JSON, changed through their members and run through frames, and the effect is
 * looked up by tile in the next picture. A tile is 10 units and 20 pixels wide, so world x 57 lies
 * in tile 5, at pixel 114. The steps of a test build on one another, so their order matters.
 */
#include "content/design/design_rows.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "map_view.h"
#include "support/served_content.h"
#include "world/map/block_map.h"
#include "world/map/map_drawing.h"
#include "world/map/mp_maker_util.h"
#include "world/map/mpm_objects.h"
#include "world/map/navigation_layer.h"
#include "world/map/tile_layer.h"
#include "world/map/tile_marker.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using MapMaking = MapView;

// One colour throughout, so a sample gives that colour wherever on the texture it is taken.
std::shared_ptr<Texture> Plain(Color color) { return std::make_shared<Texture2D>(Bitmap(2, 2, ToColor32(color))); }

TEST_F(MapMaking, ATileLayerIsPaintedAndResized) {
    auto& layer = GameObject::Create().AddComponent<TileLayer>();
    // The return type is deduced as a value, so the caller gets a copy of the tiles as they stand
    // after CheckLayerSize.
    const auto resize = [&](int width, int height) {
        layer.modifiedWidth = width;
        layer.modifiedHeight = height;
        layer.CheckLayerSize();
        return layer.tileDatas;
    };
    // A layer that has not been sized yet has no tile (0, 0) to write to.
    EXPECT_THROW(layer.SetTileData(0, 0, 0), std::out_of_range);
    resize(2, 2);
    layer.SetTileData(0, 0, 7);
    layer.SetTileData(1, 0, 2);
    layer.SetTileData(0, 1, 4);
    layer.ResetTileData(1, 0, 0);
    layer.ResetTileData(0, 1, 4);
    // Tiles are stored row by row, so tile (1, 0) is the second value. Resetting it with 0 leaves
    // its 3 alone, while resetting tile (0, 1) with the 4 it was painted with empties it.
    EXPECT_THAT(layer.tileDatas, ElementsAre(1, 3, 0, 0));

    EXPECT_FALSE(layer.IsTileNearWallBlock(1, 1));
    layer.nearBlockDist = 1;
    EXPECT_TRUE(layer.IsTileNearWallBlock(1, 1));
    // Tile (0, 0) holds a 1 itself, which alone does not make it near a wall.
    EXPECT_FALSE(layer.IsTileNearWallBlock(0, 0));
    // Runs from tile (0, 1) into the 1 at tile (0, 0). The next line runs one column further
    // right, into the 3 at tile (1, 0).
    EXPECT_FALSE(layer.CheckLine({5, 0, 15}, {5, 0, 5}));
    EXPECT_TRUE(layer.CheckLine({15, 0, 15}, {15, 0, 5})) << "a door does not block the view";

    layer.resizeBlock = true;
    // Going from 2 to 5 columns leaves room for 5 / 2 = 2 whole copies of an old column, so the
    // row 1, 3 becomes 1, 1, 3, 3 and the fifth column stays 0. The height is the same, so the
    // second row stays empty.
    EXPECT_THAT(resize(5, 2), ElementsAre(1, 1, 3, 3, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(resize(10, 1), ElementsAre(1, 1, 3, 3, 0, 0, 0, 0, 0, 0)) << "cropped, since one side shrinks";
    EXPECT_THROW(resize(0, 1), std::out_of_range);
    // The refused size must leave the last good one in place.
    EXPECT_EQ(layer.layerSize, (Vector2{10, 1}));
}

TEST_F(MapMaking, SelectedLayersDrawTheirGizmos) {
    camera.SetDrawGizmos(true);
    // The layer is loaded as 3 x 1 but asks for 22 x 22. Point 4 links to 9 and to 5, which has no
    // point here, and 9 links on to 2.
    GameObject& map = Spawn(R"({"children": [
        {"components": [{"type": "TileLayer", "width": 3, "height": 1, "tileDatas": [0, 1, 5], "modifiedWidth": 22,
                         "modifiedHeight": 22, "nearBlockDist": 1, "showNearBlock": true}]},
        {"components": [{"type": "MPMContainer"}], "children": [
            {"transform": {"localPosition": [57, 0, 52]}, "components": [{"type": "MPMNpcObj", "npcID": 7}]}]},
        {"components": [{"type": "NavigationLayer", "LinkRange": 30, "_showLink": false, "_showLinkRange": false}],
         "children": [
            {"transform": {"localPosition": [65, 9, 145]}, "components": [{"type": "NavigationPoint", "ID": 4, "Links": [9, 5]}]},
            {"transform": {"localPosition": [175, 9, 145]}, "components": [{"type": "NavigationPoint", "ID": 9, "Links": [2]}]},
            {"transform": {"localPosition": [175, 9, 65]}, "components": [{"type": "NavigationPoint", "ID": 2}]}]}]})");
    const auto npc = std::make_shared<NpcGameData>();
    npc->cantStandWidth = 4;
    npc->cantStandLength = 3;
    // The footprint is looked up in this shared table under the object's npcID, so the entry must
    // exist before the picture that shows it.
    TileLayer::npcDatas()[7] = npc;
    const auto tiles = map.GetComponentInChildren<TileLayer>();
    tiles->SetIsSelect(true);
    // With the count at -1 the next picture shows no gizmos, and the one after it does.
    tiles->iDrawCount = -1;
    EXPECT_EQ(Shoot().Count(IsColor(kBackground)), 480 * 480);

    Picture picture = Shoot();
    EXPECT_THAT(Tile(picture, 1, 0), IsColor(kWallColor));
    EXPECT_THAT(Tile(picture, 2, 0), IsColor(kDoorColors[3]));
    // Tile (2, 1) is outside the 3 x 1 layer as loaded and touches the wall at (1, 0) with a
    // corner.
    EXPECT_THAT(Tile(picture, 2, 1), IsColor({0, 0.8f, 0, 1}));
    const Color footprint = Color::Lerp(kBackground, {0.2f, 0.4f, 1, 1}, 0.4f);
    // The NPC at x 57 is 4 tiles wide and covers x 40 to 80, which is tiles 4 to 7. The checks sit
    // just inside and just outside both ends.
    for (const int x : {4, 7}) EXPECT_THAT(Tile(picture, x, 6), IsColor(footprint));
    for (const int x : {3, 8}) EXPECT_THAT(Tile(picture, x, 6), IsColor(kBackground));

    tiles->SetIsSelect(false);
    map.GetComponentInChildren<NavigationPoint>()->SetIsSelect(true);
    picture = Shoot();
    const auto link = IsColor({0, 0, 0.8f, 1});
    EXPECT_THAT(Tile(picture, 1, 0), IsColor(kBackground));
    // Points 4 and 9 share z 145, which is pixel row 290, and stand at columns 130 and 350. The
    // rectangle cuts a stretch of 100 pixels out of that link, so even a thin line fills more than
    // 90.
    EXPECT_GT(picture.Count(link, PixelRect{200, 285, 100, 10}), 90);
    // The link from 9 to 2 would run along column 350, through the middle of this rectangle.
    EXPECT_EQ(picture.Count(link, PixelRect{345, 150, 10, 100}), 0) << "only the selected point's links";
    EXPECT_EQ(map.GetComponentInChildren<NavigationLayer>()->GetMaxID(), 9);

    tiles->SetIsSelect(true);
    // This leaves the camera in perspective at another place, so pictures that are measured by
    // tile have to come before it.
    ShootAtASlant("map-gizmos");
}

TEST_F(MapMaking, TheBrushCoversItsTilesInsideItsOutline) {
    auto& layer = GameObject::Create().AddComponent<TileLayer>();
    const Handle marker = &TileMarker::CreateMarker(layer, Plain(Color::blue().WithAlpha(0.5f)));
    const auto paint = Material::Create("2DTile");
    paint->SetMainTexture(Plain(Color::red()));
    marker->UpdateMarker(*paint, {}, {}, 2);
    // The point (100, 100) is the corner where tiles 9 and 10 meet on both axes, so the brush
    // spreads evenly to both sides.
    marker->transform().SetPosition({100, 0, 100});

    const Picture picture = Shoot("tile-brush");
    // The background's red is 0.15 * 255, about 38, so a value above 120 shows the paint.
    EXPECT_GT(Tile(picture, 9, 10).r, 120);
    // The half transparent outline reaches out to column 8 and ends before column 7.
    EXPECT_THAT(Tile(picture, 8, 11), IsColor(Color::Lerp(kBackground, Color::blue(), 0.5f)));
    EXPECT_THAT(Tile(picture, 7, 11), IsColor(kBackground));
    marker->Destroy();
    EXPECT_EQ(layer.transform().childCount(), 0);
}

TEST_F(MapMaking, ObjectsWriteTheirRecords) {
    // The generator's fields are numbered 1 to 9 in the order in which they are written, so two
    // swapped fields would show.
    GameObject& container = Spawn(R"({"transform": {"localPosition": [100, 0, 0]}, "children": [
        {"transform": {"localPosition": [1, 2, 3], "localEulerAngles": [0, -90, 0]},
         "components": [{"type": "MPMBaseObj", "mapTag": 3, "randomRange": 7}]},
        {"components": [{"type": "MPMGenObj", "produceNpcID": 1, "rebronTime": 2, "produceNum": 3, "produceTag": 4,
                         "prodeceRange": 5, "groupID": 6, "eventID": 7, "disable": 8, "difficult": 9}]}]})");
    container.SetName("Map");
    container.SetLayer(9);
    // The new object takes the layer of its container, so the container's layer is set first.
    auto& npc = MPMakerUtil::GenerateObj<MPMNpcObj>(container);
    npc.npcID = 11;
    npc.eventID = 12;
    EXPECT_EQ(npc.name(), "MPMNpcObj");
    EXPECT_EQ(npc.gameObject().layer(), 9);
    EXPECT_EQ(npc.transform().localScale(), (Vector3{100, 100, 1}));
    EXPECT_EQ(MPMakerUtil::GetName<Camera>(), "Camera");
    RunFrames();

    // A record is 18 words of 4 bytes, so three of them make 216. The first word is printed in
    // hexadecimal, the next six are floats and the other eleven are integers. The position is in
    // world space with the height last: (1, 2, 3) under a parent at x 100 reads 101 3 2, and an
    // angle of -90 reads 270.
    EXPECT_EQ(Lua(R"(
        local ffi, writer, lines = require("ffi"), BinaryWriter.New(), {}
        local objects = Engine.GameObject.Find("Map"):GetComponentsInChildren(MPMBaseObj):ToTable()
        for _, object in ipairs(objects) do object:V_WriteData(writer, object.transform) end
        local bytes = string.char(unpack(writer:ToArray():ToTable()))
        local ints, floats = ffi.cast("const uint32_t*", bytes), ffi.cast("const float*", bytes)
        for i, object in ipairs(objects) do
            local at = (i - 1) * 18
            local line = ("%s %x"):format(object.baseName, ints[at])
            for k = 1, 17 do line = line .. (" %.0f"):format((k <= 6 and floats or ints)[at + k]) end
            lines[i] = line
        end
        return #bytes .. "\n" .. table.concat(lines, "\n"))")
                  .ToString(),
              "216\n"
              "TAG 80000004 101 3 2 0 270 0 3 7 0 0 0 0 0 0 0 0 0\n"
              "GEN 80000005 100 0 0 0 0 0 0 1 2 3 4 5 6 7 8 9 0\n"
              "NPC 80000202 100 0 0 0 0 0 0 11 12 0 0 0 0 0 0 0 0");
}

TEST_F(MapMaking, ABlockMapFollowsItsSettings) {
    AddResources({{"Materials/BlockMapMat01.mat.json", R"({"shader": "Kavrix/Unlit"})"}});
    auto& root = GameObject::Create().AddComponent<BlockMapRoot>();
    const Handle stranger = &GameObject::Create("Stranger", &root.transform());
    // A child with the name of a block is taken over and keeps its handle, while one with another
    // name is destroyed.
    const Handle reused = &GameObject::Create("block_0_0", &root.transform());
    root.HeightSize = 2;
    root.BlockSize = 10;
    root.BlockTextures = {Plain(Color::red()), nullptr, nullptr, Plain(Color::green()), Plain(Color::blue())};
    const Picture picture = Shoot();
    // The textures fill rows of three from the top down: number 0 is at (0, 1), 3 at (0, 0) and 4
    // at (1, 0). The list ends before number 5, so tile (2, 0) stays white.
    EXPECT_THAT(Tile(picture, 0, 1), IsColor(Color::red()));
    EXPECT_THAT(Tile(picture, 0, 0), IsColor(Color::green()));
    EXPECT_THAT(Tile(picture, 1, 0), IsColor(Color::blue()));
    EXPECT_THAT(Tile(picture, 2, 0), IsColor(Color::white()));
    EXPECT_FALSE(stranger);

    // Exchanging a texture in the list shows only after the root is marked dirty, but a flip
    // reaches the mesh without that.
    root.BlockTextures[3] = Plain(Color::cyan());
    reused->GetComponent<BlockMapObj>()->HorizontalFlip = true;
    EXPECT_THAT(Tile(Shoot(), 0, 0), IsColor(Color::green()));
    EXPECT_THAT(reused->GetComponent<MeshFilter>()->sharedMesh()->uv(),
                ElementsAre(Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}, Vector2{0, 0}));
    root.SetMarkDirty(true);
    EXPECT_THAT(Tile(Shoot(), 0, 0), IsColor(Color::cyan()));

    root.WidthSize = 0;
    RunFrames();
    // A width of 0 still gives one column, which is two blocks at a height of 2.
    EXPECT_EQ(root.transform().childCount(), 2);
    // Twice this width does not fit into 32 bits. Two frames give a single error, so the refusal
    // is not repeated in the second.
    root.WidthSize = INT32_MAX;
    RunFrames(2);
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace kavrix::test
