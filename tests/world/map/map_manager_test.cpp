/*
 * Checks how MapManager hands out files from a loaded scene bundle and builds its table of the
 * stages in which an NPC appears. The fixture serves small binary files, loads them as the bundle
 * and publishes the shared manager to Lua as `maps`, through which the tests make their calls. The
 * manager is shared, so what one load leaves behind can show in a later one.
 */
#include "world/map/map_manager.h"

#include "content/resources/request_file.h"
#include "support/game/content_test.h"

namespace kavrix::test {
namespace {

// Copies the raw bytes in the byte order of the machine.
std::string Int32s(const std::vector<std::int32_t>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(std::int32_t)};
}

class MapData : public ContentTest {
protected:
    MapData() {
        const std::string folder = "bundles/scene/scene_mpc.bundle/";
        // A file is a count followed by that many NPC ids, so town holds 7 and 8 and its 99 lies
        // past the end. The count in cut promises far more than the one id and two stray bytes
        // behind it.
        Serve({{folder + "town.bytes", Int32s({2, 7, 8, 99})},
               {folder + "cave.bytes", Int32s({2, 7, 7})},
               {folder + "cut.bytes", Int32s({INT32_MAX, 9}) + "ab"},
               {folder + "negative.bytes", Int32s({-1, 7})},
               {folder + "empty.bytes", ""},
               {folder + "graph.asset.json", R"({"type": "NavigationAssetData"})"}});
        MapManager::Instance().LoadMpcAssetBundle(Fetch("scene/scene_mpc")->bundleOP());
        Lua("maps = MapManager.Instance");
    }

    std::string StagesOf(const std::string& npc) {
        // An empty string is true in Lua, so "-" stands only for a nil answer.
        return Lua("local all = maps:GetNpcStage(" + npc + ") return all and table.concat(all:ToTable(), ' ') or '-'")
            .ToString();
    }
};

TEST_F(MapData, ServesOnlyFilesThatItHas) {
    // The index counts from 0, so byte 4 is the lowest byte of the second number, which is 7.
    EXPECT_EQ(Lua("local file = maps:GetMpcData('town') return file.Length .. ' ' .. file[4]").ToString(), "16 7");
    for (const std::string call : {"maps:GetMpcData('graph')", "maps:GetMpcData('lost')", "maps:GetNaviData('graph')",
                                   "MapManager.New():GetMpcData('town')"}) {
        EXPECT_TRUE(Lua("return " + call).IsNil()) << call;
    }
}

TEST_F(MapData, TheNpcTableIsReadyOnlyAfterAWholeLoad) {
    Lua("maps:LoadAllNPCStage({1, 2}, {'town'})");
    EXPECT_THAT(LuaError("maps:LoadAllNPCStage({4}, {'cut'})"), testing::HasSubstr("\"cut\" is cut short"));
    // The 9 was read before the load failed, but the table does not answer until a load has ended
    // whole.
    EXPECT_EQ(StagesOf("9"), "-");

    Lua("maps:LoadAllNPCStage({3, 0, 5, 6, 6, 6, 6}, {'town', 'town', 'cave', 'lost', '', 'empty', 'negative'})");
    // Stage 0 adds nothing although it names town, and cave lists 7 twice, so stage 5 appears
    // twice.
    EXPECT_EQ(StagesOf("7"), "3 5 5");
    // The entry from the failed load was kept and shows now that the table is ready.
    EXPECT_EQ(StagesOf("9"), "4");
    EXPECT_EQ(StagesOf("99"), "-");
}

}  // namespace
}  // namespace kavrix::test
