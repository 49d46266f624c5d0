// The geometry of a weapon trail, which owns it: cross-sections of the ribbon, the oldest first, each with its
// remaining life. The lists keep their memory from frame to frame.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace kavrix {

class Mesh;

// How a section loses colour and alpha with its age.
struct TrailFade {
    Color color;
    float colorDecay;
    float alphaDecay;
    float delay;
    float lifetime;
};

class TrailSection {
public:
    // `tangent` is the number of a section's inner vertices.
    explicit TrailSection(int tangent = 0);

    int amount() const { return static_cast<int>(trailTime.size()); }
    void InitialTrail();
    // Adds a section that runs from `start` for `width` towards `end`.
    void EstablishTrailData(Vector3 start, Vector3 end, float width, float lifetime);

    // Whether the newest section has faded to black or to nothing.
    bool fadedOut() const;
    void DropExpired();
    // Colours and maps each section by its age and place, then ages it.
    void ColorUvChange(const TrailFade& fade, float seconds);
    void Upload(Mesh& mesh);

private:
    void TrianglesSequenceGenerate();

    int tangentAmount;  // vertices in a section
    std::vector<float> trailTime;
    std::vector<Vector3> trailPointPosition;
    std::vector<Vector2> trailUV;
    std::vector<Color> trailColor;
    std::vector<int> trianglesSequence;  // the newest pair of sections first
};

}  // namespace kavrix
