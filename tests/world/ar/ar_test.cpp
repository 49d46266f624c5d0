/*
 * Runs the AR helpers against a scripted session in place of a device, with a small scene that
 * supplies the camera, focus squares and object pools. Tests steer the session by filling its hit
 * results and raising its events, then check scene objects, the log and what reached Lua. The
 * fixture installs a Lua process that writes down each call it receives, and reading that record
 * also empties it. The session is offered only by GiveSupport(), so a test that skips this call
 * sees the behaviour of an unsupported device. Most effects show only after frames have run, so
 * the order of events and frames is part of each case.
 */
#include "app/process/base_proc_lua.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/prefab.h"
#include "support/canvas_builder.h"
#include "support/game/game_test.h"
#include "support/user.h"
#include "world/ar/ar_generate_plane.h"
#include "world/ar/ar_place_on_focus_helper.h"
#include "world/ar/ar_touch_controller.h"
#include "world/ar/point_cloud_particle.h"
#include "world/ar/vq_ar_kit_helper.h"
#include "world/world_hooks.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Focus = ARPlaceOnFocusHelper;

// The "@" names tie component fields to objects of this scene. Table is scaled by 2, so world and
// local scale differ for the pool below it, which the pose test relies on.
constexpr std::string_view kScene = R"({"children": [{"name": "ARRoot", "children": [{"name": "AR", "components": [
        {"type": "VQARKit.ARPlaceOnFocusHelper", "ARCamera": "@Camera", "findingSquare": "@Finding",
         "foundSquare": "@FocusSquareFocused", "ARPool": "@ARObjectPool", "ARPreviewPool": "@ARPreviewPool"},
        {"type": "VQARKit.ARTouchController", "ARCamera": "@Camera"}],
    "children": [
        {"name": "EventSystem", "active": false, "components": [{"type": "Engine.EventSystem"}]},
        {"name": "ARKitCamera", "children": [{"name": "Camera", "components": [{"type": "Engine.Camera"}]}]},
        {"name": "ARKItTracer", "active": false},
        {"name": "Table", "transform": {"localScale": [2, 2, 2]}, "children": [{"name": "ARObjectPool"}]},
        {"name": "FocusSquare", "children": [{"name": "Finding"}, {"name": "FocusSquareFocused", "children": [
            {"name": "Quad", "children": [{"name": "ARPreviewPool"}]}]}]}]}]}]})";

// Stands in for the device: it remembers whether it runs and where it was last asked, and answers
// hit tests from two lists the test can change at will.
struct ScriptedSession : ArSession {
    bool supported() const override { return true; }
    void Run() override { running = true; }
    void Pause() override { running = false; }
    std::vector<Matrix4x4> HitTest(Vector2 point, ArSurface surface) override {
        askedAt = point;
        // Surfaces other than an existing plane within its extent are answered from the estimates,
        // so a test can offer a weak hit without a firm one.
        return surface == ArSurface::ExistingPlaneWithinExtent ? planes : estimates;
    }

    bool running = false;
    Vector2 askedAt;
    std::vector<Matrix4x4> planes, estimates;
};

class ArView : public GameTest {
protected:
    ArView() {
        LayerMask::Define(9, "ARLayer");
        base = Spawn(kScene).transform().Find("ARRoot/AR");
        // ProcessInGame.Instance() returns the table itself, and each stub asserts that it was
        // handed that table, so an event sent to the wrong process raises a Lua error. Engine
        // objects are recorded by name, other values through tostring, so a missing argument reads
        // "nil".
        Lua(R"(
            V, ar, heard = Engine.Vector3.New, VQARKit.VQARKitLuaHelper.Instance, {}
            ProcessInGame = {Instance = function() return ProcessInGame end}
            ProcessBase = {}
            for name in ([[OnARSessionFailed OnARSessionInterruptedEvent OnARSessioninterruptionEndedEvent
                    OnARSessionTrackingChanged OnARTrackingStateNotAvailable OnARTrackingStateLimited
                    OnARTrackingStateNormal OnARFrameUpdated DoUpdatePickedARObjects DoCreateARObjects]]):gmatch("%S+") do
                ProcessBase[name] = function(process, what)
                    assert(process == ProcessInGame)
                    heard[#heard + 1] = name .. " " .. (type(what) == "userdata" and what.name or tostring(what))
                end
            end
        )");
    }

    // The returned reference does not own the session; it stays valid only while the provider
    // keeps its share of the pointer.
    ScriptedSession& GiveSupport() {
        const auto session = std::make_shared<ScriptedSession>();
        Provide<ArSession>(session);
        VQARKitHelper::Instance().ARBase = base;
        return *session;
    }

    GameObject& Place(Vector3 position) const {
        GameObject& placed = GameObject::Create("Placed", &focus().ARPool->transform());
        // The world position is set after parenting, so the scale of Table above the pool does not
        // shift the object.
        placed.transform().SetPosition(position);
        return placed;
    }

    static Focus& focus() { return Focus::Instance(); }
    // Clears the record as it reads it, so each expectation covers only the events since the
    // previous call.
    std::string Heard() { return Lua("local all = table.concat(heard, ', ') heard = {} return all").ToString(); }

    Handle<Transform> base;
};

TEST_F(ArView, WithoutSupportOnlyTheInterfaceSwitches) {
    std::vector<bool> shown;
    WorldHooks::Instance().HideAllUI = [&](bool show, bool, bool, bool) { shown.push_back(show); };
    EXPECT_EQ(
        Lua("ar:EnableAR() ar:EnableARforLua() ar:SetDoPlace() return tostring(ar:IsSupportedArKit())").ToString(),
        "false");
    RunSeconds(2);
    Lua("ar:DisableAR() ar:DisableARForLua()");
    // Two enabling and two disabling calls give just one hide and one show of the interface.
    EXPECT_THAT(shown, ElementsAre(false, true));
    EXPECT_THAT(Logged(), Contains("[ARDebug] EnableAR not run because device not support ARKit"));
    EXPECT_THAT(Logged(), Contains("CheckIsSupportedArKit:False"));
    EXPECT_THAT(Logged(), Not(Contains("[ARDebug] Setting objects")));
    EXPECT_EQ(focus().SquareState(), Focus::FocusState::Finding);
    EXPECT_FALSE(focus().findingSquare->activeSelf()) << "the camera does not look down";

    // Tilted 30 degrees down and turned 90, the camera looks along positive x. The square then
    // appears half a unit ahead of it and faces back along negative x, without the tilt.
    focus().ARCamera->transform().SetEulerAngles({30, 90, 0});
    RunFrames();
    const Transform& square = focus().findingSquare->transform();
    EXPECT_TRUE(square.gameObject().activeSelf());
    EXPECT_LT(Vector3::Distance(square.position(), focus().ARCamera->transform().forward() * 0.5f), 1e-4);
    EXPECT_LT(Vector3::Distance(square.forward(), Vector3::left()), 1e-4);
}

TEST_F(ArView, WithoutItsSceneEveryCallIsSkipped) {
    // The scene is destroyed before support is given, so the helper receives an empty handle as
    // its base. The calls below must then do nothing, and the getters must return nil or a zero
    // vector.
    DestroyImmediate(base->gameObject());
    GiveSupport().planes = {Matrix4x4()};
    Lua(R"(ar:EnableAR() ar:SetDoPlace() ar:Reset() ar:SetActiveMultiPlace(false) ar:UpdateARPool() ar.Scale = 2
           ar.IsARObjectPicked = true ar:DestroyPickedObject() ar:DoPlaceObjects(nil) ar:ClearPlaceBuffer()
           assert(ar:GetARPool() == nil and ar:GetScaleForARObjectPool() == V(0, 0, 0)))");
    RunSeconds(1);
    EXPECT_THAT(Logged(), Contains("[ARDebug] Setting objects"));
}

TEST_F(ArView, EventsReachTheLuaProcess) {
    ScriptedSession& session = GiveSupport();
    // No Lua process exists yet, so this failure is dropped; it does not turn up in the record
    // read below.
    session.failed.Invoke("before any process");
    ASSERT_TRUE(BaseProcLua::New(EProcID::ProcessInGame)->CreateLuaProc());
    // A second helper beside the shared instance must not double the events: each one below is
    // still heard once.
    GameObject::Create().AddComponent<VQARKitHelper>();

    session.failed.Invoke("no camera");
    session.interrupted.Invoke();
    session.interruptionEnded.Invoke();
    session.frameUpdated.Invoke({});
    EXPECT_EQ(Heard(),
              "OnARSessionFailed no camera, OnARSessionInterruptedEvent nil, "
              "OnARSessioninterruptionEndedEvent nil, OnARFrameUpdated nil");
    // Pairs state n with reason 3 - n, so state 0 comes with reason 3 and state 2 with reason 1.
    // The last round passes state 3, which has no handler, hence three entries for four events.
    for (int n = 0; n < 4; ++n) session.trackingChanged.Invoke({ArTrackingState(n), ArTrackingReason(3 - n)});
    EXPECT_EQ(Heard(),
              "OnARTrackingStateNotAvailable ARTrackingStateReasonInsufficientFeatures, "
              "OnARTrackingStateLimited ARTrackingStateReasonExcessiveMotion, "
              "OnARTrackingStateNormal ARTrackingStateReasonInitializing");
    Lua(R"(local table = Engine.GameObject.Find("Table").transform
           ar:DoPlaceObjects(table) ar:DoUpdatePickedObjects(nil) ar:SessionTrackingChangedProxy("by hand"))");
    EXPECT_EQ(Heard(), "DoCreateARObjects Table, DoUpdatePickedARObjects nil, OnARSessionTrackingChanged by hand");

    // Once the shared helper is gone the session's events reach nobody; the second one does not
    // take over.
    DestroyImmediate(VQARKitHelper::Instance());
    session.interrupted.Invoke();
    EXPECT_EQ(Heard(), "");
}

TEST_F(ArView, ThePoolIsPosedOnceTrackingIsNormal) {
    ScriptedSession& session = GiveSupport();
    const Transform& pool = focus().ARPool->transform();
    RunFrames();
    session.trackingChanged.Invoke({ArTrackingState::Limited});
    // The pose is given while AR is off and tracking is limited. It has to be kept, because the
    // pool must stay at the origin until tracking turns normal, even after AR is enabled again.
    Lua(R"(ar:DisableAR() ar:SetDebugMode(true) ar:SetPositionForARObjectPool(V(1, 2, 3))
           ar:SetRotateForARObjectPool(V(0, 60, 0)) ar:SetScaleForARObjectPool(V(4, 4, 4)))");
    EXPECT_FALSE(base->gameObject().activeSelf());
    Lua("ar:EnableAR() assert(ar:GetARPreviewPool() and ar:GetARCameraTransform().name == 'Camera')");
    RunSeconds(1);
    EXPECT_TRUE(session.running);
    EXPECT_EQ(pool.position(), Vector3::zero());

    session.trackingChanged.Invoke({ArTrackingState::Normal});
    RunSeconds(0.6f);
    EXPECT_EQ(pool.position(), (Vector3{1, 2, 3}));
    // The requested scale of 4 is a world scale: under Table, which is scaled by 2, the local
    // scale becomes 4 / 2 = 2.
    EXPECT_NEAR(pool.localScale().x, 2, 1e-4);
    EXPECT_TRUE(GameObject::Find("ARKItTracer"));
    // Updating by hand applies the stored rotation on top of the present one: 60 degrees from the
    // first update and 60 more give 120.
    Lua("assert(not ar:NeedUpdatePool()) ar:UpdateARPool() assert(math.abs(ar:GetQuaternionForARObjectPool().y - 120) "
        "< 0.01)");

    // The centre of these two objects is (1, 0, 2). Scaling the camera rig by 3 must map that
    // point to itself, which puts the rig at (1, 0, 2) - 3 * (1, 0, 2) = (-2, 0, -4).
    Place({0, 0, 0});
    Place({2, 0, 4});
    Lua("ar.Scale = 3");
    RunFrames();
    const Transform& rig = GameObject::Find("ARKitCamera")->transform();
    EXPECT_LT(Vector3::Distance(rig.TransformPoint({1, 0, 2}), {1, 0, 2}), 1e-4) << "the objects' centre stays put";
    EXPECT_EQ(rig.localScale().x, 3);
    Lua("ar:DisableAR()");
    EXPECT_FALSE(session.running);
}

TEST_F(ArView, APlacementNeedsASurfaceInTheNextFrame) {
    ScriptedSession& session = GiveSupport();
    std::vector<float> placedAt;
    Focus::shared().PlaceObjects = [&](Transform& place) { placedAt.push_back(place.position().x); };
    const Handle earlier = &Place({});
    // With multiple placement off, the request clears the earlier object although no surface is
    // found. The request itself lapses with this frame: the estimate at x = 1 offered next places
    // nothing.
    Lua("ar:SetDoPlace()");
    RunFrames();
    EXPECT_FALSE(earlier);
    session.estimates = {Matrix4x4::Translate({1, 0, 0})};
    RunFrames();
    EXPECT_EQ(session.askedAt, (Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(focus().foundSquare->activeSelf());
    EXPECT_FALSE(focus().findingSquare->activeSelf());

    // Planes win over the estimate still set at x = 1, and the first of them is taken, so 2.5 is
    // placed rather than 3. Two frames run, yet the request is served once.
    session.planes = {Matrix4x4::Translate({2.5f, 0, 0}), Matrix4x4::Translate({3, 0, 0})};
    focus().ARPreviewPool->SetActive(false);
    const Handle kept = &Place({});
    Lua("ar:SetActiveMultiPlace(true) ar:SetDoPlace()");
    RunFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_THAT(placedAt, ElementsAre(2.5f));
    EXPECT_THAT(Logged(), Contains("[ARTrace] HitTestWithResultType x:2.5 y:0 z:0"));

    GameObject& preview = GameObject::Create("Pet", &focus().ARPreviewPool->transform());
    // Giving the same object twice throws, but the first entry has been taken by then. The preview
    // update therefore still works: the square at (2.5, 0, 0) plus the offset (0, 1, 0) gives
    // (2.5, 1, 0).
    EXPECT_THROW(focus().SetObjectsToPlace({preview, preview}, {{"Pet", {0, 1, 0}}}, {{"Pet", {}}}),
                 std::invalid_argument);
    focus().DoUpdatePreviewObjects(focus().foundSquare->transform());
    EXPECT_EQ(preview.transform().position(), (Vector3{2.5f, 1, 0}));
}

TEST_F(ArView, ATouchPicksUnlessTheInterfaceIsInTheWay) {
    const Handle placed = &Place({0, 0, 10});
    // The collider sits on a child in the AR layer, while the pick must yield the placed parent.
    Spawn(R"({"layer": "ARLayer", "components": [{"type": "Engine.SphereCollider"}]})", &placed->transform());
    Canvas& canvas = MakeCanvas();
    canvas.gameObject().GetOrAddComponent<GraphicRaycaster>();
    PutImage(canvas, {0, 0, 100, 100});
    User user{[this] { RunFrames(); }};
    // Reports the pick that stands after the tap, not whether this tap made one.
    const auto picksAt = [&](Vector2 point) {
        user.Tap(point);
        return ARTouchController::shared().IsARObjectPicked && ARTouchController::Instance().PickedObject == placed;
    };
    EXPECT_TRUE(picksAt({640, 360}));
    // This tap lands on the image, so the controller leaves the earlier pick alone. The next one
    // misses both image and object and clears it.
    EXPECT_TRUE(picksAt({50, 50}));
    EXPECT_FALSE(picksAt({200, 50}));
    EXPECT_TRUE(picksAt({640, 360}));
    Lua("ar:DestroyPickedObject()");
    RunFrames();
    EXPECT_FALSE(placed);
}

TEST_F(ArView, FeaturePointsAndPlanesAreShownWhileTheirComponentsLive) {
    ScriptedSession& session = GiveSupport();
    GameObject& display = GameObject::Create();
    auto& cloud = display.AddComponent<PointCloudParticle>();
    cloud.pointCloudParticlePrefab = Prefab::Create("Cloud");
    // The prefab's own emission is off so that the particle counts below come from the cloud
    // alone.
    cloud.pointCloudParticlePrefab->root().AddComponent<ParticleSystem>().emission.enabled = false;
    cloud.maxPointsToShow = 2;
    display.AddComponent<ARGeneratePlane>().planePrefab = Prefab::Create("debugPlane");
    RunFrames();

    session.frameUpdated.Invoke({.featurePoints = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}});
    RunFrames(2);
    ParticleSystem& points = *display.transform().Find("Cloud")->GetComponent<ParticleSystem>();
    ASSERT_EQ(points.particleCount(), 2);
    // Three points arrive but two may be shown; the first two are kept, so the last particle lies
    // at x = 2.
    EXPECT_EQ(points.particles()[1].position.x, 2);
    session.frameUpdated.Invoke({});
    RunFrames();
    // A frame without points leaves one particle of zero size, not an empty system.
    ASSERT_EQ(points.particleCount(), 1);
    EXPECT_EQ(points.particles()[0].startSize3D, Vector3::zero());

    session.planeChanged.Invoke({"floor"});
    session.planeChanged.Invoke({"desk"});
    // A known name updates its plane instead of adding another. With the floor removed, the desk's
    // clone is the one found, and its extent (2, 3) becomes the scale (2, 1, 3): the second value
    // goes to z.
    session.planeChanged.Invoke({"desk", {}, {2, 3}});
    session.planeRemoved.Invoke({"floor"});
    RunFrames();
    EXPECT_EQ(GameObject::Find("debugPlane(Clone)")->transform().localScale(), (Vector3{2, 1, 3}));
    Destroy(display);
    // Destroy() is deferred, so frames must pass before the late plane is announced; with the
    // component gone, no debug plane may appear for it.
    RunFrames(2);
    session.planeChanged.Invoke({"late"});
    EXPECT_FALSE(VQARKitHelper::IsDebugPlaneExist());
}

}  // namespace
}  // namespace kavrix::test
