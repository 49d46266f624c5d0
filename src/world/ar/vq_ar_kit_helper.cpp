/*
 * Runs the AR session for the game: it passes session events on to slots, switches the AR scene on
 * and off, and places the object pool. EnableAR shows the scene, looks up its camera and pool,
 * runs the session and starts a coroutine, which waits for normal tracking before it applies the
 * stored placement. The tracking number, the first-update flag and the placement are shared
 * between helpers, but only the one held as the instance listens to the session. SetScale moves
 * the camera rig at once, while Update writes the scale itself.
 */
#include "world/ar/vq_ar_kit_helper.h"

#include "engine/base/format.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "world/ar/ar_place_on_focus_helper.h"
#include "world/world_hooks.h"

namespace kavrix {
namespace {

constexpr float kPollSeconds = 0.5f;
// Counts as normal tracking until the session says otherwise.
constexpr int kSupportConfirmed = 100;

struct Shared {
    Handle<VQARKitHelper> instance;
    // Starts below the number of each state, so that the wait in LoadObjectsAfterARCameraInit
    // cannot end before something has been set.
    int statesPoint = -1;  // the tracking state's number
    bool _initaled = false;
    PoolPlacement pool;
};

Shared& shared() { return PerRun<Shared>(); }

// By the number of the tracking state, and of its reason.
constexpr VQARKitHelper::ARCameraDelegate VQARKitHelper::Slots::*kTrackingSlots[] = {
    &VQARKitHelper::Slots::OnARTrackingStateNotAvailable, &VQARKitHelper::Slots::OnARTrackingStateLimited,
    &VQARKitHelper::Slots::OnARTrackingStateNormal};
constexpr const char* kReasonNames[] = {"ARTrackingStateReasonNone", "ARTrackingStateReasonInitializing",
                                        "ARTrackingStateReasonExcessiveMotion",
                                        "ARTrackingStateReasonInsufficientFeatures"};

// Takes a copy, because the call may refill the slot.
template <class Argument>
void Raise(std::function<void(Argument)> slot, std::type_identity_t<Argument> argument = {}) {
    if (slot) slot(argument);
}

// Unlike GameObject::Find, this sees inactive objects too.
template <class Wanted>
Handle<GameObject> FindByName(Wanted wanted) {
    // Goes through the transforms until one fits, so the cost grows with the scene, and the first
    // match wins.
    for (const auto& each : FindObjectsOfType<Transform>(true)) {
        if (wanted(each->name())) return each->gameObject();
    }
    return nullptr;
}

}  // namespace

VQARKitHelper& VQARKitHelper::Instance() { return FindOrCreate(shared().instance, "VQARKitHelper"); }

void VQARKitHelper::Awake() {
    InitARKit();
    EngineLog::Info("[ARTrace] VQARKitHelper Awake");
}

void VQARKitHelper::InitARKit() {
    ArSession& session = ArSession::Current();
    _supportedARKit = session.supported();
    // A second copy of the AR scene brings a second helper, which must not report everything again.
    if (!shared().instance) shared().instance = this;
    // A second helper stops here without listeners but keeps _supportedARKit, so its Update still
    // runs.
    if (!_supportedARKit || shared().instance != this) return;

    // The slots are read at each event and not here, so one that is filled later is still served.
    Listen(session.failed, [](const std::string& error) { Raise(slots().OnSessionFailed, error); });
    Listen(session.interrupted, [] { Raise(slots().OnSessionInterruptedEvent); });
    Listen(session.interruptionEnded, [] { Raise(slots().OnSessioninterruptionEndedEvent); });
    Listen(session.trackingChanged, [this](const ArFrame& frame) { SessionTrackingChanged(frame); });
    Listen(session.frameUpdated, [](const ArFrame&) { Raise(slots().OnFrameUpdated); });
}

void VQARKitHelper::Start() {
    EngineLog::Info("[ARTrace] VQARKitHelper Start");
    // The helper outlives its scene, which is how a newly loaded copy of the scene can meet an
    // older helper in InitARKit.
    DontDestroyOnLoad(gameObject());
}

void VQARKitHelper::Update() {
    if (!_supportedARKit) return;
    // The first update only raises the flag and sets the number that lets waiting coroutines go
    // on, even if no tracking change was reported. Scaling begins with the second.
    if (std::exchange(shared()._initaled, true)) return UpdateScale();
    shared().statesPoint = kSupportConfirmed;
}

bool VQARKitHelper::CheckSupportedArKit() const {
    EngineLog::Info(Format("CheckIsSupportedArKit:{0}", _supportedARKit));
    return _supportedARKit;
}

void VQARKitHelper::SessionTrackingChanged(const ArFrame& frame) {
    const auto state = static_cast<std::size_t>(frame.trackingState);
    const auto reason = static_cast<std::size_t>(frame.trackingReason);
    // An unknown state calls no slot and keeps the last number. An unknown reason is still passed
    // on, as its number in text.
    if (state >= std::size(kTrackingSlots)) return;
    shared().statesPoint = static_cast<int>(state);
    Raise(slots().*kTrackingSlots[state], reason < std::size(kReasonNames) ? kReasonNames[reason] : ToText(reason));
}

void VQARKitHelper::ShowBase(bool active) const {
    if (ARBase) ARBase->gameObject().SetActive(active);
}

void VQARKitHelper::EnableAR() {
    if (!_supportedARKit) return EngineLog::Info("[ARDebug] EnableAR not run because device not support ARKit");
    // Must come before FindSceneObjects, since GameObject::Find does not see objects that are
    // still hidden.
    ShowBase(true);
    // Makes the coroutine place the pool even if no setter was called since the last time.
    _updatePool = true;
    // If the preview is already showing, this also destroys the objects placed earlier.
    ARPlaceOnFocusHelper::Instance().SetActiveMultiPlace(true);
    FindSceneObjects();
    ArSession::Current().Run();
    StartCoroutine(LoadObjectsAfterARCameraInit());
}

void VQARKitHelper::FindSceneObjects() {
    ARKitCamera = GameObject::Find("ARKitCamera");
    const auto eye = ARKitCamera ? ARKitCamera->transform().Find("Camera") : nullptr;
    ARCameraTransForm = eye && eye->GetComponent<Camera>() ? eye : nullptr;
    ARPool = FindPool();
    const auto preview = ARBase ? ARBase->Find("FocusSquare/FocusSquareFocused/Quad/ARPreviewPool") : nullptr;
    // Unlike the handles above, which become empty when their object is missing, this one then
    // keeps its earlier value.
    if (preview) ARPreviewPool = preview->gameObject();
}

void VQARKitHelper::DisableAR() {
    if (!_supportedARKit) return;
    ArSession::Current().Pause();
    ShowBase(false);
}

// Neither shows ARBase nor looks up its objects nor runs the session, as EnableAR does. The pool
// is placed only if _updatePool is still set.
void VQARKitHelper::EnableARforLua() {
    WorldHooks::Instance().HideAllUI(false, false, false, false);
    StartCoroutine(LoadObjectsAfterARCameraInit());
}

// Leaves the session as it is, where DisableAR pauses it.
void VQARKitHelper::DisableARForLua() {
    ShowBase(false);
    WorldHooks::Instance().HideAllUI(true, true, false, false);
}

Routine VQARKitHelper::LoadObjectsAfterARCameraInit() {
    EngineLog::Info("[ARDebug] LoadObjectsAfterARCameraInit");
    // Needs both the first update and a number of at least Normal. Checked every half second,
    // tracking that turns normal after 0.6 seconds is noticed at about 1 second.
    while (!shared()._initaled || shared().statesPoint < static_cast<int>(ArTrackingState::Normal)) {
        co_await WaitForSeconds(kPollSeconds);
    }
    // The placement is read only now, so setters called during the wait still count.
    if (_updatePool) {
        UpdateARPool();
        EngineLog::Info("[ARDebug] UpdateARPool");
    }
    EngineLog::Info("[ARDebug] Setting objects");
    // An object that an earlier run switched off must be found again, which GameObject::Find could
    // not do.
    Show(FindByName([](const std::string& name) { return name == "ARKItTracer"; }), _enableDebugMode);
}

// Like the two setters below, this only stores the value and raises the flag; the pool moves at
// the next UpdateARPool.
void VQARKitHelper::SetPositionForARObjectPool(Vector3 position) {
    shared().pool.position = position;
    _updatePool = true;
}

void VQARKitHelper::SetScaleForARObjectPool(Vector3 globleScale) {
    shared().pool.globleScale = globleScale;
    _updatePool = true;
}

void VQARKitHelper::SetRotateForARObjectPool(Vector3 rotate) {
    shared().pool.rotate = rotate;
    _updatePool = true;
}

void VQARKitHelper::UpdateARPool() {
    if (ARPool) {
        shared().pool.ApplyTo(*ARPool);
        const Vector3 scale = ARPool->localScale();
        EngineLog::Info(Format("[ARTraceBug] AR Pool updated position:{0} , rotate:{1} , Scale:{2},{3},{4}",
                               ARPool->position(), ARPool->eulerAngles(), scale.x, scale.y, scale.z));
    }
    EngineLog::Info("[ARDebug] UpdateARPool");
    // Lowered even without a pool, so the coroutine does not place one until a setter or EnableAR
    // raises the flag again.
    _updatePool = false;
}

Vector3 VQARKitHelper::CenterInARPool() const {
    // Avoids a division by zero; the world's origin then serves as the center.
    if (!ARPool || ARPool->childCount() == 0) return Vector3::zero();
    Vector3 sum;
    for (const auto& placed : ARPool->children()) sum += placed->position();
    // The mean of world positions: objects at (0, 0, 0) and (2, 0, 4) give (1, 0, 2).
    return sum / static_cast<float>(ARPool->childCount());
}

void VQARKitHelper::SetScale(float scale) {
    // Stored before the check, so a scale set while there is no rig takes effect in UpdateScale
    // once one is found.
    m_Scale = scale;
    if (!ARKitCamera) return;
    Transform& rig = ARKitCamera->transform();
    const Vector3 center = CenterInARPool();
    // Keeps the center at the same point of the rig once the new scale is written, given a rig
    // without rotation whose parent adds no transform. For a rig at the origin with scale 1, a
    // center at (0, 0, 2) and a factor of 3, the position becomes 2 - 2 * 3 = -4 along z, and -4 +
    // 2 * 3 leads back to 2.
    rig.SetLocalPosition(center - rig.InverseTransformPoint(center) * m_Scale);
}

void VQARKitHelper::UpdateScale() const {
    if (ARKitCamera) ARKitCamera->transform().SetLocalScale(Vector3::one() * m_Scale);
}

bool VQARKitHelper::IsDebugPlaneExist() {
    // Part of a name is enough, so numbered or copied planes count too, and so do inactive ones.
    return FindByName([](const std::string& name) { return name.find("debugPlane") != std::string::npos; }) != nullptr;
}

// Only an empty slot is passed over; a null place reaches the listener as it is.
void VQARKitHelper::DoUpdatePickedObjects(Transform* focusedPlace) const {
    Raise(slots().UpdatePickedObjects, focusedPlace);
}

void VQARKitHelper::DoPlaceObjects(Transform* focusedPlace) const { Raise(slots().PlaceObjects, focusedPlace); }

void VQARKitHelper::Describe(Type<VQARKitHelper>& type) {
    // Only ARBase is stored with the scene, since FindSceneObjects looks up the camera and the
    // pools at each EnableAR.
    type.Extends<Behaviour>().NativeOnly().Field("ARBase", &VQARKitHelper::ARBase, Stored);
}

}  // namespace kavrix
