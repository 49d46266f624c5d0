/*
 * Builds a ribbon out of sections, each a row of tangentAmount vertices across the trail, kept
 * from oldest to newest. Lifetimes are held per section, while positions, texture coordinates and
 * colours are held per vertex, so the lists must grow and shrink together. ColorUvChange ages and
 * colours the sections, DropExpired cuts dead ones off the front, and Upload fits the triangles to
 * what is left.
 */
#include "presentation/effects/trail_section.h"

#include <algorithm>

#include "engine/render/mesh.h"

namespace kavrix {
namespace {

constexpr int kMostInnerVertices = 64;
constexpr int kMostSections = 10'000;

template <class T>
void DropFirst(std::vector<T>& list, std::ptrdiff_t count) {
    list.erase(list.begin(), list.begin() + count);
}

}  // namespace

// The two added are the edges, so there is always at least one quad across and no division by zero
// in the spacing.
TrailSection::TrailSection(int tangent) : tangentAmount(std::clamp(tangent, 0, kMostInnerVertices) + 2) {}

// The triangle indices are kept, as they depend on the pair's number and hold for a new trail too.
void TrailSection::InitialTrail() {
    trailTime.clear();
    trailPointPosition.clear();
    trailUV.clear();
    trailColor.clear();
}

void TrailSection::EstablishTrailData(Vector3 start, Vector3 end, float width, float lifetime) {
    // A full trail ignores new sections until old ones have been dropped.
    if (amount() >= kMostSections) return;
    const Vector3 tip = start + (end - start).normalized() * width;
    for (int i = 0; i < tangentAmount; ++i) {
        // One inner vertex makes three in all, at 0, 0.5 and 1.
        const float across = static_cast<float>(i) / static_cast<float>(tangentAmount - 1);
        trailPointPosition.push_back(Vector3::Lerp(start, tip, across));
        trailUV.push_back({1, across});
        trailColor.push_back(Color::white());
    }
    trailTime.push_back(lifetime);
}

bool TrailSection::fadedOut() const {
    if (trailColor.empty()) return false;
    // A section has one colour throughout, so its last vertex stands for the whole newest section.
    const Color& newest = trailColor.back();
    return (newest.r <= 0 && newest.g <= 0 && newest.b <= 0) || newest.a <= 0;
}

void TrailSection::DropExpired() {
    // Stops at the first living section, so an expired one behind it stays until that one goes. If
    // none lives, everything is dropped.
    const auto expired = std::ranges::find_if(trailTime, [](float life) { return life > 0; }) - trailTime.begin();
    DropFirst(trailTime, expired);
    DropFirst(trailPointPosition, expired * tangentAmount);
    DropFirst(trailUV, expired * tangentAmount);
    DropFirst(trailColor, expired * tangentAmount);
}

void TrailSection::ColorUvChange(const TrailFade& fade, float seconds) {
    const int newest = amount() - 1;
    for (int section = 0; section <= newest; ++section) {
        float& life = trailTime[section];
        // Zero until the delay has passed, then the age beyond it as a share of the lifetime. With
        // lifetime 2, delay 0.5 and life 1 left, it is 1 - 1.5 / 2 = 0.25.
        const float decay = fade.delay <= fade.lifetime - life ? 1 - (life + fade.delay) / fade.lifetime : 0;
        const Color color =
            fade.color - Color{fade.colorDecay, fade.colorDecay, fade.colorDecay, fade.alphaDecay} * decay;
        for (int vertex = section * tangentAmount; vertex < (section + 1) * tangentAmount; ++vertex) {
            // Five sections get 1, 0.75, 0.5, 0.25 and 0 from oldest to newest.
            trailUV[vertex].x = static_cast<float>(newest - section) / static_cast<float>(newest);
            trailColor[vertex] = color;
        }
        // Taken off after colouring, so a new section is first coloured with its full life.
        life -= seconds;
    }
}

// The indices of a pair depend on its number alone, so only the difference in the number of pairs is worked on.
void TrailSection::TrianglesSequenceGenerate() {
    const int perPair = 6 * (tangentAmount - 1);
    const int known = static_cast<int>(trianglesSequence.size()) / perPair;
    const int wanted = amount() - 1;
    // The highest pairs stand first in the list, so surplus ones are cut from the front: with 5
    // known and 3 wanted, pairs 4 and 3 go.
    if (wanted <= known) return DropFirst(trianglesSequence, (known - wanted) * perPair);

    // Makes room in one step; the loops below then overwrite every one of these zeros.
    auto out = trianglesSequence.insert(trianglesSequence.begin(), (wanted - known) * perPair, 0);
    for (int pair = wanted - 1; pair >= known; --pair) {
        for (int quad = tangentAmount - 2; quad >= 0; --quad) {
            const int older = pair * tangentAmount + quad;
            const int newer = older + tangentAmount;
            // With three vertices across, pair 1 and quad 0 give older 3 and newer 6, hence the
            // triangles 7, 4, 6 and 6, 4, 3.
            for (const int index : {newer + 1, older + 1, newer, newer, older + 1, older}) *out++ = index;
        }
    }
}

void TrailSection::Upload(Mesh& mesh) {
    TrianglesSequenceGenerate();
    // Vertices go in before the triangles, whose indices refer to them.
    mesh.SetVertices(trailPointPosition);
    mesh.SetColors(trailColor);
    mesh.SetUv(trailUV);
    mesh.SetTriangles(trianglesSequence);
}

}  // namespace kavrix
