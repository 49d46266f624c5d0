/*
 * Poses a model once for each frame of a clip and keeps the results as plain meshes, so that
 * playing them is only a swap of the mesh in a filter. Baking drives a clone of the model through
 * a `PoseMixer` and joins its skins into one mesh a frame. `Play` picks an animation,
 * `RestartAnim` rewinds it, and `Update` moves `_time` on and lets `ShowFrame` turn it into a
 * frame. `_playing` is true only while `_current` is set, which `Update` relies on.
 */
#include "engine/animation/mesh_animator.h"

#include <algorithm>

#include "engine/animation/pose_mixer.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_tree_builder.h"

namespace kavrix {
namespace {

constexpr int kMostBakedFrames = 1000;

// In the root's space, with a sub-mesh for each of theirs.
std::shared_ptr<Mesh> BakeSkins(const GameObject& root) {
    std::vector<CombineInstance> parts;
    for (const auto& skin : root.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        const auto posed = std::make_shared<Mesh>();
        skin->BakeMesh(*posed);
        // `BakeMesh` leaves the vertices in the skin's own space, so they go by way of the world
        // into the root's.
        const Matrix4x4 toRoot = root.transform().worldToLocalMatrix() * skin->transform().localToWorldMatrix();
        for (int i = 0; i < posed->subMeshCount(); ++i) parts.push_back({posed, i, toRoot});
    }
    auto frame = std::make_shared<Mesh>();
    frame->CombineMeshes(parts, false);
    return frame;
}

}  // namespace

float MeshAnimation::length() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0; }

void MeshAnimation::Bake(const Prefab& model, const AnimationClip& clip) {
    // A loop's last pose is its first.
    const int count = std::max(RoundToInt(clip.length() * frameRate), 1);
    // The negated test also refuses a rate that is NaN. It stands before `frames.clear()`, so a
    // refused bake leaves the old frames in place.
    if (!(frameRate > 0) || count > kMostBakedFrames) {
        throw std::invalid_argument(Format("the frame rate must give from 1 to {0} frames", kMostBakedFrames));
    }
    const auto puppet = ObjectTreeBuilder::MakePrefab(ObjectTreeBuilder::Clone(model.root()));
    frames.clear();
    // A clip of 2 seconds at 15 frames a second has a count of 30: a loop gets poses 0 to 29,
    // every other mode also a 31st at the clip's very end.
    for (int i = 0; i < count + (wrapMode != WrapMode::Loop); ++i) {
        PoseMixer mixer;
        mixer.Add(clip, mixer.Bind(clip, puppet->root()), clip.length() * i / count, 1);
        mixer.Apply();
        frames.push_back(BakeSkins(puppet->root()));
    }
}

void MeshAnimation::OnLoaded() {
    if (!_model != !_clip) throw std::invalid_argument("a mesh animation needs both its model and its clip");
    // The exchange empties both members, so a second call bakes nothing; the pointers it returns
    // keep the model and the clip alive until `Bake` is done.
    if (_model) Bake(*std::exchange(_model, nullptr), *std::exchange(_clip, nullptr));
}

void MeshAnimation::Describe(Type<MeshAnimation>& type) {
    type.Extends<DataAsset>()
        .Field("frames", &MeshAnimation::frames, Stored)
        .Field("model", &MeshAnimation::_model, Stored)
        .Field("clip", &MeshAnimation::_clip, Stored)
        .Field("frameRate", &MeshAnimation::frameRate, Script | Stored | ReadOnly)
        .Field("wrapMode", &MeshAnimation::wrapMode, Script | Stored)
        .Property("length", &MeshAnimation::length);
}

void MeshAnimator::OnAttached() { gameObject().GetOrAddComponent<MeshFilter>(); }

void MeshAnimator::OnEnable() {
    // An animation that was still playing when the component was turned off goes on from its
    // place; a paused or finished one gives way to the first.
    if (playAutomatically && !_playing) Play(0);
}

bool MeshAnimator::Play(std::string_view name) {
    const auto found = std::ranges::find_if(animations, [&](const auto& each) { return each && each->name() == name; });
    return Play(static_cast<int>(found - animations.begin()));
}

bool MeshAnimator::Play(int index) {
    if (index < 0 || index >= std::ssize(animations) || !animations[index]) return false;
    if (_playing && _current == animations[index]) return true;
    _current = animations[index];
    RestartAnim();
    return true;
}

void MeshAnimator::RestartAnim() {
    if (!_current) return;
    _time = 0;
    // No frame has this index, so `ShowFrame` sets the mesh even when frame 0 was the last one
    // shown.
    _frame = -1;
    _playing = true;
    ShowFrame();
}

void MeshAnimator::Update() {
    // An infinite or NaN speed would spoil `_time` for every later frame.
    if (!_playing || !std::isfinite(speed)) return;
    _time += static_cast<double>(Time::deltaTime()) * speed;
    ShowFrame();
    const bool runsOnce = _current->wrapMode == WrapMode::Once || _current->wrapMode == WrapMode::Default;
    if (runsOnce && _time >= _current->length()) _playing = false;
}

void MeshAnimator::ShowFrame() {
    const auto& frames = _current->frames;
    const float time = WrapTime(_time, _current->length(), _current->wrapMode);
    // With 30 frames at 15 a second, a time of 0.5 gives 7.5 and so frame 7. A time equal to the
    // length gives 30, one past the end, hence the minimum. Without frames the result is -1 and
    // the filter keeps its mesh.
    const int frame = std::min(FloorToInt(time * _current->frameRate), static_cast<int>(frames.size()) - 1);
    if (frame < 0 || std::exchange(_frame, frame) == frame) return;
    if (!_meshFilter) _meshFilter = GetComponent<MeshFilter>();
    if (_meshFilter) _meshFilter->SetSharedMesh(frames[frame]);
}

void MeshAnimator::Describe(Type<MeshAnimator>& type) {
    type.Extends<Behaviour>()
        .Field("animations", &MeshAnimator::animations, Script | Stored)
        .Field("playAutomatically", &MeshAnimator::playAutomatically, Script | Stored)
        .Field("speed", &MeshAnimator::speed, Script | Stored)
        .Property("isPlaying", &MeshAnimator::isPlaying)
        .Property("currentAnimation", &MeshAnimator::currentAnimation)
        .Property("currentFrame", &MeshAnimator::currentFrame)
        .Method("Play", Overload<>(&MeshAnimator::Play))
        .Method("Play", Overload<int>(&MeshAnimator::Play))
        .Method("Play", Overload<std::string_view>(&MeshAnimator::Play))
        .Method("Pause", &MeshAnimator::Pause)
        .Method("RestartAnim", &MeshAnimator::RestartAnim);
}

}  // namespace kavrix
