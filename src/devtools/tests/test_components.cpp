/*
 * Gives the test components their buttons and start-up steps; they share the small helpers at the
 * top and no state. A component with OnGUI acts in the same call in which its button reports a
 * press, while the others work once in Start or when one of their methods is called. A missing
 * handle, prefab or scene ends an action quietly, so a half-filled component does nothing. Only
 * LerpValue_TA carries work over several frames: its button calls Begin, and Update then moves the
 * value until the time has run out. The Describe functions at the end register fields and methods
 * under their names.
 */
#include "devtools/tests/test_components.h"

#include <algorithm>

#include "core/vq_debug.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/gui/gui.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/scene/prefab.h"
#include "engine/sequencer/sequencer.h"

namespace kavrix {
namespace {

constexpr const char* kSaturation = "_Saturation";
constexpr float kRowStep = 10;
constexpr float kRowGap = 20;

// A copy of the skin's button: bottom-centred text of the component's size.
GuiOptions Styled(int fontSize, std::optional<Vector2> at = {}, float side = 0) {
    GuiOptions options{.at = at, .fontSize = fontSize, .alignment = TextAnchor::LowerCenter};
    // With the default side of 0 the width and height stay unset, so only a caller that passes a
    // side gets a fixed square button.
    if (side > 0) options.width = options.height = side;
    return options;
}

void AddScene(const std::string& name) {
    // A name that cannot be loaded is passed over without a message. Additive keeps the scenes
    // already open, among them the one whose button was pressed.
    if (SceneManager::CanLoadScene(name)) SceneManager::LoadScene(name, LoadSceneMode::Additive);
}

// The first object below `root` of that name, at any depth.
Handle<Transform> FindBelow(const GameObject& root, std::string_view name) {
    // Depth first: a match deep under the first child wins over a direct child that comes later.
    // The root's own name is not compared.
    for (const auto& child : root.children()) {
        if (child->name() == name) return &child->transform();
        if (const auto found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// Turned about the world's up axis, to face the camera of the test scenes.
Quaternion Facing() { return Quaternion::AngleAxis(180, Vector3::up()); }

// Gives null when the resource does not load, so a caller that goes on to use the object must
// check for it.
GameObject* Place(const std::string& resource, Vector3 position) {
    const auto prefab = Resources::Load<Prefab>(resource);
    return prefab ? &Instantiate(prefab->root(), position, Facing()) : nullptr;
}

}  // namespace

void TA_AddSceneTest01::OnGUI() {
    if (Gui::Button("加Scene", Styled(GUIFontSize, Vector2{300, 0}, 100))) AddScene(addedScene);
}

// Each press adds to the current pose instead of setting it, so presses accumulate: with the
// default fYAngle of 60, six presses of the Y button alone bring the object round to where it
// began. Nothing here stores the starting pose.
void TATransformTest::OnGUI() {
    Transform& self = transform();
    if (Gui::Button("轉X角度(暫時用不到)")) self.Rotate({fXAngle, 0, 0});
    if (Gui::Button("轉Y角度")) self.Rotate({0, fYAngle, 0});
    if (Gui::Button("轉Z角度(水平翻轉)")) self.Rotate({0, 0, fZAngle});
    if (Gui::Button("位置移動X")) self.Translate({fXMove, 0, 0});
    if (Gui::Button("位置移動Y(應該是這個)")) self.Translate({0, fYMove, 0});
    if (Gui::Button("位置移動Z")) self.Translate({0, 0, fZMove});
}

void TAuSeqScriptTest01::StartSequence() {
    if (!sequence) return;
    // The object is switched on before Play, so a sequence that waits inactive in the scene can be
    // started from here. StartOrSequence below plays without this step and leaves the object's
    // active state as it is.
    sequence->gameObject().SetActive(true);
    sequence->Play();
}

void TAuSeqScriptTest01::OnGUI() {
    if (Gui::Button("播放", Styled(GUIFontSize))) StartSequence();
}

void TAuSequencerScriptTest01::AddExistScene() { AddScene(addedScene); }

void TAuSequencerScriptTest01::SetAffectedObject(Transform& newAffectedObject) {
    if (affectedObjectContainer) affectedObjectContainer->affectedObject = &newAffectedObject.gameObject();
}

void TAuSequencerScriptTest01::StartOrSequence() {
    if (sequence) sequence->Play();
}

void TAuSequencerScriptTest01::PauseSequence() {
    if (sequence) sequence->Pause();
}

void TAuSequencerScriptTest01::StopSequence() {
    if (sequence) sequence->Stop();
}

// Jumps to the end by setting the running time to the full duration, which is also logged; neither
// Play nor Stop is called.
void TAuSequencerScriptTest01::SkipSequence() {
    if (!sequence) return;
    VQDebug::Log(ToText(sequence->duration()));
    sequence->SetRunningTime(sequence->duration());
}

void TAuSequencerScriptTest01::SetPlaybackTime(float newPlaybackTime) {
    if (sequence) sequence->SetRunningTime(newPlaybackTime);
}

void TAuSequencerScriptTest01::OnGUI() {
    const GuiOptions style = Styled(GUIFontSize);
    if (Gui::Button("add scene", style)) AddExistScene();
    if (Gui::Button("播放", style)) StartOrSequence();
    if (Gui::Button("暫停", style)) PauseSequence();
    if (Gui::Button("停止", style)) StopSequence();
    if (Gui::Button("skip", style)) SkipSequence();
    if (Gui::Button("設定timeline到3.5f", style)) SetPlaybackTime(3.5f);
    // The button is the left operand so that it is drawn even when no object is set; with the
    // operands swapped, an empty goGetChangeObject would make it vanish from the column.
    if (Gui::Button("切換物件", style) && goGetChangeObject) SetAffectedObject(goGetChangeObject->transform());
}

void TestShader::Start() {
    const auto prefab = Resources::Load<Prefab>("Prefabs/Scene/scene_ZVK_BK_3");
    if (prefab) Instantiate(prefab->root(), Vector3{-200, 0, 100}, Quaternion::Euler(0, 0, 0));
}

// Seats the rider by way of a helper object, since the point that must meet the saddle lies
// somewhere inside the player and not at its root. Both models are placed before any check, so
// when one of them or a named point is missing, whatever did load stays standing at the starting
// place.
void TestShader::Start1() {
    GameObject* player = Place("TestPlayerModel", {-80, 0, 100});
    GameObject* horse = Place("TestHorseModel", {-80, 0, 100});
    if (!player || !horse) return;
    const Handle<Transform> seat = FindBelow(*player, "HP_man");
    const Handle<Transform> saddle = FindBelow(*horse, "HP_horse");
    if (!seat || !saddle) return;
    // The rider hangs from its seat, and the seat is put on the saddle.
    GameObject& mount = GameObject::Create("Mount");
    // The order matters. The mount first takes the seat's pose, then adopts the player with its
    // world pose kept, which makes the mount's origin and the seat coincide. Only then does it go
    // under the saddle with a zero local pose, carrying the player along. For an upright, unscaled
    // rider whose seat is 1 above its root, the root ends 1 below the saddle.
    mount.transform().SetPosition(seat->position());
    mount.transform().SetRotation(seat->rotation());
    player->transform().SetParent(&mount.transform(), true);
    mount.transform().SetParent(saddle, false);
    mount.transform().SetLocalPosition(Vector3::zero());
    mount.transform().SetLocalRotation(Quaternion::identity());
}

// Rows of eighteen, from -80 to 90: the row wraps once x has passed 80.
void TestShader::Start2() {
    // A thousand places make 55 full rows and one of ten, so z runs from 100 to 1200.
    for (const Vector3& place : TestShader610::Places(1000, {-80, 80, 100, 0})) Place("we0267", place);
}

std::vector<Vector3> TestShader610::Places(int count, const Vector4& limit) {
    std::vector<Vector3> places;
    // The casts drop the fraction towards zero, so a limit of -80.7 starts the row at -80.
    const auto startX = static_cast<float>(static_cast<int>(limit.x));
    const auto lastX = static_cast<float>(static_cast<int>(limit.y));
    float x = startX, z = static_cast<float>(static_cast<int>(limit.z));
    for (int i = 0; i < count; ++i) {
        places.push_back({x, 0, z});
        // Tested after the place is stored, so a row's last model stands beyond lastX. With a
        // start already greater than lastX, each row holds a single model.
        if (x > lastX) {
            x = startX;
            z += kRowGap;
        } else {
            x += kRowStep;
        }
    }
    return places;
}

void TestShader610::Start() {
    std::vector<std::shared_ptr<Prefab>> models;
    // Empty slots are dropped first, so they leave no holes in the rows, and the early return
    // keeps the modulo below from dividing by zero. The remaining models take turns: with three,
    // places 0 to 4 get models 0, 1, 2, 0, 1.
    std::ranges::copy_if(_Model, std::back_inserter(models), [](const auto& model) { return model != nullptr; });
    if (models.empty()) return;
    const std::vector<Vector3> places = Places(_iCount, _v4Limit);
    for (std::size_t i = 0; i < places.size(); ++i) Instantiate(models[i % models.size()]->root(), places[i], Facing());
}

void ToggleGroup_TA::OnAnyToggleValueChanged() {
    const Handle<ToggleGroup> group = GetComponent<ToggleGroup>();
    // The group is looked up on this component's own object. The check for an active toggle must
    // stay ahead of front(), which needs a non-empty list.
    if (!group || !group->AnyTogglesOn()) return;
    VQDebug::Log("[TA] " + group->ActiveToggles().front()->gameObject().name());
}

// Starts the run, or restarts it from fStartValue when pressed midway. Without a skinned renderer
// or material the value still runs and shows in the labels, but no shader is touched.
void LerpValue_TA::Begin() {
    if (!goMesh) return;
    goMesh->SetActive(true);
    skmMesh = goMesh->GetComponent<SkinnedMeshRenderer>();
    if (skmMesh && skmMesh->sharedMaterial()) skmMesh->sharedMaterial()->SetFloat(kSaturation, fStartValue);
    startTime = Time::time();
    bLerping = true;
}

void LerpValue_TA::Update() {
    if (!bLerping) return;
    time = Time::time() - startTime;
    // The elapsed share of the duration, not a time: with the defaults of 5 seconds and 0 to 3,
    // 2.5 seconds give 0.5 and a value of 1.5.
    fTimeDuration = time / duration;
    fCurrentValue = Mathf::Lerp(fStartValue, fEndValue, fTimeDuration);
    if (skmMesh && skmMesh->sharedMaterial()) skmMesh->sharedMaterial()->SetFloat(kSaturation, fCurrentValue);
    // Checked after the material is written, so the frame that passes the end still sets its
    // value. The share goes back to 0, while time and fCurrentValue keep their last values in the
    // labels.
    if (fTimeDuration > 1) bLerping = false, fTimeDuration = 0;
}

void LerpValue_TA::OnGUI() {
    if (Gui::Button("數值測試")) Begin();
    Gui::Label("Time.time: " + ToText(Time::time()));
    Gui::Label("TimeDuration: " + ToText(fTimeDuration));
    Gui::Label("Time: " + ToText(time));
    Gui::Label("CurrentValue " + ToText(fCurrentValue));
}

std::shared_ptr<RuntimeAnimatorController> AnimatorControllerTest::GetEffectiveController(const Animator& animator) {
    std::shared_ptr<RuntimeAnimatorController> controller = animator.runtimeAnimatorController();
    // The cast gives null for a plain controller and for a null one, so both end the loop; an
    // animator without a controller yields null.
    while (const auto override = std::dynamic_pointer_cast<AnimatorOverrideController>(controller)) {
        controller = override->runtimeAnimatorController();
    }
    return controller;
}

void AnimatorControllerTest::Start() {
    const Handle<Animator> animator = _model ? _model->GetComponent<Animator>() : nullptr;
    // A ready-made override wins outright: _control and _clip are then not read, even if the model
    // has no animator.
    if (_OverControl) {
        if (animator) animator->SetRuntimeAnimatorController(_OverControl);
        return;
    }
    if (!animator || !_control) return;
    // Set first because GetEffectiveController reads the controller back from the animator. If
    // _control is itself an override, the new one is built on the controller beneath it, so the
    // clips replaced by _control are not carried over.
    animator->SetRuntimeAnimatorController(_control);
    const auto override = std::make_shared<AnimatorOverrideController>();
    override->SetRuntimeAnimatorController(GetEffectiveController(*animator));
    // Replaces the clip registered as "idle_1"; with no _clip, the override is installed without
    // this replacement.
    if (_clip) override->SetClip("idle_1", _clip);
    animator->SetRuntimeAnimatorController(override);
}

// In this and the following Describe functions the registered name is a string apart from the
// member pointer, so renaming a member does not change the name by which it is looked up.
void TA_AddSceneTest01::Describe(Type<TA_AddSceneTest01>& type) {
    type.Extends<Behaviour>()
        .Field("GUIFontSize", &TA_AddSceneTest01::GUIFontSize, Stored)
        .Field("addedScene", &TA_AddSceneTest01::addedScene, Stored);
}

void TATransformTest::Describe(Type<TATransformTest>& type) {
    type.Extends<Behaviour>()
        .Field("fXAngle", &TATransformTest::fXAngle, Stored)
        .Field("fYAngle", &TATransformTest::fYAngle, Stored)
        .Field("fZAngle", &TATransformTest::fZAngle, Stored)
        .Field("fXMove", &TATransformTest::fXMove, Stored)
        .Field("fYMove", &TATransformTest::fYMove, Stored)
        .Field("fZMove", &TATransformTest::fZMove, Stored);
}

void TAuSeqScriptTest01::Describe(Type<TAuSeqScriptTest01>& type) {
    type.Extends<Behaviour>()
        .Field("sequence", &TAuSeqScriptTest01::sequence, Stored)
        .Field("GUIFontSize", &TAuSeqScriptTest01::GUIFontSize, Stored)
        .Method("StartSequence", &TAuSeqScriptTest01::StartSequence);
}

void TAuSequencerScriptTest01::Describe(Type<TAuSequencerScriptTest01>& type) {
    using Self = TAuSequencerScriptTest01;
    type.Extends<Behaviour>()
        .Field("sequence", &Self::sequence, Stored)
        .Field("affectedObjectContainer", &Self::affectedObjectContainer, Stored)
        .Field("goGetChangeObject", &Self::goGetChangeObject, Stored)
        .Field("GUIFontSize", &Self::GUIFontSize, Stored)
        .Field("addedScene", &Self::addedScene, Stored)
        .Method("AddExistScene", &Self::AddExistScene)
        .Method("SetAffectedObject", &Self::SetAffectedObject)
        .Method("StartOrSequence", &Self::StartOrSequence)
        .Method("PauseSequence", &Self::PauseSequence)
        .Method("StopSequence", &Self::StopSequence)
        .Method("SkipSequence", &Self::SkipSequence)
        .Method("SetPlaybackTime", &Self::SetPlaybackTime);
}

void TestShader::Describe(Type<TestShader>& type) {
    type.Extends<Behaviour>().Method("Start1", &TestShader::Start1).Method("Start2", &TestShader::Start2);
}

void TestShader610::Describe(Type<TestShader610>& type) {
    type.Extends<Behaviour>()
        .Field("_Model", &TestShader610::_Model, Stored)
        .Field("_iCount", &TestShader610::_iCount, Stored)
        .Field("_v4Limit", &TestShader610::_v4Limit, Stored);
}

void ToggleGroup_TA::Describe(Type<ToggleGroup_TA>& type) {
    type.Extends<Behaviour>().Method("OnAnyToggleValueChanged", &ToggleGroup_TA::OnAnyToggleValueChanged);
}

// Only the settings are Stored. The current value and the running flag are registered with a
// getter alone, and the other working fields are left out.
void LerpValue_TA::Describe(Type<LerpValue_TA>& type) {
    type.Extends<Behaviour>()
        .Field("duration", &LerpValue_TA::duration, Stored)
        .Field("fStartValue", &LerpValue_TA::fStartValue, Stored)
        .Field("fEndValue", &LerpValue_TA::fEndValue, Stored)
        .Field("goMesh", &LerpValue_TA::goMesh, Stored)
        .Property("fCurrentValue", [](const LerpValue_TA& self) { return self.fCurrentValue; })
        .Property("bLerping", [](const LerpValue_TA& self) { return self.bLerping; });
}

void AnimatorControllerTest::Describe(Type<AnimatorControllerTest>& type) {
    type.Extends<Behaviour>()
        .Field("_model", &AnimatorControllerTest::_model, Stored)
        .Field("_control", &AnimatorControllerTest::_control, Stored)
        .Field("_OverControl", &AnimatorControllerTest::_OverControl, Stored)
        .Field("_clip", &AnimatorControllerTest::_clip, Stored)
        .Static("GetEffectiveController", &AnimatorControllerTest::GetEffectiveController);
}

}  // namespace kavrix
