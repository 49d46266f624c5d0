/*
 * Builds, inverts and applies 4x4 matrices kept as sixteen floats, column after column, so element
 * (row, column) sits at index column * 4 + row. Points are column vectors: a product applies its
 * right-hand factor first, and the translation lies in elements 12 to 14. Inverse, transpose and
 * determinant are handed to glm, whose layout is the same.
 */
#include <algorithm>
#include <bit>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/base/math.h"

namespace kavrix {
namespace {

// The bits are copied unchanged, which is right only while both types hold sixteen floats in
// column order.
glm::mat4 ToGlm(const Matrix4x4& matrix) { return std::bit_cast<glm::mat4>(matrix); }

}  // namespace

// Scales first, then rotates, then moves. The quaternion must have unit length, or its error would
// show up as extra scale.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    const Vector3 r = Vector3{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)} * scale.x;
    const Vector3 u = Vector3{2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)} * scale.y;
    const Vector3 f = Vector3{2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)} * scale.z;
    return {{r.x, r.y, r.z, 0, u.x, u.y, u.z, 0, f.x, f.y, f.z, 0, position.x, position.y, position.z, 1}};
}

// The camera looks down -z and depth maps to -1 at zNear and 1 at zFar. An angle of 90 degrees
// gives a focal of 1.
Matrix4x4 Matrix4x4::Perspective(float verticalFov, float aspect, float zNear, float zFar) {
    const float focal = 1 / std::tan(verticalFov * Mathf::Deg2Rad / 2);
    Matrix4x4 result = zero();
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    result(2, 2) = (zFar + zNear) / (zNear - zFar);
    result(2, 3) = 2 * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so that the later division by w shrinks what is far away.
    result(3, 2) = -1;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    const Vector3 size{right - left, top - bottom, zFar - zNear};
    // For left 0 and right 800, x is scaled by 0.0025 and moved by -1, which takes 800 to 1.
    return TRS({-(right + left) / size.x, -(top + bottom) / size.y, -(zFar + zNear) / size.z}, {},
               {2 / size.x, 2 / size.y, -2 / size.z});
}

Matrix4x4 Matrix4x4::inverse() const {
    const auto result = std::bit_cast<Matrix4x4>(glm::inverse(ToGlm(*this)));
    // A singular matrix leads to a division by zero in glm; the infinite or NaN elements are
    // answered with the zero matrix.
    return std::ranges::all_of(result.m, [](float element) { return std::isfinite(element); }) ? result : zero();
}

Matrix4x4 Matrix4x4::transpose() const { return std::bit_cast<Matrix4x4>(glm::transpose(ToGlm(*this))); }

float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

// Reads the z axis as forward and the y axis as up. The x axis is left out, so a mirrored matrix
// still gives a rotation.
Quaternion Matrix4x4::rotation() const { return Quaternion::LookRotation(GetColumn(2).xyz(), GetColumn(1).xyz()); }

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 r = GetColumn(0).xyz(), u = GetColumn(1).xyz(), f = GetColumn(2).xyz();
    // A mirroring matrix has a negative triple product. Lengths cannot tell which axis was
    // flipped, so the sign goes to x: a scale of (1, -2, 1) reads back as (-1, 2, 1).
    return {r.magnitude() * Mathf::Sign(Vector3::Dot(r, Vector3::Cross(u, f))), u.magnitude(), f.magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4{point.x, point.y, point.z, 1};
    return result.w == 0 ? Vector3::zero() : result.xyz() / result.w;
}

// Leaves out the bottom row and the division, so it agrees with MultiplyPoint only when that row
// is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const float* e = data();
    return {e[0] * p.x + e[4] * p.y + e[8] * p.z + e[12], e[1] * p.x + e[5] * p.y + e[9] * p.z + e[13],
            e[2] * p.x + e[6] * p.y + e[10] * p.z + e[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const float* e = data();
    return {e[0] * v.x + e[4] * v.y + e[8] * v.z, e[1] * v.x + e[5] * v.y + e[9] * v.z,
            e[2] * v.x + e[6] * v.y + e[10] * v.z};
}

Bounds Matrix4x4::MultiplyBounds(const Bounds& bounds) const {
    Matrix4x4 absolute = *this;
    // With absolute elements the extents add up to the reach of the farthest corner. A quarter
    // turn about z takes extents (1, 2, 3) to (2, 1, 3), where signed elements could give a
    // negative extent.
    for (float& element : absolute.m) element = std::abs(element);
    return {MultiplyPoint3x4(bounds.center), absolute.MultiplyVector(bounds.extents)};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
    Matrix4x4 result;
    const float* a = data();
    const float* b = other.data();
    float* out = result.data();
    for (int column = 0; column < 16; column += 4) {
        for (int row = 0; row < 4; ++row) {
            // Each column of the result is `a` applied to the same column of `b`.
            out[column + row] = a[row] * b[column] + a[4 + row] * b[column + 1] + a[8 + row] * b[column + 2] +
                                a[12 + row] * b[column + 3];
        }
    }
    return result;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return GetColumn(0) * v.x + GetColumn(1) * v.y + GetColumn(2) * v.z + GetColumn(3) * v.w;
}

}  // namespace kavrix
