/*
 * Implements the scalar, vector, quaternion, box and plane operations as functions without shared
 * state. The work is concentrated in a few of them: Vector2 borrows from Vector3, the scalar
 * SmoothDamp from the vector one, and Slerp of vectors from RotateTowards, which turns by a
 * quaternion. Vectors too short to have a direction normalise to zero and unusable quaternions to
 * identity, and callers rely on that instead of checking lengths themselves. Angles are in
 * degrees, except for the radians that Vector3::RotateTowards takes.
 */
#include "engine/base/math.h"

#include <algorithm>

namespace kavrix {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector Normalized(Vector vector) {
    const float length = vector.magnitude();
    return length > kShortestDirection ? vector / length : Vector{};
}

// Some unit vector at a right angle to the unit vector `direction`.
Vector3 Perpendicular(Vector3 direction) {
    // The helper axis must not be nearly parallel to `direction`, or the cross product would
    // vanish; close to the z axis, right replaces forward.
    return Vector3::Cross(direction, std::abs(direction.z) < 0.9f ? Vector3::forward() : Vector3::right()).normalized();
}

Vector3 TurningAxis(Vector3 from, Vector3 to) {
    const Vector3 axis = Vector3::Cross(from.normalized(), to.normalized()).normalized();
    // Parallel and opposite vectors have no cross product. For a half turn any perpendicular axis
    // will do, and for no turn the axis does not matter.
    return axis == Vector3::zero() ? Perpendicular(from.normalized()) : axis;
}

float WrapDegrees(double radians) {
    const double degrees = radians * (180 / M_PI);
    // Rounding noise just below zero must not read back as a full turn.
    if (std::abs(degrees) < 1e-4) return 0;
    // Maps to the range from 0 to 360: a quarter turn backwards, -90, reads as 270.
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    // The result is normalised, so the weights need not add up to one.
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB}
        .normalized();
}

// The rotation that carries the axes onto an orthonormal basis, solved from the largest component for precision.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const float trace = r.x + u.y + f.z;
    // Each branch builds the quaternion multiplied by four times its largest component, and
    // normalising removes that factor. For the identity basis the trace is 3, giving w = 4 and
    // then 1.
    if (trace > 0) return Quaternion{u.z - f.y, f.x - r.z, r.y - u.x, 1 + trace}.normalized();
    if (r.x >= u.y && r.x >= f.z) return Quaternion{1 + r.x - u.y - f.z, r.y + u.x, r.z + f.x, u.z - f.y}.normalized();
    if (u.y > f.z) return Quaternion{r.y + u.x, 1 + u.y - r.x - f.z, u.z + f.y, f.x - r.z}.normalized();
    return Quaternion{r.z + f.x, u.z + f.y, 1 + f.z - r.x - u.y, r.y - u.x}.normalized();
}

}  // namespace

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 at 1000; the second term is a floor for
    // values near zero.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}

float Mathf::Repeat(float t, float length) {
    // floor rounds towards minus infinity, so negative input wraps upwards: -30 in a length of 360
    // gives 330. The clamp catches rounding at the ends.
    return length == 0 ? 0 : Clamp(t - std::floor(t / length) * length, 0, length);
}

// With length 3, t = 4 is one past the turning point and gives 3 - |4 - 3| = 2.
float Mathf::PingPong(float t, float length) { return length - std::abs(Repeat(t, length * 2) - length); }

float Mathf::DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360);
    // Picks the shorter way: from 10 to 350 the difference of 340 becomes -20. An exact half turn
    // stays +180.
    return delta > 180 ? delta - 360 : delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // On arrival the result is `target` as given, not the equivalent angle next to `current`: from
    // 350 towards 10, a step of 5 gives 355 and a step of 20 gives 10.
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    Vector3 speed{velocity};
    const Vector3 next = Vector3::SmoothDamp({current}, {target}, speed, smoothTime, maxSpeed, deltaTime);
    velocity = speed.x;
    return next.x;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moves the target to the nearest equivalent angle, so 350 heading for 10 aims at 370. The
    // result is not wrapped back.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Vector2::normalized() const { return Normalized(*this); }

float Vector2::Angle(Vector2 from, Vector2 to) { return Vector3::Angle(ToVector3(from), ToVector3(to)); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Vector3::SignedAngle(ToVector3(from), ToVector3(to), Vector3::forward());
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return Vector3::ClampMagnitude(ToVector3(vector), maxLength).xy();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(ToVector3(current), ToVector3(target), maxDistance).xy();
}

Vector3 Vector3::normalized() const { return Normalized(*this); }

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float sine = Cross(from, to).magnitude();
    const float cosine = Dot(from, to);
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine
    // loses precision. The test makes zero vectors give 0.
    return sine == 0 && cosine == 0 ? 0 : static_cast<float>(std::atan2(double{sine}, double{cosine}) * (180 / M_PI));
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float length = onNormal.sqrMagnitude();
    // Dividing by the squared length allows `onNormal` to have a length other than one.
    return length > 0 ? onNormal * (Dot(vector, onNormal) / length) : zero();
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return vector.sqrMagnitude() > maxLength * maxLength ? vector.normalized() * maxLength : vector;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 way = target - current;
    const float length = way.magnitude();
    // The test for zero prevents a division by zero when `maxDistance` is negative.
    return length <= maxDistance || length == 0 ? target : current + way / length * maxDistance;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta) {
    // Without a direction on one side there is nothing to turn, so the vector moves in a straight
    // line.
    if (current.normalized() == zero() || target.normalized() == zero()) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const float degrees = std::min(Angle(current, target), maxRadians * Mathf::Rad2Deg);
    const float length = Mathf::MoveTowards(current.magnitude(), target.magnitude(), maxMagnitudeDelta);
    return Quaternion::AngleAxis(degrees, TurningAxis(current, target)) * current.normalized() * length;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    // Angle and length each cover the share `t`: halfway between lengths 2 and 4 the length is 2 +
    // 1 = 3.
    return RotateTowards(a, b, Angle(a, b) * Mathf::Deg2Rad * t, std::abs(b.magnitude() - a.magnitude()) * t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    // Limiting the distance that is still to be covered limits the speed; the step below is
    // therefore taken towards current - offset, which may lie short of the target.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 push = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - push * omega) * decay;
    // This is the closed solution of a critically damped spring, so a long step does not make it
    // unstable.
    const Vector3 next = current - offset + (offset + push) * decay;
    // A positive product means that the step went past the target: from 0 to 10, a next of 10.2
    // gives 10 * 0.2. The value then stops at the target with no velocity.
    if (Dot(target - current, next - target) <= 0) return next;
    velocity = zero();
    return target;
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    // The order is z first, then x, then y; eulerAngles takes the rotation apart by the same
    // order, so the two must change together.
    return AngleAxis(degrees.y, Vector3::up()) * AngleAxis(degrees.x, Vector3::right()) *
           AngleAxis(degrees.z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.normalized();
    if (degrees == 0 || axis == Vector3::zero()) return identity();
    // A quaternion holds half the angle, hence 360 in place of 180: 90 degrees become an eighth of
    // a turn.
    const double half = degrees * (M_PI / 360);
    axis *= static_cast<float>(std::sin(half));
    return {axis.x, axis.y, axis.z, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.normalized();
    if (forward == Vector3::zero()) return identity();
    const Vector3 right = Vector3::Cross(up.normalized(), forward).normalized();
    // `up` is parallel to `forward` or has no length, so the roll is undetermined and the shortest
    // turn is used.
    if (right == Vector3::zero()) return FromToRotation(Vector3::forward(), forward);
    // The up axis is computed anew, because the one passed in need not be at a right angle to
    // `forward`.
    return FromBasis(right, Vector3::Cross(forward, right), forward);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    return AngleAxis(Vector3::Angle(from, to), TurningAxis(from, to));
}

Vector3 Quaternion::eulerAngles() const {
    const double a = x, b = y, c = z, d = w;
    const double norm = a * a + b * b + c * c + d * d;
    // The negated comparison also catches NaN. Quaternions of other lengths are allowed, as the
    // formulas below take `norm` into account.
    if (!(norm > 0) || !std::isfinite(norm)) return {};
    const double sinPitch = 2 * (d * a - b * c) / norm;
    if (std::abs(sinPitch) > 1 - 1e-9) {
        // Looking straight up or down, yaw and roll turn about one axis: it all counts as yaw.
        const double yaw = std::atan2(2 * (d * b - a * c), norm - 2 * (b * b + c * c));
        return {sinPitch > 0 ? 90.f : 270.f, WrapDegrees(yaw), 0};
    }
    return {WrapDegrees(std::asin(sinPitch)), WrapDegrees(std::atan2(2 * (a * c + d * b), norm - 2 * (a * a + b * b))),
            WrapDegrees(std::atan2(2 * (a * b + d * c), norm - 2 * (a * a + c * c)))};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (!(length > 0) || !std::isfinite(length)) return identity();
    return {x / length, y / length, z / length, w / length};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    if (a == b) return 0;
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the smaller
    // angle, at most 180.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.magnitude(), std::abs(turn.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping the sign of `b` when the two point apart makes the blend take the shorter way.
    return Blend(a, 1 - t, b, t * Mathf::Sign(Dot(a, b)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    const float cosine = Dot(a, b);
    const float side = Mathf::Sign(cosine);
    // For nearly equal rotations both sines approach zero, so a linear blend takes over.
    if (std::abs(cosine) > 0.9995f) return Blend(a, 1 - t, b, t * side);
    const float angle = std::acos(std::abs(cosine));
    // The usual division by the sine of the angle is left out, because Blend normalises the result
    // anyway.
    return Blend(a, std::sin((1 - t) * angle), b, std::sin(t * angle) * side);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

void Bounds::Encapsulate(Vector3 point) { *this = FromMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

// A point is a box without extents, so points on the surface count as inside.
bool Bounds::Contains(Vector3 point) const { return Intersects({point, {}}); }

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 gap = center - other.center;
    const Vector3 reach = extents + other.extents;
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    const Vector3 low = min() - ray.origin, high = max() - ray.origin;
    // Starting at 0 ignores what lies behind the origin, and makes a ray that starts inside the
    // box hit at 0.
    float enter = 0, leave = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = ray.direction[axis];
        if (step == 0) {
            // A ray parallel to this pair of faces can hit only if its origin lies between them.
            if (low[axis] > 0 || high[axis] < 0) return std::nullopt;
            continue;
        }
        // The ray is inside the box while it is between all three pairs of faces, so the latest
        // entry and the earliest exit count. The inner min and max allow for negative directions.
        enter = std::max(enter, std::min(low[axis] / step, high[axis] / step));
        leave = std::min(leave, std::max(low[axis] / step, high[axis] / step));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Plane Plane::FromPoint(Vector3 normal, Vector3 point) {
    normal = normal.normalized();
    // The offset gives the point a distance of zero: with an upward normal and a point at height 3
    // it is -3.
    return {normal, -Vector3::Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Vector3::Dot(ray.direction, normal);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    const float along = -GetDistanceToPoint(ray.origin) / approach;
    // A negative result means that the plane lies behind the origin. From height 5 straight down
    // to the ground, it is -5 / -1 = 5.
    return along >= 0 ? std::optional(along) : std::nullopt;
}

}  // namespace kavrix
