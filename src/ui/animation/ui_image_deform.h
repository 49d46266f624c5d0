// Draws a mesh of its own on a UI element, and bends it every frame after handle objects: each pulls the vertices near
// its rest position along with its own movement.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class CanvasRenderer;
class Mesh;
class RectTransform;

class UIImageDeform : public Behaviour {
public:
    class Deformer {
    public:
        Handle<RectTransform> transform;  // its width is the radius of influence
        float power = 1;
        float WeightValue = 1;

        // Takes the handle's present place in `root` as its rest position.
        void Init(RectTransform& root);
        // A deformer without a handle has no influence.
        Vector2 GetDeformVector(Vector2 pos, float& influence);
        static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }

        static void Describe(Type<Deformer>& type);

    private:
        Vector2 m_pos;
        Handle<RectTransform> m_root;
        int frame = -1;  // of the two samples below
        Vector3 cur;
        float _sizeDelta = 0;
    };

    std::shared_ptr<Mesh> mesh;  // in units of the element's size
    std::vector<Deformer> deformers;

    // Sorts the keys ascending, and the vectors along with them. Equal keys keep their order.
    static void BubbleSort(std::span<float> keys, std::span<Vector2> vectors);

    static void Describe(Type<UIImageDeform>& type);

protected:
    void Start() override;

private:
    void Update() override;
    Vector2 OffsetAt(Vector2 point);

    Handle<CanvasRenderer> m_ren;
    Handle<RectTransform> m_trans;
    std::shared_ptr<Mesh> m_mesh;
    std::vector<Vector3> inVerts;
    std::vector<float> var_influs;
    std::vector<Vector2> var_deformVectors;
};

}  // namespace kavrix
