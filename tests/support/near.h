// A matcher for points in space.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/math.h"

namespace kavrix::test {

// Checks each coordinate by itself, so the tolerance spans a box, not a sphere: by default a point
// may be off by 0.001 in x, y and z at once.
inline testing::Matcher<Vector3> IsAt(Vector3 expected, float tolerance = 1e-3f) {
    const auto near = [tolerance](float value) { return testing::FloatNear(value, tolerance); };
    return testing::AllOf(testing::Field("x", &Vector3::x, near(expected.x)),
                          testing::Field("y", &Vector3::y, near(expected.y)),
                          testing::Field("z", &Vector3::z, near(expected.z)));
}

}  // namespace kavrix::test
