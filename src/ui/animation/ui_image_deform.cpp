/*
 * Bends a mesh by letting a set of transforms pull at the vertices near them. Start copies the
 * mesh and has each Deformer record its rest position; each Update then scales the source vertices
 * to the rectangle, shifts them by OffsetAt and hands the copy to the canvas renderer. The source
 * mesh is only read, so displacements don't add up from frame to frame.
 */
#include "ui/animation/ui_image_deform.h"

#include <numeric>

#include "engine/base/frame_time.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh.h"

namespace kavrix {

void UIImageDeform::Deformer::Init(RectTransform& root) {
    m_root = root;
    // The rest position is in the space of the root, so moving the whole image bends nothing.
    if (transform) m_pos = root.InverseTransformPoint(transform->position()).xy();
}

Vector2 UIImageDeform::Deformer::GetDeformVector(Vector2 pos, float& influence) {
    influence = 0;
    if (!transform || !m_root) return {};
    // This runs for each vertex, but the transform is read only once per frame.
    if (Change(frame, Time::frameCount())) {
        cur = m_root->InverseTransformPoint(transform->position());
        _sizeDelta = transform->rect().width;
    }
    const float distance = Distance(m_pos, pos);
    const double nearness = Mathf::Clamp01(1 - distance / _sizeDelta);
    // With a width of 100, a distance of 50, power 2 and weight 1, the influence is 0.25. At the
    // rest position itself it is 1, whatever the weight.
    influence = distance == 0 ? 1 : static_cast<float>(std::pow(nearness, power)) * WeightValue;
    return (cur.xy() - m_pos) * influence;
}

void UIImageDeform::Deformer::Describe(Type<Deformer>& type) {
    type.Field("transform", &Deformer::transform, Stored)
        .Field("power", &Deformer::power, Stored)
        .Field("WeightValue", &Deformer::WeightValue, Stored);
}

// Sorts the keys upwards and moves the vectors along, so that each pair stays together.
void UIImageDeform::BubbleSort(std::span<float> keys, std::span<Vector2> vectors) {
    for (size_t end = std::min(keys.size(), vectors.size()); end > 1; --end) {
        for (size_t i = 1; i < end; ++i) {
            if (!(keys[i] < keys[i - 1])) continue;
            std::swap(keys[i], keys[i - 1]);
            std::swap(vectors[i], vectors[i - 1]);
        }
    }
}

void UIImageDeform::Start() {
    m_ren = GetComponent<CanvasRenderer>();
    m_trans = GetComponent<RectTransform>();
    if (!mesh || !m_ren || !m_trans) return;
    m_mesh = mesh->Copy();
    for (Deformer& deformer : deformers) deformer.Init(*m_trans);
}

void UIImageDeform::Update() {
    if (!mesh || !m_mesh || !m_ren || !m_trans) return;
    var_influs.resize(deformers.size());
    var_deformVectors.resize(deformers.size());
    // The 1 leaves the depth of the vertices unscaled.
    const Vector3 size = ToVector3(m_trans->rect().size(), 1);
    inVerts.clear();
    for (const Vector3& source : mesh->vertices()) {
        const Vector3 vertex = Vector3::Scale(source, size);
        inVerts.push_back(vertex + ToVector3(OffsetAt(vertex.xy())));
    }
    m_mesh->SetVertices(inVerts);
    m_ren->SetMesh(*m_mesh);
}

// The mean of the displacements, weighted by influence and summed from the weakest, which rounds least.
Vector2 UIImageDeform::OffsetAt(Vector2 point) {
    for (size_t i = 0; i < deformers.size(); ++i)
        var_deformVectors[i] = deformers[i].GetDeformVector(point, var_influs[i]);
    BubbleSort(var_influs, var_deformVectors);
    const float total = std::accumulate(var_influs.begin(), var_influs.end(), 0.f);
    Vector2 offset;
    // The vectors already contain their influence. Two deformers of influence 0.5, one moved by 10
    // and the other at rest, give 5 * 0.5 + 0 = 2.5.
    for (size_t i = 0; i < deformers.size(); ++i) offset += var_deformVectors[i] * (var_influs[i] / total);
    // Where no deformer reaches, the total is 0 and the division gives NaN, which here becomes no
    // shift.
    return {std::isnan(offset.x) ? 0 : offset.x, std::isnan(offset.y) ? 0 : offset.y};
}

void UIImageDeform::Describe(Type<UIImageDeform>& type) {
    type.Extends<Behaviour>()
        .Field("mesh", &UIImageDeform::mesh, Stored)
        .Field("deformers", &UIImageDeform::deformers, Stored);
}

}  // namespace kavrix
