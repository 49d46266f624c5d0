#include <gmock/gmock.h>

#include <set>

#include "content/resources/res_mgr.h"
#include "engine/animation/animation.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/base/format.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "support/game/sample_road.h"
#include "support/game/sample_site.h"
#include "tour/player.h"

namespace kavrix::test {
namespace {

using testing::IsEmpty;

// The skill editor over the sample's meadow, opened from the console as a developer opens it.
class SkillEditorOnTheHero : public testing::Test {
protected:
    void TearDown() override {
        if (HasFailure()) player.PrintLog();
    }

    void OpenEditor() {
        ConsoleLine(player, "pedit");
        player.WaitFor("WndForm_PerformanceEditor");
    }

    // Opens one of the editor's lists with its button and picks the entry of that text.
    void Pick(const std::string& button, const std::string& entry) {
        player.Tap("WndForm_PerformanceEditor/top/" + button);
        for (int row = 0; row < 20; ++row) {
            const Handle<GameObject> found = player.Find(Format("WndForm_PerformanceEditor/dropDownList/row{0}", row));
            if (found && found->GetComponentInChildren<Text>()->text() == entry) {
                return player.Tap(Format("WndForm_PerformanceEditor/dropDownList/row{0}", row));
            }
        }
        FAIL() << entry << " is not in the list of " << button;
    }

    void Press(const std::string& button) { player.Tap("WndForm_PerformanceEditor/top/" + button); }

    Animation& Clips() { return *player.WaitFor("Player/Model").GetComponent<Animation>(); }

    SampleSite site;
    tour::Player player{site.clientOptions()};
};

// The effects that show now.
std::set<const ParticleSystem*> Sparkling() {
    std::set<const ParticleSystem*> systems;
    for (const auto& system : FindObjectsOfType<ParticleSystem>()) {
        if (system->particleCount() > 0) systems.insert(system.get());
    }
    return systems;
}

// The mesh of the figure that the career pool built for a career and gender.
const Mesh* CareerMesh(int code) {
    const Transform& figures = ResMgr::Instance().CareerBase->transform();
    for (int i = 0; i < figures.childCount(); ++i) {
        const GameObject& figure = figures.GetChild(i).gameObject();
        if (figure.name().starts_with(Format("CAREER_{0}_", code))) {
            return figure.GetComponent<SkinnedMeshRenderer>()->sharedMesh().get();
        }
    }
    return nullptr;
}

const Mesh* HeroMesh(tour::Player& player) {
    return player.WaitFor("Player/Model").GetComponent<SkinnedMeshRenderer>()->sharedMesh().get();
}

// 播放 plays the edited presentation on the hero as the skill button does, with its clip and its effects, 停止 ends
// both before their time, and 變身 dresses the hero in another career's figure, which Recover takes off again.
TEST_F(SkillEditorOnTheHero, PlayStopAndTransformShowOnTheHero) {
    EnterGameAsNewCharacter(player, "Alice");
    ASSERT_TRUE(Clips().IsPlaying("idle"));
    OpenEditor();
    Pick("btnFile", "1001");

    Press("btnPlay");
    player.Wait(0.3);
    EXPECT_TRUE(Clips().IsPlaying("slash"));
    const auto played = Sparkling();
    EXPECT_FALSE(played.empty()) << "the presentation shows no effect";

    Press("btnStop");
    player.Wait(0.4);  // the clip of the slash would run for another half second
    EXPECT_FALSE(Clips().IsPlaying("slash"));
    EXPECT_TRUE(Clips().IsPlaying("idle"));
    for (const ParticleSystem* system : Sparkling()) EXPECT_FALSE(played.contains(system)) << "an effect stays";

    const Mesh* own = HeroMesh(player);
    ASSERT_EQ(own, CareerMesh(11));
    Pick("btnTransform", "212");
    player.Step();
    EXPECT_EQ(HeroMesh(player), CareerMesh(20)) << "the hero is not dressed as the mage";
    Press("btnPlay");
    player.Wait(0.3);
    EXPECT_TRUE(Clips().IsPlaying("slash")) << "the new figure does not play the skill";

    Pick("btnTransform", "Recover");
    player.Step();
    EXPECT_EQ(HeroMesh(player), own);
    EXPECT_THAT(player.errors(), IsEmpty());
}

}  // namespace
}  // namespace kavrix::test
