// The value types of space and colour. Space is left-handed with y up and z forward; angles are in degrees unless a
// name says otherwise. Equality is exact.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kavrix {

// Supplies scalar helpers and small value types for vectors, rotations, colours, rectangles, rays,
// boxes, planes and 4x4 matrices. Everything is a plain aggregate that is passed around by copy or
// const reference and shares no state, so a call needs no setup and no particular order. Simple
// arithmetic is constexpr and sits inline, while the longer algorithms are only declared. The
// scalar helpers come first because the later inline bodies lean on them: each clamped Lerp limits
// `t` through Clamp01 and hands over to its unclamped twin. Inputs are not validated inline, so
// index ranges, non-zero divisors and unit lengths are up to the caller.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    // Multiply degrees by this before calling the standard trigonometric functions, which take
    // radians: 90 becomes about 1.5708.
    static constexpr float Deg2Rad = PI / 180;
    static constexpr float Rad2Deg = 180 / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The smallest positive float, not the rounding step near 1. Adding it to 1 leaves 1, so it is
    // no use as a general tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // Unlike std::clamp, this is defined when `min` exceeds `max`: the lower bound is tested first.
    template <class T>
    static constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        // A NaN value fails both comparisons and comes back as NaN, unlike in Clamp01. With
        // crossed bounds such as Clamp(5, 10, 0) the first test already answers 10.
        return value < min ? min : value > max ? max : value;
    }
    // NaN gives 0.
    static constexpr float Clamp01(float value) { return value > 1 ? 1 : value > 0 ? value : 0; }
    // Zero counts as positive.
    static constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }
    // A `t` outside 0 to 1 extrapolates. Rounding can keep `t` = 1 from landing exactly on `b`:
    // from 1e8 to 1 the difference rounds to -1e8 and the result is 0. Assign the target directly
    // where an exact end matters.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Since Clamp01 turns NaN into 0, a NaN `t` yields `a` for finite ends.
    static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    // The bounds may run downwards, because both differences then change sign: InverseLerp(10, 0,
    // 2.5) is -7.5 / -10 = 0.75. Equal bounds answer 0 before the division could become 0 / 0.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a == b ? 0 : Clamp01((value - a) / (b - a));
    }
    // Halves go to the even neighbour.
    static float Round(float value) { return std::nearbyint(value); }
    static bool Approximately(float a, float b);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // The shortest turn from one angle to the other, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // A critically damped spring that never overshoots; the caller keeps `velocity` between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                                 float deltaTime);
};

// There are no constructors, so a braced list fills the fields in order of declaration and `{}` is
// the zero vector. Reordering the fields would silently change every such list.
struct Vector2 {
    float x = 0, y = 0;

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // Enough for comparing lengths, against a squared limit, without paying for the root. The
    // squares overflow long before the components do: (1e20, 0) gives infinity here, and so in
    // magnitude() as well.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for a vector that is too short to have a direction.
    Vector2 normalized() const;
    // There is no range check: every index other than 0 means y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    std::string ToString() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // A comparison with NaN is false and selects `b`. A NaN component in `a` is therefore dropped,
    // while one in `b` is kept, so the order of the arguments matters for such input. Max behaves
    // the same way.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float Angle(Vector2 from, Vector2 to);
    // Counter-clockwise is positive.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vector2 operator-(Vector2 b) const { return {x - b.x, y - b.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor is not caught; the components become infinite or NaN. Use normalized() rather
    // than dividing by magnitude() when the vector may be zero.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // The compound operators are built on the binary ones, so a change to the arithmetic belongs
    // in those alone.
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for a vector that is too short to have a direction.
    Vector3 normalized() const;
    constexpr Vector2 xy() const { return {x, y}; }
    // The ground plane seen as two dimensions: z lands in the result's y. ToVector3 does not undo
    // this, since it puts that value back into y.
    constexpr Vector2 xz() const { return {x, z}; }
    // Unchecked: 0 is x, 1 is y, and any other index, even a negative one, is z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    std::string ToString() const;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments flips the sign. In these axes Cross(right, up) is (0, 0, 1), which is
    // forward. Parallel vectors give zero, so check the result before using it as a direction.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Takes away the part along the normal twice, which needs a normal of unit length. For (1, -1,
    // 0) against up the dot product is -1 and the result (1, 1, 0); with a normal of (0, 2, 0) it
    // would be (1, 7, 0).
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return direction - normal * (2 * Dot(direction, normal));
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Angle(Vector3 from, Vector3 to);
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    // Keeps what is left once the part along the normal has been removed, so it shares Project's
    // handling of a degenerate normal.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // The turn limit is in radians, unlike Quaternion::RotateTowards, which takes degrees. Convert
    // with Mathf::Deg2Rad.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta);
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vector3 operator-(Vector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
};

// The inverse of xy() when the old z is passed along; without it z is reset to 0.
constexpr Vector3 ToVector3(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
// False as soon as one component is NaN or infinite. The overload for Vector3 checks x and y
// through this one.
inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vector3 v) { return IsFinite(v.xy()) && std::isfinite(v.z); }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    // Counts w as a fourth component like the rest, so a point carried with w = 1 measures longer
    // than its xyz().
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Drops w without dividing by it; a projected point still needs its perspective division.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    // Unchecked: every index other than 0, 1 and 2 means w.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    std::string ToString() const;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

    constexpr bool operator==(const Vector4&) const = default;
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Vector4 operator-(Vector4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
};

// x, y and z hold the axis scaled by the sine of half the angle, w the cosine of that half. The
// rotating code expects unit length. A quaternion and its negation turn vectors alike, yet
// operator== tells them apart, so equality is no test for equal rotations.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {}; }
    // Turns about z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The identity when `forward` has no direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Each in [0, 360).
    Vector3 eulerAngles() const;
    // The identity when there is nothing to normalise.
    Quaternion normalized() const;
    std::string ToString() const;

    // Only flips the vector part, which is the true inverse at unit length alone. For {0, 0, 0, 2}
    // the product with this result has w = 4 instead of 1. Normalise first if the length may have
    // drifted.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // For unit quaternions this is the cosine of half the angle between them, up to sign. Negating
    // one flips the sign without changing its rotation, so comparisons usually want the absolute
    // value.
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    constexpr bool operator==(const Quaternion&) const = default;
    // `b` is applied first.
    constexpr Quaternion operator*(Quaternion b) const {
        // The lengths of the factors multiply, so small rounding errors can build up over a long
        // chain of products. Call normalized() now and then on a rotation that is accumulated.
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // The new factor goes on the right, so it acts before the rotation already held, that is, in
    // the rotated object's own axes. For a turn about the outer axes write `q = turn * q`.
    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    constexpr Vector3 operator*(Vector3 v) const {
        // Rotates with two cross products instead of building a matrix; correct for unit length
        // only. A quarter turn about y is {0, 0.7071, 0, 0.7071}. For forward, `twice` is (1.414,
        // 0, 0), the middle term (1, 0, 0) and the last (0, 0, -1), which sums to (1, 0, 0):
        // forward turns to right.
        const Vector3 axis{x, y, z};
        const Vector3 twice = Vector3::Cross(axis, v) * 2;
        return v + twice * w + Vector3::Cross(axis, twice);
    }
};

// Channels are nominally 0 to 1 but never clamped here, so sums and products may leave that range
// until ToColor32 limits them. The default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure yellow: green is a little below 1 and blue a little above 0, so it does not equal
    // {1, 1, 0, 1}.
    static constexpr Color yellow() { return {1, 235 / 255.f, 4 / 255.f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "orange".
    static std::optional<Color> ParseHtml(std::string_view text);

    // The weights sum to 1, so white stays at about 1 and a grey keeps its level. Alpha plays no
    // part.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    std::string ToString() const;

    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

    constexpr bool operator==(const Color&) const = default;
    // Alpha takes part in the arithmetic like any channel: adding two opaque colours gives alpha
    // 2, and subtracting them gives 0. Use WithAlpha afterwards where the opacity must stay.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scales alpha too, so halving an opaque colour's brightness this way also makes it half
    // transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color& operator*=(Color c) { return *this = *this * c; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
};

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    std::string ToString() const;
    constexpr bool operator==(const Color32&) const = default;
};

constexpr Color ToColor(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
constexpr Color32 ToColor32(Color c) {
    // Adding 0.5 before the cast, which cuts off the fraction, rounds to the nearest step: 0.5
    // becomes 127.5, then 128. The clamp has to come first, as converting a float beyond the
    // byte's range is undefined; at 1 the sum is 255.5 and still fits. A byte that went through
    // ToColor comes back unchanged.
    constexpr auto byte = [](float channel) { return static_cast<std::uint8_t>(Mathf::Clamp01(channel) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Held as the low corner and a size, so changing x or y moves the whole rectangle. A negative size
// is not corrected, and such a rectangle contains no point.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Expects ordered edges; crossed ones produce a negative width or height.
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }

    // The lower edges belong to the rectangle, the upper ones do not.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    // Strict on all sides, so rectangles that merely share an edge do not overlap: {0, 0, 10, 10}
    // and {10, 0, 5, 5} fail at 10 < 10. A rectangle of zero size strictly inside another does
    // count, although it contains no point itself.
    constexpr bool Overlaps(Rect o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
    // Without width or height where the two do not overlap.
    static constexpr Rect Intersection(Rect a, Rect b) {
        const Vector2 low = Vector2::Max(a.min(), b.min());
        // Raising the upper corner to at least `low` keeps the size from going negative. For {0,
        // 0, 10, 10} and {20, 5, 10, 10}, `low` is (20, 5) and the smaller upper corner (10, 10);
        // `high` becomes (20, 10), so the width is 0 and the height 5.
        const Vector2 high = Vector2::Max(low, Vector2::Min(a.max(), b.max()));
        return MinMaxRect(low.x, low.y, high.x, high.y);
    }
    // The smallest that holds both.
    static constexpr Rect Union(Rect a, Rect b) {
        // An empty rectangle still counts by its position: the union of {5, 5, 1, 1} with a
        // default one is {0, 0, 6, 6}. Start an accumulation from the first real rectangle, not
        // from `{}`.
        const Vector2 low = Vector2::Min(a.min(), b.min());
        const Vector2 high = Vector2::Max(a.max(), b.max());
        return MinMaxRect(low.x, low.y, high.x, high.y);
    }
    std::string ToString() const;

    constexpr bool operator==(const Rect&) const = default;
};

// `direction` is expected to have unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    // The parameter is a true distance only for a unit direction; with (0, 0, 2) a value of 3
    // moves 6 units. Negative values give points behind the origin.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    std::string ToString() const;
    constexpr bool operator==(const Ray&) const = default;
};

// A box along the axes. Note that it is held by its half size.
struct Bounds {
    Vector3 center;
    // Half the size, and expected not to be negative, or min() would exceed max(). Brace
    // initialisation takes this half size directly; use FromSize when the full size is at hand.
    Vector3 extents;

    static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    // Does not sort its corners: each component of `min` must be at most that of `max`.
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 size() const { return extents * 2; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Clamps each axis on its own, so a point inside comes back as it is, up to rounding at the
    // faces. For a box from -1 to 1, (3, 0.5, -2) is first lowered to (1, 0.5, -2), then raised to
    // (1, 0.5, -1).
    Vector3 ClosestPoint(Vector3 point) const { return Vector3::Max(min(), Vector3::Min(max(), point)); }
    // How far along the ray the box begins; 0 from inside.
    std::optional<float> IntersectRay(const Ray& ray) const;
    std::string ToString() const;

    constexpr bool operator==(const Bounds&) const = default;
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal = Vector3::up();
    // With a unit normal, the signed distance from the plane to the origin, so the sign is easily
    // mistaken: the plane y = 2 facing up has -2 here.
    float distance = 0;

    static Plane FromPoint(Vector3 normal, Vector3 point);

    // Positive on the side the normal points to, negative behind. It is in units of length only if
    // the normal has unit length.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // How far along the ray the plane is; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;

    constexpr bool operator==(const Plane&) const = default;
};

// Column-major, for column vectors.
struct Matrix4x4 {
    // Each group of four is one column, so the translation sits at indices 12 to 14. The default
    // is the identity.
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    // The explicit array is needed, because plain `{}` would take the member's default and give
    // the identity.
    static constexpr Matrix4x4 zero() { return {std::array<float, 16>{}}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The empty braces stand for the identity rotation. The scale must be spelled out as one(),
    // since an empty Vector3 is zero and would flatten everything.
    static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::one()); }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::one()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS({}, {}, scale); }
    // OpenGL's projections: the eye looks along -z and depth runs from -1 to 1. A view matrix therefore mirrors z.
    static Matrix4x4 Perspective(float verticalFov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // Sixteen consecutive floats in column order, which OpenGL accepts without asking it to
    // transpose. The pointer is valid only as long as this matrix lives.
    constexpr const float* data() const { return m.data(); }
    constexpr float* data() { return m.data(); }
    // The row comes first although storage runs by column: (0, 3) is m[12], the x translation.
    // Both must be 0 to 3; a row of 4 would quietly land in the next column, and a column of 4
    // lies past the end.
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    // Steps by four, as neighbours in a row lie one column apart. For a matrix without projection,
    // row 3 is (0, 0, 0, 1).
    constexpr Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }

    // The zero matrix when there is no inverse.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    // The parts of a matrix that TRS could have made; a mirroring shows as a negative x scale.
    constexpr Vector3 position() const { return {m[12], m[13], m[14]}; }
    Quaternion rotation() const;
    Vector3 lossyScale() const;

    // With the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const;
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;
    // The box along the axes that holds the transformed box.
    Bounds MultiplyBounds(const Bounds& bounds) const;
    std::string ToString() const;

    constexpr bool operator==(const Matrix4x4&) const = default;
    Matrix4x4 operator*(const Matrix4x4& other) const;
    Vector4 operator*(Vector4 vector) const;
};

}  // namespace kavrix
