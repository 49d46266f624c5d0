// The device's augmented-reality service: it tracks the camera and finds surfaces. A host that has one provides it (see
// service.h); this class by itself is a device without, where nothing is hit and no event comes. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/service.h"
#include "engine/reflect/event.h"

namespace kavrix {

enum class ArSurface { ExistingPlaneWithinExtent, EstimatedHorizontalPlane };
// A service may report further states.
enum class ArTrackingState { NotAvailable, Limited, Normal };
enum class ArTrackingReason { None, Initializing, ExcessiveMotion, InsufficientFeatures };

struct ArFrame {
    ArTrackingState trackingState = ArTrackingState::NotAvailable;
    ArTrackingReason trackingReason = ArTrackingReason::None;
    std::vector<Vector3> featurePoints;
};

struct ArPlane {
    std::string id;
    Matrix4x4 pose;  // of its centre, with y as its normal
    Vector2 size;    // along its x and z
};

class ArSession {
public:
    static ArSession& Current() { return *ServiceOr<ArSession, ArSession>(); }
    virtual ~ArSession() = default;

    virtual bool supported() const { return false; }
    virtual void Run() {}
    virtual void Pause() {}
    // The world poses of the surfaces under a viewport point, the nearest first.
    virtual std::vector<Matrix4x4> HitTest(Vector2 /*viewportPoint*/, ArSurface /*surface*/) { return {}; }

    Event<const std::string& /*error*/> failed;
    Event<> interrupted;
    Event<> interruptionEnded;
    Event<const ArFrame&> trackingChanged;
    Event<const ArFrame&> frameUpdated;
    Event<const ArPlane&> planeChanged;  // or found
    Event<const ArPlane&> planeRemoved;
};

}  // namespace kavrix
