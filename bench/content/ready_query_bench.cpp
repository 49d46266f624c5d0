/*
 * Counts the allocations of a thousand polls that ask whether an effect and a static model are
 * ready. The content is served and loaded first, so the polls meet only loaded assets.
 */
#include "content/resources/res_mgr.h"
#include "support/bench.h"
#include "support/game/content_test.h"

namespace kavrix {
namespace {

// Too long for a string's own buffer, so a copy of the key would show.
constexpr const char* kEffect = "fire_hit_with_a_long_name_01";

class LoadedContent : public test::ContentTest {
public:
    LoadedContent() {
        // Model 1 leads through the tables to the prefab axe and, by material 2, to iron in the
        // same bundle, so a missing row or file would leave it unready.
        Serve({{"bundles/fx/fx_fire.bundle/" + std::string(kEffect) + ".prefab.json", "{}"},
               {"design/StaticModelPacket.xml",
                R"(<t><staticmodel id="1" AssetName="axe" BundleName="axe" MaterialID="2"/></t>)"},
               {"design/MaterialDataPacket.xml", R"(<t><material id="2" AssetName="iron" BundleName="axe"/></t>)"},
               {"bundles/avatar/axe.bundle/axe.prefab.json", "{}"},
               {"bundles/avatar/axe.bundle/iron.mat.json", R"({"shader": "Kavrix/Unlit"})"}});
        LoadDesignTables();
        if (!RunUntil(AllReady)) throw std::runtime_error("the content does not load");
    }

    static bool AllReady() {
        return ResMgr::Instance().IsEffectReady(kEffect) && ResMgr::Instance().IsStaticModelReady(1);
    }

private:
    // The fixture is used outside a test run; the empty body only makes the class complete enough
    // to create.
    void TestBody() override {}
};

const bench::Case kReadyQuery("content/ready query", [](bench::Report& report) {
    const LoadedContent content;
    const auto poll = [] {
        for (int i = 0; i < 1000; ++i) bench::Keep(LoadedContent::AllReady());
    };
    report.Figure("allocations of ready queries of loaded assets", bench::CountAllocations(poll), 0);
});

}  // namespace
}  // namespace kavrix
