/*
 * Measures crowds of animated characters and repeated changes of equipment. For the crowds, one
 * hero is copied 400 times and the copies are arranged in view, parked far below or switched off
 * before frames are timed. For the equipment, one avatar is rebuilt over and over, and a count of
 * objects and the resident memory show whether anything stays behind.
 */
#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "presentation/characters/cha_avatar.h"
#include "support/bench.h"
#include "support/game/character_content.h"

namespace kavrix {
namespace {

constexpr int kCrowd = 400;

class Town : public test::CharacterTest {
public:
    Town() {
        ServeCharacters();
        GameObject::Create().AddComponent<Camera>().transform().SetPosition({0, 5, -40});
        _hero = MakeHero(true);
    }

    void Frame() { RunFrames(); }

    void AddCrowd() {
        for (int i = 0; i < kCrowd; ++i) _crowd.emplace_back(Instantiate(*_hero));
        // Only the copies are to be drawn and animated, so the hero they were made from is
        // switched off.
        _hero->SetActive(false);
    }

    // The first `count` run, in view or where the pools park them; the others are switched off.
    void Arrange(int count, bool parked) {
        for (int i = 0; i < kCrowd; ++i) {
            _crowd[i]->SetActive(i < count);
            // Rows of 20 run from x -10 to 9, each copy 0.05 deeper than the last; parked ones
            // keep their place but lie 1,000 down.
            _crowd[i]->transform().SetPosition({i % 20 - 10.f, parked ? -1000.f : 0.f, i / 20.f});
            if (i < count) _crowd[i]->GetComponent<Animation>()->Play("run");
        }
        // Lets the switching and the start of the animations pass before anything is measured.
        RunFrames(3);
    }

    void ChangeEquipment(int times) {
        const auto avatar = Lua("return avatar").As<std::shared_ptr<ChaAvatar>>();
        for (int i = 0; i < times; ++i) {
            avatar->ResetSkinnedElement();
            // Even rounds add part 1 then 2, odd rounds 2 then 1, so no round repeats the one
            // before it.
            for (int part : {1 + i % 2, 2 - i % 2}) avatar->AddSkinnedElement(part);
            avatar->ResetStaticElement();
            avatar->SetStaticElement(i % 2, 1, {"HP_right"}, 1);
            // Generate follows without waiting, which is right only while all the parts are
            // already loaded.
            if (!avatar->IsReady()) throw std::runtime_error("the loaded equipment is not ready");
            avatar->Generate();
            Frame();
        }
    }

private:
    void TestBody() override {}

    Handle<GameObject> _hero;
    std::vector<Handle<GameObject>> _crowd;
};

const bench::Case kCrowds("characters/crowd", [](bench::Report& report) {
    Town town;
    town.AddCrowd();
    const auto frame = [&] { town.Frame(); };
    town.Arrange(kCrowd, false);
    RenderDevice::Current().ResetStats();
    report.Figure("allocations of a frame of 400 animated characters", bench::CountAllocations(frame), 0);
    // Six draw calls to a character make 2,400; fewer would mean that the frame measured was not
    // the full crowd.
    if (RenderDevice::Current().stats().drawCalls < kCrowd * 6) report.Fail("crowd", "the characters were not drawn");

    // The returned function runs later, so it keeps its own copies of the count and the flag and
    // refers only to the town.
    const auto arrange = [&](int count, bool parked) { return [=, &town] { town.Arrange(count, parked); }; };
    // Four times the characters may cost 4.5 times as much, so the cost must grow nearly in step
    // with the crowd.
    report.Ratio("frame of 400 animated characters, against 100", 4.5, frame, frame,
                 {.beforeOurs = arrange(kCrowd, false), .beforeReference = arrange(kCrowd / 4, false)});
    report.Ratio("frame of 400 parked characters, against 400 in view", 0.1, frame, frame,
                 {.beforeOurs = arrange(kCrowd, true), .beforeReference = arrange(kCrowd, false)});
});

const bench::Case kEquipment("characters/equipment", [](bench::Report& report) {
    Town town;
    // Inactive objects are counted too, so leftovers that are merely switched off still show.
    const auto census = [] {
        return static_cast<double>(Mesh::All().size() + Material::All().size() +
                                   FindObjectsOfType<Transform>(true).size());
    };
    // Early changes may fill caches that stay; they are made before the baseline is taken.
    town.ChangeEquipment(50);
    const double objects = census();
    const double megabytes = bench::ResidentMegabytes();
    town.ChangeEquipment(1000);
    report.Figure("meshes, materials and objects left by 1,000 equipment changes", census() - objects, 0);
    // Resident memory can also shrink, which counts as nothing added.
    report.Figure("memory added by 1,000 equipment changes", std::max(bench::ResidentMegabytes() - megabytes, 0.0), 1,
                  "MB");
});

}  // namespace
}  // namespace kavrix
