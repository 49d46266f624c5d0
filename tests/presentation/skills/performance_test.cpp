/*
 * Checks how the store of presentation trees loads, copies, lists and sorts them, and how their
 * nodes are made and numbered. ServeTrees offers two bundles, Load fetches one and hands it to the
 * store, and the tests then question the store from C++ or from Lua. The store is a single
 * instance, so a test can set a tree by name first and look for it after a load.
 */
#include "content/bundles/asset_bundle_op.h"
#include "presentation/skills/performance_leaves.h"
#include "presentation/skills/performance_manager.h"
#include "support/game/content_test.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PerformanceTest : public ContentTest {
protected:
    void Load(const char* bundle) { store().LoadAssetBundle(Fetch(bundle)->bundleOP().get()); }
    static PerformanceManager& store() { return PerformanceManager::Instance(); }

    void ServeTrees() {
        // Names and trees are matched by position: "7" gets the tree and "8" the null, which is
        // reported and left out. The uneven bundle has two names for one tree.
        Serve({{"bundles/performance.bundle/PerformanceAssetData.asset.json", R"({
            "type": "Performance.PerformanceAssetData", "names": ["7", "8"], "datas": [
            {"nodeID": 50, "nodes": [{"type": "Performance.PerformanceAssetFire", "nodeID": 20, "nodes": [
                {"type": "Performance.PerformanceAssetGroup", "nodeID": 4, "nodes": [
                    {"type": "Performance.PerformanceAssetEffect", "nodeID": 9, "asset": "fire_hit"}]}]}]}, null]})"},
               {"bundles/uneven.bundle/PerformanceAssetData.asset.json",
                R"({"type": "Performance.PerformanceAssetData", "names": ["1", "2"], "datas": [{}]})"}});
    }
};

TEST_F(PerformanceTest, ScriptsWalkAStoredTreeAndClonesShareNothing) {
    ServeTrees();
    Load("performance");
    EXPECT_THAT(Logged(LogType::Warning), Contains("PerformanceAssetData Load data null 8"));
    EXPECT_THAT(store().GetAllAssetName(), ElementsAre("7"));
    // Under the root come the Fire node, the group and the effect. The greatest id is the effect's
    // 9, as the root's 50 and the Fire node's 20 do not count. SetAsset stores a clone and returns
    // it, and Initialize adds clones to the nodes already held, hence 1 + 1 = 2.
    Lua(R"(local store = Performance.PerformanceManager.Instance
        local function effect(tree) return tree.nodes[0].nodesArray[0].nodes[0] end
        local tree = store:GetAsset("7")
        assert(store.isInit and tree == store:GetAsset("7") and store:GetAsset("8") == nil)
        assert(tree:IsChildTriggerTypeExist(Performance.TriggerType.Fire) and not tree:IsChildTriggerTypeExist(1))
        assert(effect(tree).pType == Performance.PerformanceType.Effect and tree:GetMaxNodeID() == 9)
        local copy = store:SetAsset("0", tree)
        assert(effect(copy).asset == "fire_hit" and copy == store:GetAsset("0"))
        effect(copy).asset = "ice"
        assert(effect(tree).asset == "fire_hit")
        copy:Initialize(tree)
        assert(copy.nodes.Count == 2 and copy.nodes[1] ~= tree.nodes[0])
        -- partmode reaches the scripts as its plain number.
        local ok, partModes = pcall(function() return Performance.ActionPartMode end)
        assert(Performance.TargetType and not (ok and partModes)))");
}

TEST_F(PerformanceTest, UnequalListsLoadNothing) {
    ServeTrees();
    // Stored before the loads, to show that neither a null bundle nor a refused one touches what
    // is already there.
    store().SetAsset("kept", *PerformanceAssetRoot::New());
    store().LoadAssetBundle(nullptr);
    Load("uneven");
    ExpectError("2 names for 1 trees");
    EXPECT_FALSE(store().isInit());
    EXPECT_THAT(store().GetAllAssetName(), ElementsAre("kept"));
}

TEST_F(PerformanceTest, LegacyNamesComeFirstAndNamesSortAsNumbers) {
    for (const char* name : {"12", "3", "7.xml", "abc", "1.xml"}) store().SetAsset(name, *PerformanceAssetRoot::New());
    // Compared as text, "12" would come before "3".
    EXPECT_THAT(store().GetAllAssetName(), ElementsAre("1.xml", "7.xml", "abc", "3", "12"));
    // A result of 1 puts the first name after the second, although 2 is less than 9: the .xml
    // ending decides before the number does.
    EXPECT_EQ(store().SortAssetName("2", "9.xml"), 1);
}

TEST_F(PerformanceTest, NodesAreMadeByNumberAndGroupsNumberedInOrder) {
    // Runs past both ends of the two ranges: leaves exist for 1 to 13 and composites for 1 to 3,
    // and any other number here must give null.
    for (int type = -1; type <= 15; ++type) {
        const auto leaf = PerformanceAssetBase::CreateNodeLeafByType(type);
        EXPECT_EQ(leaf ? leaf->pType : 0, type >= 1 && type <= 13 ? type : 0);
        const auto composite = PerformanceAssetBase::CreateNodeCompositeByType(type);
        EXPECT_EQ(composite ? composite->triggerType : 0, type >= 1 && type <= 3 ? type : 0);
    }
    // A parent is numbered before its children: outer 10, inner 11, the move 12, the hide 13, and
    // 14 comes back as the next free id. The last line puts outer inside inner and so closes a
    // ring. Both are globals because the chunks below use them again.
    Lua(R"(outer, inner = Performance.PerformanceAssetGroup.New(), Performance.PerformanceAssetGroup.New()
        inner:Initialize()
        inner.nodes:Add(Performance.PerformanceAssetMove.New())
        outer.nodes = {inner, Performance.PerformanceAssetHide.New()}
        assert(outer:SetNewNodeID(10) == 14 and inner.nodes[0].nodeID == 12 and outer.nodes[1].nodeID == 13)
        inner.nodes:Add(outer))");
    for (const char* call : {"outer:GetMaxNodeID()", "outer:SetNewNodeID(1)", "outer:Clone()"}) {
        EXPECT_THAT(LuaError(call), testing::HasSubstr("contains itself"));
    }
    // Opens the ring, so that the two groups no longer hold each other.
    Lua("inner.nodes:Clear()");
}

}  // namespace
}  // namespace kavrix::test
