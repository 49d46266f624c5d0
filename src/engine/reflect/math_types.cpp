/*
 * Builds the descriptions through which scripts and the JSON loader reach the math types. The
 * templates at the top are layers: value, then linear, then vector, then spatial, and a type's own
 * function calls the highest layer that fits and chains on what is particular to it. Metamethod
 * names such as __add become operators in Lua, and a name registered twice is an overload.
 * RegisterMathTypes at the end pairs the describing functions with their public names.
 */
#include "engine/reflect/math_types.h"

#include "engine/base/frame_time.h"
#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// For the components that make up a value: scripts can use them, and they are part of its stored
// form.
constexpr Use kPart = Script | Stored;

// The lowest layer: text and equality. It returns the type it was given, so that the layers above
// can go on chaining.
template <class T>
Type<T>& DescribeValue(Type<T>& type) {
    return type.Method("ToString", &T::ToString).Static("__eq", [](T a, T b) { return a == b; });
}

// What vectors and colours have in common.
template <class T>
Type<T>& DescribeLinear(Type<T>& type) {
    // Multiplication is registered for both orders because Lua passes the operands as they were
    // written: v * 2 arrives as (T, float) and 2 * v as (float, T). Division has only the form
    // with the number on the right.
    return DescribeValue(type)
        .Static("Lerp", &T::Lerp)
        .Static("LerpUnclamped", &T::LerpUnclamped)
        .Static("__add", [](T a, T b) { return a + b; })
        .Static("__sub", [](T a, T b) { return a - b; })
        .Static("__mul", [](T a, float factor) { return a * factor; })
        .Static("__mul", [](float factor, T a) { return a * factor; })
        .Static("__div", [](T a, float divisor) { return a / divisor; });
}

// The layer for two to four dimensions. It describes only x and y, so the larger vectors have to
// add z and w themselves. Colours stop at the linear layer, as they have neither these fields nor
// a length.
template <class V>
Type<V>& DescribeVector(Type<V>& type) {
    return DescribeLinear(type)
        .Field("x", &V::x, kPart)
        .Field("y", &V::y, kPart)
        .StaticProperty("zero", &V::zero)
        .StaticProperty("one", &V::one)
        .Property("magnitude", &V::magnitude)
        .Property("sqrMagnitude", &V::sqrMagnitude)
        .Static("Dot", &V::Dot)
        .Static("__unm", [](V vector) { return -vector; });
}

// The vectors that are places and directions.
template <class V>
Type<V>& DescribeSpatial(Type<V>& type) {
    // Used for Vector2 and Vector3 only. Vector4 stays on the layer below, so scripts find no
    // directions, angles or MoveTowards on it.
    return DescribeVector(type)
        .StaticProperty("up", &V::up)
        .StaticProperty("down", &V::down)
        .StaticProperty("left", &V::left)
        .StaticProperty("right", &V::right)
        .Property("normalized", &V::normalized)
        .Static("Scale", &V::Scale)
        .Static("Min", &V::Min)
        .Static("Max", &V::Max)
        .Static("Distance", &V::Distance)
        .Static("Angle", &V::Angle)
        .Static("SignedAngle", &V::SignedAngle)
        .Static("ClampMagnitude", &V::ClampMagnitude)
        .Static("MoveTowards", &V::MoveTowards);
}

// Nothing to add after the constructor, since the shared layers already cover both components.
void DescribeVector2(Type<Vector2>& type) { DescribeSpatial(type).Constructor<float, float>().Defaults(0, 0); }

// Goes beyond the spatial layer with the third component and the operations that need three
// dimensions, such as Cross and ProjectOnPlane.
void DescribeVector3(Type<Vector3>& type) {
    DescribeSpatial(type).Constructor<float, float, float>().Defaults(0, 0, 0);
    // SmoothDamp takes the old velocity by value and hands the new one back through the trailing
    // reference, which a script receives as a second result. The script has to keep it and pass it
    // in on its next call.
    type.Field("z", &Vector3::z, kPart)
        .StaticProperty("forward", &Vector3::forward)
        .StaticProperty("back", &Vector3::back)
        .Static("Cross", &Vector3::Cross)
        .Static("Reflect", &Vector3::Reflect)
        .Static("Project", &Vector3::Project)
        .Static("ProjectOnPlane", &Vector3::ProjectOnPlane)
        .Static("RotateTowards", &Vector3::RotateTowards)
        .Static("Slerp", &Vector3::Slerp)
        .Static("SmoothDamp", [](Vector3 current, Vector3 target, Vector3 velocity, float time, Vector3& newVelocity) {
            // The C++ function reads the old velocity and writes the new one through the same
            // reference, so it must be seeded first. Without this line the motion would start from
            // whatever the result slot held.
            newVelocity = velocity;
            // The speed is left unlimited and the step is the current frame's delta time, so this
            // is meant to be called once a frame for each value being smoothed.
            return Vector3::SmoothDamp(current, target, newVelocity, time, Mathf::Infinity, Time::deltaTime());
        });
}

// Built on the vector layer rather than the spatial one, with z and w added here.
void DescribeVector4(Type<Vector4>& type) {
    DescribeVector(type).Constructor<float, float, float, float>().Defaults(0, 0, 0, 0);
    type.Field("z", &Vector4::z, kPart).Field("w", &Vector4::w, kPart);
}

// Starts from the value layer, not the linear one, because adding, scaling or dividing rotations
// is not offered. Lerp is registered here on its own, and __mul either combines two rotations or
// turns a vector.
void DescribeQuaternion(Type<Quaternion>& type) {
    // Left out altogether, the arguments give (0, 0, 0, 1), the identity rotation. Four zeros
    // would be no rotation at all.
    DescribeValue(type).Constructor<float, float, float, float>().Defaults(0, 0, 0, 1);
    // The four components are the stored form. eulerAngles is Authored instead: the loader accepts
    // it by name and passes it to the setter, so {"eulerAngles": {"y": 90}} on an identity
    // rotation ends in Euler of (0, 90, 0). LookRotation appears twice because a function pointer
    // does not carry a default argument, so the form with only a forward vector needs its own
    // lambda.
    type.Field("x", &Quaternion::x, kPart)
        .Field("y", &Quaternion::y, kPart)
        .Field("z", &Quaternion::z, kPart)
        .Field("w", &Quaternion::w, kPart)
        .Property(
            "eulerAngles", &Quaternion::eulerAngles,
            [](Quaternion& rotation, Vector3 angles) { rotation = Quaternion::Euler(angles); }, Script | Authored)
        .Property("normalized", &Quaternion::normalized)
        .StaticProperty("identity", &Quaternion::identity)
        .Static("Euler", Overload<float, float, float>(&Quaternion::Euler))
        .Static("Euler", Overload<Vector3>(&Quaternion::Euler))
        .Static("AngleAxis", &Quaternion::AngleAxis)
        .Static("LookRotation", &Quaternion::LookRotation)
        .Static("LookRotation", [](Vector3 forward) { return Quaternion::LookRotation(forward); })
        .Static("FromToRotation", &Quaternion::FromToRotation)
        .Static("Inverse", &Quaternion::Inverse)
        .Static("Dot", &Quaternion::Dot)
        .Static("Angle", &Quaternion::Angle)
        .Static("Lerp", &Quaternion::Lerp)
        .Static("Slerp", &Quaternion::Slerp)
        .Static("RotateTowards", &Quaternion::RotateTowards)
        .Static("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Static("__mul", [](Quaternion rotation, Vector3 vector) { return rotation * vector; });
}

// Turns the empty result of ParseHtml into an exception that quotes the text, so a script or a
// stored file learns which colour was wrong. Both colour types parse through here, and the loader
// finds their Parse by that name when a colour is given as a JSON string.
Color ParseColor(std::string_view text) {
    const auto color = Color::ParseHtml(text);
    if (!color) throw std::invalid_argument("\"" + std::string(text) + "\" is not a colour");
    return *color;
}

// Shared by the float and the byte colour, whose channels have the same names but different types.
template <class C>
Type<C>& DescribeChannels(Type<C>& type) {
    return type.Field("r", &C::r, kPart).Field("g", &C::g, kPart).Field("b", &C::b, kPart).Field("a", &C::a, kPart);
}

void DescribeColor(Type<Color>& type) {
    // The one default is for the last parameter, alpha, so Color(1, 0, 0) is an opaque red.
    DescribeChannels(type).Constructor<float, float, float, float>().Defaults(1);
    // Adds a third form of __mul, colour by colour, to the two scaling forms of the linear layer.
    // The argument types decide which one a script reaches.
    DescribeLinear(type)
        .Property("grayscale", &Color::grayscale)
        .StaticProperty("white", &Color::white)
        .StaticProperty("black", &Color::black)
        .StaticProperty("clear", &Color::clear)
        .StaticProperty("gray", &Color::gray)
        .StaticProperty("red", &Color::red)
        .StaticProperty("green", &Color::green)
        .StaticProperty("blue", &Color::blue)
        .StaticProperty("yellow", &Color::yellow)
        .StaticProperty("cyan", &Color::cyan)
        .StaticProperty("magenta", &Color::magenta)
        .Static("Parse", &ParseColor)
        .Static("__mul", [](Color a, Color b) { return a * b; });
}

// Offers no arithmetic or Lerp: a script converts with ToColor, calculates there, and is not
// exposed to byte overflow.
void DescribeColor32(Type<Color32>& type) {
    // Full alpha is 255 here, where the float colour has 1.
    DescribeChannels(type).Constructor<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>().Defaults(255);
    // Parsing goes through the float colour and then converts, so both types accept the same texts
    // and fail with the same message.
    DescribeValue(type).Method("ToColor", &ToColor).Static("Parse", [](std::string_view text) {
        return ToColor32(ParseColor(text));
    });
}

// The constructor takes the corner and the size, in the order of the four fields.
void DescribeRect(Type<Rect>& type) {
    DescribeValue(type).Constructor<float, float, float, float>().Defaults(0, 0, 0, 0);
    // Only these four fields are stored. The edges, corners, centre and size below are registered
    // with a getter alone, so a script moves or resizes a rectangle through x, y, width and
    // height.
    type.Field("x", &Rect::x, kPart)
        .Field("y", &Rect::y, kPart)
        .Field("width", &Rect::width, kPart)
        .Field("height", &Rect::height, kPart)
        .Property("xMin", &Rect::xMin)
        .Property("yMin", &Rect::yMin)
        .Property("xMax", &Rect::xMax)
        .Property("yMax", &Rect::yMax)
        .Property("position", &Rect::position)
        .Property("size", &Rect::size)
        .Property("min", &Rect::min)
        .Property("max", &Rect::max)
        .Property("center", &Rect::center)
        .Method("Contains", &Rect::Contains)
        .Method("Overlaps", &Rect::Overlaps)
        .Static("MinMaxRect", &Rect::MinMaxRect);
}

// New is a static function instead of a plain constructor, so that it can adjust the direction on
// the way in.
void DescribeRay(Type<Ray>& type) {
    DescribeValue(type)
        .Static("New",
                [](Vector3 origin, Vector3 direction) {
                    // A direction of (0, 0, 5) becomes (0, 0, 1), which lets distances along the
                    // ray count in units of length. This happens in New alone: a direction written
                    // through the field or from JSON is kept as given.
                    return Ray{origin, direction.normalized()};
                })
        .Field("origin", &Ray::origin, kPart)
        .Field("direction", &Ray::direction, kPart)
        .Method("GetPoint", &Ray::GetPoint);
}

// Scripts get a flag, and then the distance.
bool Hit(std::optional<float> hit, float& distance) {
    // The distance is written on a miss too, so the second result is defined either way. A hit at
    // 2.5 gives true and 2.5, a miss gives false and 0. Since a hit may also lie at 0, a script
    // must go by the flag.
    distance = hit.value_or(0);
    return hit.has_value();
}

// Centre and extents are the stored form, and extents are half the size. The size setter therefore
// halves: a size of (2, 4, 6) sets extents of (1, 2, 3) and leaves the centre where it is. Being
// Authored, size may also be written in JSON in place of the extents. Encapsulate is registered
// for a point and for another box.
void DescribeBounds(Type<Bounds>& type) {
    DescribeValue(type)
        .Static("New", &Bounds::FromSize)
        .Field("center", &Bounds::center, kPart)
        .Field("extents", &Bounds::extents, kPart)
        .Property(
            "size", &Bounds::size, [](Bounds& bounds, Vector3 size) { bounds.extents = size / 2; }, Script | Authored)
        .Property("min", &Bounds::min)
        .Property("max", &Bounds::max)
        .Method("Encapsulate", Overload<Vector3>(&Bounds::Encapsulate))
        .Method("Encapsulate", Overload<const Bounds&>(&Bounds::Encapsulate))
        .Method("Contains", &Bounds::Contains)
        .Method("Intersects", &Bounds::Intersects)
        .Method("ClosestPoint", &Bounds::ClosestPoint)
        .Method("IntersectRay",
                [](const Bounds& bounds, Ray ray, float& distance) { return Hit(bounds.IntersectRay(ray), distance); });
}

// Does not go through the value layer, so no ToString or __eq is registered here. A script can
// make a plane from a normal and a distance, or through FromPoint.
void DescribePlane(Type<Plane>& type) {
    type.Static("New",
                [](Vector3 normal, float distance) {
                    // Only the normal is scaled to length 1, the distance is kept as given: (0, 2,
                    // 0) with 3 becomes (0, 1, 0) with 3.
                    return Plane{normal.normalized(), distance};
                })
        .Static("New", &Plane::FromPoint)
        .Field("normal", &Plane::normal, kPart)
        .Field("distance", &Plane::distance, kPart)
        .Method("GetDistanceToPoint", &Plane::GetDistanceToPoint)
        .Method("Raycast",
                [](const Plane& plane, Ray ray, float& distance) { return Hit(plane.Raycast(ray), distance); });
}

// Guards GetRow and GetColumn, whose index comes straight from a script. Counting starts at 0,
// unlike Lua's own lists, so 0 and 3 pass while -1 and 4 throw.
int MatrixIndex(int index) {
    if (index < 0 || index > 3) throw std::out_of_range("A matrix has the rows and columns 0 to 3");
    return index;
}

void DescribeMatrix(Type<Matrix4x4>& type) {
    // The elements are Stored but not Script: files hold them as the field m, while scripts read
    // them through the checked GetRow and GetColumn. Multiplication takes either another matrix or
    // a Vector4, and points and directions go through the Multiply methods.
    DescribeValue(type)
        .Field("m", &Matrix4x4::m, Stored)
        .StaticProperty("identity", &Matrix4x4::identity)
        .StaticProperty("zero", &Matrix4x4::zero)
        .Property("inverse", &Matrix4x4::inverse)
        .Property("transpose", &Matrix4x4::transpose)
        .Property("rotation", &Matrix4x4::rotation)
        .Property("lossyScale", &Matrix4x4::lossyScale)
        .Method("GetRow", [](const Matrix4x4& matrix, int row) { return matrix.GetRow(MatrixIndex(row)); })
        .Method("GetColumn", [](const Matrix4x4& matrix, int column) { return matrix.GetColumn(MatrixIndex(column)); })
        .Method("MultiplyPoint", &Matrix4x4::MultiplyPoint)
        .Method("MultiplyPoint3x4", &Matrix4x4::MultiplyPoint3x4)
        .Method("MultiplyVector", &Matrix4x4::MultiplyVector)
        .Static("TRS", &Matrix4x4::TRS)
        .Static("Perspective", &Matrix4x4::Perspective)
        .Static("Ortho", &Matrix4x4::Ortho)
        .Static("__mul", [](const Matrix4x4& a, const Matrix4x4& b) { return a * b; })
        .Static("__mul", [](const Matrix4x4& matrix, Vector4 vector) { return matrix * vector; });
}

// Only what Lua's own math library lacks.
void DescribeMathf(Type<Mathf>& type) {
    // Clamp is instantiated for double, the type of Lua's own floats. Round uses nearbyint, which
    // in the default rounding mode takes halves to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    type.Constant("PI", Mathf::PI)
        .Constant("Deg2Rad", Mathf::Deg2Rad)
        .Constant("Rad2Deg", Mathf::Rad2Deg)
        .Constant("Infinity", Mathf::Infinity)
        .Constant("Epsilon", Mathf::Epsilon)
        .Static("Clamp", &Mathf::Clamp<double>)
        .Static("Clamp01", &Mathf::Clamp01)
        .Static("Sign", &Mathf::Sign)
        .Static("Round", [](double value) { return std::nearbyint(value); })
        .Static("RoundToInt", &RoundToInt<int>)
        .Static("FloorToInt", &FloorToInt<int>)
        .Static("CeilToInt", &CeilToInt<int>)
        .Static("Approximately", &Mathf::Approximately)
        .Static("Lerp", &Mathf::Lerp)
        .Static("LerpUnclamped", &Mathf::LerpUnclamped)
        .Static("InverseLerp", &Mathf::InverseLerp)
        .Static("LerpAngle", &Mathf::LerpAngle)
        .Static("DeltaAngle", &Mathf::DeltaAngle)
        .Static("Repeat", &Mathf::Repeat)
        .Static("PingPong", &Mathf::PingPong)
        .Static("MoveTowards", &Mathf::MoveTowards)
        .Static("MoveTowardsAngle", &Mathf::MoveTowardsAngle)
        .Static("SmoothStep", &Mathf::SmoothStep)
        .Static("SmoothDamp", [](float current, float target, float velocity, float time, float& newVelocity) {
            // Seeds the reference with the old velocity, as in the Vector3 version, because
            // SmoothDamp both reads and writes it.
            newVelocity = velocity;
            return Mathf::SmoothDamp(current, target, newVelocity, time, Mathf::Infinity, Time::deltaTime());
        });
}

// A script's 1 and 1.0 are one number, so the two kinds of range need two names.
void DescribeRandom(Type<Random>& type) {
    // Overload picks one of the C++ functions that share the name Range. The properties are backed
    // by getters, so a script that needs the same random value twice should keep it in a local.
    type.Static("InitState", &Random::InitState)
        .Static("Range", Overload<float, float>(&Random::Range))
        .Static("RangeInt", Overload<int, int>(&Random::Range))
        .StaticProperty("value", &Random::value)
        .StaticProperty("insideUnitCircle", &Random::insideUnitCircle)
        .StaticProperty("insideUnitSphere", &Random::insideUnitSphere)
        .StaticProperty("onUnitSphere", &Random::onUnitSphere);
}

}  // namespace

// A new math type needs a describing function above and an entry here. The function is passed
// along explicitly, whereas reflect_types.cpp adds its classes by name alone. Scripts depend on
// these names, so changing one breaks the code that uses it.
void RegisterMathTypes(TypeRegistry& types) {
    types.Add<Vector2>("Engine.Vector2", DescribeVector2)
        .Add<Vector3>("Engine.Vector3", DescribeVector3)
        .Add<Vector4>("Engine.Vector4", DescribeVector4)
        .Add<Quaternion>("Engine.Quaternion", DescribeQuaternion)
        .Add<Color>("Engine.Color", DescribeColor)
        .Add<Color32>("Engine.Color32", DescribeColor32)
        .Add<Rect>("Engine.Rect", DescribeRect)
        .Add<Ray>("Engine.Ray", DescribeRay)
        .Add<Bounds>("Engine.Bounds", DescribeBounds)
        .Add<Plane>("Engine.Plane", DescribePlane)
        .Add<Matrix4x4>("Engine.Matrix4x4", DescribeMatrix)
        .Add<Mathf>("Engine.Mathf", DescribeMathf)
        .Add<Random>("Engine.Random", DescribeRandom);
}

}  // namespace kavrix
