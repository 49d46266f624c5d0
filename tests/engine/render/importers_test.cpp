/*
 * Asset files are written into the app's Resources folder with Put, loaded by path without
 * extension, and judged by their properties or by how they draw. SquareModel describes a small
 * glTF model that reads its buffer and picture from separate files, and SelfContainedModel embeds
 * both as data URIs. The damaged models start from the embedded form, so a failure comes from the
 * one value that was changed. Files have to be in place before the load that needs them, including
 * those that other files refer to.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/hash.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "stage.h"

namespace kavrix::test {
namespace {

using Json = nlohmann::ordered_json;

class RenderImporters : public Stage<ScreenTest> {
protected:
    template <class Content>
    void Put(const std::string& path, const Content& content) {
        WriteFileAtomically(Application::settings().appDirectory / "Resources" / path, content);
    }

    // A square of 40 x 40 to the right of its node, facing +z, as a strip. Its buffer is `SquareBuffer`.
    static Json SquareModel() {
        // Mode 5 is a triangle strip, 5126 stands for floats and 9728 for the nearest filter. Each
        // vertex takes 20 bytes, three floats of position and two of texture coordinates from byte
        // 12, so four vertices fill the 80 bytes. The picture's path is relative to the model's
        // folder.
        return Json::parse(R"({
            "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
            "nodes": [{"name": "Top", "children": [1]}, {"name": "Board", "mesh": 0, "translation": [10, 20, 0]}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "mode": 5, "material": 0}]}],
            "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
                           "extensions": {"KHR_materials_unlit": {}}}],
            "textures": [{"source": 0, "sampler": 0}], "samplers": [{"magFilter": 9728}],
            "images": [{"uri": "../four.png"}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                          {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 4, "type": "VEC2"}],
            "bufferViews": [{"buffer": 0, "byteLength": 80, "byteStride": 20}],
            "buffers": [{"byteLength": 80, "uri": "square.bin"}]})");
    }

    static ByteView SquareBuffer() {
        // Static storage keeps the returned view valid after the call. The lower corners have v =
        // 1, because v runs downwards in glTF.
        static constexpr float kNumbers[] = {0, 0, 0, 0, 1, 40, 0, 0, 1, 1, 0, 40, 0, 0, 0, 40, 40, 0, 1, 0};
        return {reinterpret_cast<const std::uint8_t*>(kNumbers), sizeof kNumbers};
    }

    static Json SelfContainedModel() {
        Json model = SquareModel();
        model["buffers"][0]["uri"] = "data:application/octet-stream;base64," + ToBase64(SquareBuffer());
        model["images"][0]["uri"] = "data:image/png;base64," + ToBase64(FourColors().EncodePng());
        return model;
    }
};

TEST_F(RenderImporters, APictureYieldsItsTextureAndSprites) {
    Put("button.png", Bitmap(16, 8).EncodePng());
    Put("button.png.meta.json", R"({"border": [4, 2, 4, 2], "wrap": "Repeat", "mipmaps": true})");
    Put("sheet.jpg", Bitmap(16, 8).EncodeJpeg());
    Put("sheet.jpg.meta.json",
        R"({"sprites": [{"name": "a", "rect": [0, 0, 8, 8]}, {"name": "b", "rect": [8, 4, 8, 4]}]})");
    Put("portrait.rendertexture.json", R"({"width": 64, "height": 32})");

    const auto button = Resources::Load<Sprite>("button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->texture(), Resources::Load<Texture2D>("button"));
    // The border of 4 and 2 on a 16 x 8 picture is a quarter of each side, which leaves 0.25 to
    // 0.75.
    EXPECT_EQ(button->innerUv(), (Vector4{0.25f, 0.25f, 0.75f, 0.75f}));
    EXPECT_EQ(button->texture()->wrapMode(), TextureWrapMode::Repeat);
    // 16, 8, 4, 2 and 1 wide: five levels.
    EXPECT_EQ(button->texture()->mipmapCount(), 5);

    const auto sheet = AssetsOfType<Sprite>(Resources::LoadAll("sheet"));
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(sheet[1]->name(), "b");
    // Sprite rectangles count from the bottom, so y from 4 to 8 is the upper half.
    EXPECT_EQ(sheet[1]->outerUv(), (Vector4{0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(Resources::Load<RenderTexture>("portrait")->height(), 32);
}

TEST_F(RenderImporters, AStoredObjectDrawsWithAStoredMaterialAndShader) {
    Put("Shaders/Test/Glow.glsl", R"(@shader Test/Glow
        @color _Glow 0 0 0 1
        @float _Strength 1
        uniform vec4 _Worldwide;
        @pass
        @vertex
        void main() { gl_Position = ToClip(WorldPosition()); }
        @fragment
        void main() { fragColor = _Glow * _Strength + _Worldwide; })");
    Put("glow.mat.json", R"({"shader": "Test/Glow", "colors": {"_Glow": "#00FF00"}, "floats": {"_Strength": 0.5}})");
    // The prefab names the material file, the material names the shader by its declared name, and
    // loading the prefab has to bring in both.
    Put("lamp.prefab.json", R"({"name": "Lamp", "components": [
        {"type": "Engine.MeshFilter", "mesh": "engine:Cube"},
        {"type": "Engine.MeshRenderer", "materials": ["glow.mat.json"]}]})");
    Instantiate(*Resources::Load<Prefab>("lamp")).transform().SetLocalScale({50, 50, 50});
    // _Worldwide is not a property of the material, so its value comes from the globals. Green at
    // half strength plus red gives (1, 0.5, 0).
    Shader::globals().SetColor("_Worldwide", Color::red());
    EXPECT_THAT(Shoot().At(9, 9), IsColor({1, 0.5f, 0, 1}));
}

TEST_F(RenderImporters, AModelLooksFromItsFrontAsItWasMade) {
    Put("four.png", FourColors().EncodePng());
    Put("models/square.bin", SquareBuffer());
    Put("models/apart.gltf", SquareModel().dump());
    Put("models/whole.gltf", SelfContainedModel().dump());
    for (const char* path : {"models/apart", "models/whole"}) {
        const auto prefab = Resources::Load<Prefab>(path);
        ASSERT_TRUE(prefab) << path;
        GameObject& model = Instantiate(*prefab);
        // The model faces +z, away from the viewer, and half a turn brings its front into view.
        // That turn also reverses x, so the board appears at 10 to 50 because the importer has
        // mirrored x.
        model.transform().SetEulerAngles({0, 180, 0});
        EXPECT_TRUE(model.transform().Find("Board"));
        const Picture picture = Shoot("model");
        EXPECT_EQ(picture.Count(IsColor(Color::red()), PixelRect{10, 20, 20, 20}), 400) << path;
        EXPECT_EQ(picture.Count(IsColor(Color::white()), PixelRect{30, 40, 20, 20}), 400) << path;
        // The next model lands in the same place, so this one must be gone first.
        DestroyImmediate(model);
    }
}

TEST_F(RenderImporters, DamagedModelsAreRefused) {
    // Five vertices need more than the 80 bytes, an offset of 4 pushes the view past the buffer's
    // end, three texture coordinates do not fit four positions, and node 0 under node 1 closes a
    // circle.
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"/accessors/0/count", 5, "outside its buffer"},
        {"/accessors/1/count", 3, "cannot take 3"},
        {"/bufferViews/0/byteOffset", 4, "outside its buffer"},
        {"/nodes/1/children", {0}, "its own ancestor"},
        {"/nodes/1/mesh", 7, "no mesh 7"},
        {"/textures/0/source", 1, "no image 1"},
        {"/buffers/0/uri", "/etc/passwd", "not a glTF"},
        {"/buffers/0/uri", "../../outside.bin", "outside.bin"},
    };
    for (int i = 0; const auto& [place, value, message] : cases) {
        Json model = SelfContainedModel();
        model[Json::json_pointer(place)] = value;
        Put("bad" + std::to_string(i++) + ".gltf", model.dump());
    }
    // Both loops count through the cases in the same order, so the number in the file name ties
    // each error to its case.
    for (int i = 0; const auto& [place, value, message] : cases) {
        EXPECT_FALSE(Resources::Load<Prefab>("bad" + std::to_string(i++))) << place;
        ExpectError(message);
    }
}

}  // namespace
}  // namespace kavrix::test
