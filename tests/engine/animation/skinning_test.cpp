/*
 * Loads a small glTF arm, poses it with bones or baked frames, and checks it as baked vertices and
 * as pixels of a rendered picture. Skinning::Place puts the arm at (100, 50), so a point at x = 70
 * on its axis shows at pixel (170, 50). After 1.1 s the forearm points up and stays so, because
 * Place makes the clip hold its end. Green at (170, 50) therefore means a straight arm, and green
 * at (140, 80) a bent one.
 */
#include <nlohmann/json.hpp>

#include "../render/stage.h"
#include "engine/animation/animation.h"
#include "engine/animation/lod_group.h"
#include "engine/animation/mesh_animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh.h"
#include "engine/scene/prefab.h"
#include "sample_art/gltf_writer.h"
#include "support/near.h"
#include "support/served_content.h"

namespace kavrix::test {
namespace {

using art::GltfWriter;
using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::Not;

// An arm of two boxes along x, 40 long each. "bend" turns the forearm up in one second.
GltfWriter Arm() {
    GltfWriter arm;
    // The two turns about x cancel, so the arm rests straight although each bone has a rotation of
    // its own.
    const int upper = arm.AddBone("upper", GltfWriter::kRoot, {}, {30, 0, 0});
    const int fore = arm.AddBone("fore", upper, {40, 0, 0}, {-30, 0, 0});
    arm.AddBox({20, 0, 0}, {40, 10, 10}, Color::red(), upper);
    arm.AddBox({60, 0, 0}, {40, 10, 10}, Color::green(), fore);
    // Half its weight goes to each bone. The triangle repeats this one vertex, so it covers no
    // pixel and is checked as the last of the baked vertices.
    const GltfWriter::Vertex between{{50, 0, 0}, Vector3::up(), {}, upper, fore, 0.5f};
    arm.AddTriangles({between}, {0, 0, 0});
    arm.AddClip("bend", 1, {{fore, GltfWriter::Channel::Rotation, {{-30, 0, 0}, {-30, 0, 90}}}});
    return arm;
}

class Skinning : public Stage<ScreenTest> {
protected:
    GameObject& Place(const std::string& gltf = Arm().Gltf()) {
        AddResources(
            {{"arm.gltf", gltf}, {"arm.gltf.meta.json", R"({"clips": {"bend": {"wrapMode": "ClampForever"}}})"}});
        GameObject& model = Instantiate(*Resources::Load<Prefab>("arm"));
        model.transform().SetPosition({100, 50, 0});
        // White paint leaves the red and green of the boxes as they are.
        model.GetComponentInChildren<Renderer>()->SetSharedMaterial(Paint(Color::white()));
        return model;
    }
    static std::vector<Vector3> Posed(const GameObject& model) {
        Mesh baked;
        model.GetComponentInChildren<SkinnedMeshRenderer>()->BakeMesh(baked);
        return baked.vertices();
    }
};

TEST_F(Skinning, VerticesFollowTheBonesOfAModelOnScreenAndWhenBaked) {
    GameObject& model = Place();
    EXPECT_THAT(Posed(model), Contains(IsAt({80, 5, 5})));
    EXPECT_THAT(Shoot().At(170, 50), IsColor(Color::green()));
    RunSeconds(1.1f);
    // The corner (80, 5, 5) is (40, 5, 5) from the elbow at x = 40; a quarter turn makes that (-5,
    // 40, 5).
    EXPECT_THAT(Posed(model), Contains(IsAt({35, 40, 5})));
    // The upper arm keeps this vertex at (50, 0, 0) and the forearm takes it to (40, 10, 0); the
    // mean is (45, 5, 0).
    EXPECT_THAT(Posed(model).back(), IsAt({45, 5, 0}));
    const Picture picture = Shoot("bent-arm");
    EXPECT_THAT(picture.At(170, 50), IsColor(Color::black()));
    EXPECT_THAT(picture.At(140, 80), IsColor(Color::green()));
    EXPECT_THAT(picture.At(110, 50), IsColor(Color::red()));
}

// The mesh gets a node of its own, listed before the bone and sharing its name, slash included,
// though paths such as upper/fore use the slash as separator. The node's offset and scale must not
// reach the skinned vertices, and the weights channel must not stop the load.
TEST_F(Skinning, AnExportersLayoutWithOddNamesAndAMovedMeshNodeGivesTheSamePose) {
    Json gltf = Json::parse(Arm().Gltf());
    Json& nodes = gltf["nodes"];
    nodes[0].erase("mesh");
    nodes[0].erase("skin");
    nodes[0]["children"] = {3, 1};
    nodes[1]["name"] = "rig/a";
    nodes.push_back({{"name", "rig/a"}, {"mesh", 0}, {"skin", 0}, {"translation", {9, 9, 9}}, {"scale", {3, 3, 3}}});
    gltf["animations"][0]["channels"].push_back({{"sampler", 0}, {"target", {{"node", 3}, {"path", "weights"}}}});
    Place(gltf.dump());
    RunSeconds(1.1f);
    EXPECT_THAT(Shoot().At(140, 80), IsColor(Color::green()));
}

TEST_F(Skinning, DamagedSkinsAndClipsAreRefused) {
    // Each entry changes one index in an otherwise sound file. The load must give null and log an
    // error, not hand out half a model.
    const std::pair<const char*, Json> faults[] = {{"/skins/0/joints/1", 99},
                                                   {"/nodes/0/skin", 4},
                                                   {"/animations/0/channels/0/sampler", 2},
                                                   {"/animations/0/samplers/0/output", 0}};
    int number = 0;
    for (const auto& [place, value] : faults) {
        Json gltf = Json::parse(Arm().Gltf());
        gltf[Json::json_pointer(place)] = value;
        AddResources({{"bad" + std::to_string(++number) + ".gltf", gltf.dump()}});
        EXPECT_EQ(Resources::Load<Prefab>("bad" + std::to_string(number)), nullptr) << place;
        ExpectError("Couldn't load");
    }
}

TEST_F(Skinning, MissingAndSurplusBonesAndMaterialsAreTolerated) {
    auto& skin = *Place().GetComponent<SkinnedMeshRenderer>();
    RunSeconds(1.1f);
    std::vector<Handle<Transform>> bones = skin.bones();
    // The mesh uses two bones; the other entries only repeat the first.
    bones.resize(3000, bones.front());
    skin.SetBones(bones);
    skin.SetSharedMaterials({nullptr, Paint(Color::white()), nullptr});
    EXPECT_THAT(Shoot().At(140, 80), IsColor(Color::green()));

    // Without its bone, and later without any, the forearm is drawn straight again.
    DestroyImmediate(bones[1]->gameObject());
    EXPECT_THAT(Shoot().At(170, 50), IsColor(Color::green()));
    skin.SetBones({});
    EXPECT_THAT(Shoot().At(170, 50), IsColor(Color::green()));
}

TEST_F(Skinning, PartsOfOneBoneShareItsPoseUntilOneIsGivenAnother) {
    GameObject& model = Place();
    auto& skin = *model.GetComponent<SkinnedMeshRenderer>();
    const auto twice = std::make_shared<Mesh>();
    // The parts stay separate, each with bind poses of its own, so the joined mesh needs four
    // bones: slots 2 and 3 repeat 0 and 1.
    twice->CombineMeshes({{skin.sharedMesh(), 0}, {skin.sharedMesh(), 0}}, false, false);
    skin.SetSharedMesh(twice);
    std::vector<Handle<Transform>> bones = skin.bones();
    bones.push_back(bones[0]);
    bones.push_back(bones[1]);
    skin.SetBones(bones);
    RunSeconds(1.1f);
    const auto half = [](const std::vector<Vector3>& posed, int which) {
        const auto middle = posed.begin() + std::ssize(posed) / 2;
        return which == 0 ? std::vector(posed.begin(), middle) : std::vector(middle, posed.end());
    };
    EXPECT_THAT(half(Posed(model), 0), Contains(IsAt({35, 40, 5})));
    EXPECT_EQ(half(Posed(model), 0), half(Posed(model), 1));

    // The copy's forearm now hangs from the upper arm as it hung from its own bone when bound.
    bones[3] = bones[0];
    skin.SetBones(bones);
    EXPECT_THAT(half(Posed(model), 0), Contains(IsAt({35, 40, 5})));
    // Seen from its own bone at rest, the corner (80, 5, 5) is (40, 5, 5); the upper arm, at the
    // origin, adds just its turn of 30. Slots 0 and 3 now name one bone but differ in bind pose,
    // so they cannot share a result.
    EXPECT_THAT(half(Posed(model), 1), Contains(IsAt(Quaternion::Euler(30, 0, 0) * Vector3{40, 5, 5})));
    EXPECT_THAT(half(Posed(model), 1), Not(Contains(IsAt({35, 40, 5}))));
}

TEST_F(Skinning, AnUnseenModelIsNeitherPosedNorDrawnYetIsRightInTheFrameItReturns) {
    GameObject& model = Place();
    model.transform().SetPosition({0, -1000, 0});
    model.GetComponent<Animation>()->GetState("bend")->SetSpeed(0.5f);
    const Transform& fore = *model.transform().Find("upper/fore");
    RenderDevice::Current().ResetStats();
    int poses = 0;
    for (int i = 0; i < 60; ++i) {
        const Quaternion before = fore.localRotation();
        RunFrames();
        poses += fore.localRotation() != before;
    }
    // One change is tolerated, but the clip must not go on moving bones out of sight.
    EXPECT_LE(poses, 1);
    EXPECT_EQ(RenderDevice::Current().stats().drawCalls, 0);

    model.GetComponent<Animation>()->GetState("bend")->SetTime(1);
    // Time and place change with no frame between, so this very picture has to pose the arm before
    // drawing it.
    model.transform().SetPosition({100, 50, 0});
    EXPECT_THAT(Shoot().At(140, 80), IsColor(Color::green()));
}

TEST_F(Skinning, ALodGroupShowsOneLevelByHeightOnScreen) {
    auto& fine = AddQuad({0, 0, 100, 180}, 0, Paint(Color::red()));
    auto& coarse = AddQuad({200, 0, 100, 180}, 0, Paint(Color::blue()));
    auto& group = GameObject::Create().AddComponent<LODGroup>();
    group.SetLODs({{0.5f, {fine}}, {0.05f, {coarse}}});
    const auto shown = [&](float size) {
        // The quads keep their size; the group's own size alone changes the level.
        group.size = size;
        RunFrames();
        return std::pair(fine.isVisible(), coarse.isVisible());
    };
    EXPECT_EQ(shown(170), std::pair(true, false));
    EXPECT_EQ(shown(20), std::pair(false, true));
    EXPECT_EQ(shown(1), std::pair(false, false));
    // A renderer dropped from the group is shown again, and disabling the group shows both.
    group.SetLODs({{0.5f, {fine}}});
    EXPECT_EQ(shown(1), std::pair(false, true));
    group.SetEnabled(false);
    EXPECT_EQ(shown(1), std::pair(true, true));
    group.SetEnabled(true);
    EXPECT_EQ(shown(1), std::pair(false, true));
}

TEST_F(Skinning, AVertexAnimationIsBakedFromAClipAndPlayedWithoutBones) {
    AddResources({{"arm.gltf", Arm().Gltf()},
                  {"bend.asset.json", R"({"type": "Engine.MeshAnimation", "model": "arm.gltf", "clip": "arm.gltf#bend",
                                          "frameRate": 4, "wrapMode": "Once"})"},
                  {"crowd.prefab.json", R"({"transform": {"localPosition": [100, 50, 0]}, "components": [
                      {"type": "Engine.MeshAnimator", "animations": ["bend.asset.json"]},
                      {"type": "Engine.MeshRenderer"}]})"}});
    GameObject& figure = Instantiate(*Resources::Load<Prefab>("crowd"));
    figure.GetComponent<Renderer>()->SetSharedMaterial(Paint(Color::white()));
    auto& animator = *figure.GetComponent<MeshAnimator>();
    EXPECT_THAT(Shoot().At(170, 50), IsColor(Color::green()));
    // Four frames a second put 0.55 s at frame 2, clear of the change at 0.75 s.
    RunSeconds(0.55f);
    EXPECT_EQ(animator.currentFrame(), 2);
    RunSeconds(1);
    EXPECT_FALSE(animator.isPlaying());
    // Once stops at the end and leaves the arm bent.
    EXPECT_THAT(Shoot().At(140, 80), IsColor(Color::green()));
    EXPECT_FALSE(animator.Play("fly"));
    EXPECT_TRUE(animator.Play("bend"));
    EXPECT_EQ(animator.currentFrame(), 0);
}

}  // namespace
}  // namespace kavrix::test
