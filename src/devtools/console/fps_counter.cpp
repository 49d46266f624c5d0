/*
 * Draws the current frame rate as a coloured box and looks up an existing counter, going through
 * the roots of each running scene first and those of the persistent scene last.
 */
#include "devtools/console/fps_counter.h"

#include "core/time/fps_calculator.h"
#include "engine/base/format.h"
#include "engine/gui/gui.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"

namespace kavrix {
namespace {

constexpr Color kGood{0, 1, 0, 1};
constexpr Color kPoor{1, 1, 0, 1};
constexpr Color kBad{1, 0, 0, 1};

// Both limits belong to the better colour: 30 is green, 29.9 and 10 are yellow, and 9.9 is red.
Color ColorFor(float rate) { return rate >= 30 ? kGood : rate >= 10 ? kPoor : kBad; }

FpsCounter* FindUnder(const std::vector<Handle<GameObject>>& roots) {
    for (const Handle<GameObject>& root : roots) {
        if (const auto found = root->GetComponentInChildren<FpsCounter>(true)) return found.get();
    }
    return nullptr;
}

}  // namespace

FpsCounter* FpsCounter::Find() {
    for (const Handle<Scene>& scene : Scene::All()) {
        if (FpsCounter* found = FindUnder(scene->GetRootGameObjects())) return found;
    }
    return FindUnder(Scene::Persistent().GetRootGameObjects());
}

void FpsCounter::OnGUI() {
    // The component stays in the scene when switched off, so Find still returns it.
    if (_mode != Mode::Normal) return;
    const float rate = FpsCalculator::fps();
    Gui::Box(Format("{0:F1} FPS", rate), {.at = Vector2{8, 8}, .fontSize = 18, .color = ColorFor(rate)});
}

void FpsCounter::Describe(Type<FpsCounter>& type) { type.Extends<Behaviour>().NativeOnly(); }

}  // namespace kavrix
