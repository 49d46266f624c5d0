// A screen of 480 x 480 pixels whose camera looks straight down on the first 24 x 24 tiles, two pixels to a unit.
#pragma once

#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "support/game/game_test.h"
#include "support/screen_test.h"

namespace kavrix::test {

class MapView : public WithScreen<GameTest> {
protected:
    static constexpr Color kBackground{0.15f, 0.2f, 0.25f, 1};
    static constexpr int kGroundLayer = 8;

    MapView() : WithScreen(480, 480) {
        LayerMask::Define(kGroundLayer, "LandScape");
        camera.transform().SetLocalPose({120, 500, 120}, Quaternion::Euler(90, 0, 0), Vector3::one());
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(120);
        camera.SetBackgroundColor(kBackground);
    }

    static Color32 Tile(const Picture& picture, int x, int y) { return picture.At(x * 20 + 10, y * 20 + 10); }

    // An unseen floor over an area of x and z.
    static void AddFloor(Rect area, float height, int layer) {
        auto& floor = GameObject::Create("Floor").AddComponent<BoxCollider>();
        floor.gameObject().SetLayer(layer);
        floor.center = {area.center().x, height - 1, area.center().y};
        floor.size = {area.width, 2, area.height};
    }

    // For the eye only.
    void ShootAtASlant(std::string_view name) {
        camera.SetOrthographic(false);
        camera.transform().SetPosition({20, 190, -70});
        camera.transform().LookAt({100, 0, 90});
        Shoot(name);
    }

    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
};

}  // namespace kavrix::test
