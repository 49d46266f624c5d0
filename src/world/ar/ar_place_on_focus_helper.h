// The focus square of the AR scene: it looks for a surface under the middle of the screen, marks it, and serves
// requests to place something there.
#pragma once

#include <unordered_map>

#include "engine/device/ar_session.h"
#include "world/ar/ar_behaviour.h"

namespace kavrix {

class Camera;
class Material;

class ARPlaceOnFocusHelper : public ArBehaviour {
public:
    enum class FocusState { Initializing, Finding, Found };
    using ARPlaceOnFocusDelegate = std::function<void(Transform&)>;
    using VectorsByName = std::unordered_map<std::string, Vector3>;

    // What outlasts the AR scene.
    struct Shared {
        Handle<ARPlaceOnFocusHelper> instance;
        bool DoPlaceObject = false;
        bool _multiPlace = false;
        bool _movePickedObject = false;
        PoolPlacement preview;
        ARPlaceOnFocusDelegate UpdatePreviewObjects;
        ARPlaceOnFocusDelegate PlaceObjects;  // given the found square when a request is served
    };
    static Shared& shared() { return PerRun<Shared>(); }
    static ARPlaceOnFocusHelper& Instance() { return FindOrCreate(shared().instance, "ARPlaceOnFocusHelper"); }

    FocusState SquareState() const { return squareState; }
    void SetSquareState(FocusState state);

    // The next frame serves the request if it finds a surface, and drops it if not.
    void SetDoPlace();
    void SetActiveMultiPlace(bool multiPlace);
    void SetActiveMovable(bool active) { shared()._movePickedObject = active; }
    // Shows the preview and destroys what was placed.
    void Reset();
    void EnableDebugMode(bool debug) { Show(DebugObject, debug); }

    // Throws at an object whose name came before or is missing from a map; those before it stay prepared.
    void SetObjectsToPlace(const std::vector<Handle<GameObject>>& objs, const VectorsByName& objsPos,
                           const VectorsByName& objsRot);
    void ClearPlaceBuffer();
    // Also destroys what was placed.
    void ClearBeforeObjects();
    // Moves the previews of the prepared objects to their offsets from the place.
    void DoUpdatePreviewObjects(const Transform& focusedPlace);

    void SetPositionForARPreviewPool(Vector3 position) { shared().preview.position = position; }
    void SetScaleForARPreviewPool(Vector3 globleScale) { shared().preview.globleScale = globleScale; }
    void SetRotateForARPreviewPool(Vector3 rotate) { shared().preview.rotate = rotate; }
    void UpdateARPreviewPool();
    // Of the pool of placed objects, despite their names.
    static Vector3 GetPositionForARPrPreviewol() { return PoseOfPool().position; }
    static Vector3 GetScaleForARPrPreviewol() { return PoseOfPool().localScale; }
    static Quaternion GetQuaternionForARPrPreviewol() { return PoseOfPool().rotation; }

    static void Describe(Type<ARPlaceOnFocusHelper>& type);

    Handle<Camera> ARCamera;
    Handle<GameObject> findingSquare, foundSquare;
    Handle<GameObject> ARPool, ARPreviewPool;
    Handle<GameObject> DebugObject;
    float findingSquareDist = 0.5f;
    // Stored with the scene; nothing here reads them.
    float maxRayDistance = 100;
    int collisionLayerMask = 0;
    std::shared_ptr<Material> GlassMat;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    bool HitTestWithResultType(Vector2 viewportPoint, ArSurface surface);
    void PlaceFindingSquare(Vector3 screenCenter);
    void DestroyPlacedObjects();

    FocusState squareState = FocusState::Initializing;
    std::vector<Handle<GameObject>> _ObjectsToPlace;
    VectorsByName _ARObjectPosition;
    VectorsByName _ARObjectRotate;
};

}  // namespace kavrix
