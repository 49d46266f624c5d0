// A screen of 320 x 180 pixels with a camera that shows one world unit as one pixel, and flat things to put before it.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "support/screen_test.h"

namespace kavrix::test {

// Red and green in the bottom row, blue and white above them.
inline Bitmap FourColors() {
    Bitmap bitmap(2, 2, {255, 255, 255, 255});
    bitmap.Set(0, 0, {255, 0, 0, 255});
    bitmap.Set(1, 0, {0, 255, 0, 255});
    bitmap.Set(0, 1, {0, 0, 255, 255});
    return bitmap;
}

template <class Base>
class Stage : public Base {
protected:
    static Camera& AddCamera() {
        auto& added = GameObject::Create("Camera").AddComponent<Camera>();
        added.transform().SetPosition({160, 90, -100});
        added.SetOrthographic(true);
        added.SetOrthographicSize(90);
        added.SetBackgroundColor(Color::black());
        return added;
    }

    static std::shared_ptr<Material> Paint(Color color, std::string_view shader = Shader::kUnlit) {
        auto material = Material::Create(shader);
        material->SetColor(color);
        return material;
    }

    static MeshRenderer& AddShape(PrimitiveType shape, Vector3 center, Vector3 size,
                                  std::shared_ptr<Material> material) {
        GameObject& object = GameObject::Create("Shape");
        object.transform().SetLocalPose(center, {}, size);
        object.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh(shape));
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    static MeshRenderer& AddQuad(Rect rect, float z, std::shared_ptr<Material> material) {
        return AddShape(PrimitiveType::Quad, ToVector3(rect.center(), z), ToVector3(rect.size(), 1),
                        std::move(material));
    }

    Camera& camera = AddCamera();
};

}  // namespace kavrix::test
