// The steps by which one camera makes its picture, and the lists that it keeps from frame to frame. Owned by it.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace kavrix {

class CameraRenderer {
public:
    explicit CameraRenderer(Camera& camera) : _camera(camera) {}

    // Leaves the render target and the matrices as they were.
    void Render(std::shared_ptr<Shader> replacement);
    static Camera* current();

private:
    template <class Interface, class Visit>
    void ForEachEnabled(Visit visit);
    void DrawScene(const std::shared_ptr<Shader>& replacement);
    void Aim() const;
    void DrawSky() const;
    void DrawThroughImagePasses(const PixelRect& viewport, const std::shared_ptr<Shader>& replacement);

    Camera& _camera;
    DrawList _list;
    bool _rendering = false;
};

}  // namespace kavrix
