/*
 * Scenes of quads, shapes and cameras are rendered and judged by exact pixel colours and counts,
 * with y growing upwards. The small types above the tests hook drawing into the frame:
 * MaterialPass as an image pass on a camera, AfterRender once a camera has rendered, and Overlay
 * on top, for as long as it exists. Fill draws a flat rectangle from inside such a hook. Most
 * sizes are chosen so that edges fall between pixels, which is why whole areas can be compared
 * exactly. A test often changes one setting after a shot and shoots again, so its later steps
 * build on the earlier ones.
 */
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/render/built_in_shaders.h"
#include "engine/render/lighting.h"
#include "engine/render/render_loop.h"
#include "engine/render/render_texture.h"
#include "engine/render/shape_batch.h"
#include "stage.h"

namespace kavrix::test {
namespace {

using Drawing = Stage<ScreenTest>;

// Depth test and culling are off, so the pass covers its target whatever was drawn before. The
// RED_ONLY keyword picks a second variant, whose result depends on what an earlier pass left.
constexpr const char* kInvert = R"(@shader Test/Invert
@texture _MainTex
varying vec2 vUv;
@pass
@ztest Always
@cull Off
@vertex
void main() { vUv = aUv; gl_Position = ToClip(WorldPosition()); }
@fragment
void main() {
#ifdef RED_ONLY
    fragColor = vec4(texture(_MainTex, vUv).r, 0.0, 0.0, 1.0);
#else
    fragColor = vec4(1.0 - texture(_MainTex, vUv).rgb, 1.0);
#endif
})";

struct MaterialPass : Behaviour, ImagePass {
    void OnRenderImage(const std::shared_ptr<RenderTexture>& from, const std::shared_ptr<RenderTexture>& to) override {
        Graphics::Blit(from.get(), to, &material);
    }
    // Each component builds its own material, so a keyword enabled on one pass does not reach
    // another.
    Material material{std::make_shared<Shader>(kInvert)};
};

struct AfterRender : Behaviour, CameraListener {
    void OnPostRender() override { draw(); }
    // This has to be set before the camera renders, since calling an empty function throws.
    std::function<void()> draw;
};

// The callbacks capture locals by reference, so an Overlay is declared after what it uses and is
// destroyed before it.
struct Overlay : RenderSource {
    explicit Overlay(std::function<void()> draw) : draw(std::move(draw)) {}
    void DrawOverlay() override { draw(); }
    std::function<void()> draw;
};

void Fill(Rect rect, const Material& material, const DrawOptions& options = {}) {
    const auto corner = [&](float x, float y) {
        // Both sets of texture coordinates run from 0 to 1 across the rectangle, so a second
        // texture is stretched over it like the first.
        return FlatVertex{
            .position = {rect.x + x * rect.width, rect.y + y * rect.height}, .uv0 = {x, y}, .uv1 = {x, y}};
    };
    DynamicGeometry quad;
    quad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    Graphics::Draw(quad, quad.all(), material, options);
}

TEST_F(Drawing, TexturesStandUprightAndChangeWhenApplied) {
    const auto texture = std::make_shared<Texture2D>(FourColors());
    // Without smoothing the four colours meet in sharp edges, so one colour fills exactly a
    // quarter of the 100 x 100 quad.
    texture->SetFilterMode(FilterMode::Point);
    const auto material = Paint(Color::white());
    material->SetMainTexture(texture);
    AddQuad({0, 0, 100, 100}, 0, material);

    const Picture picture = Shoot("texture");
    EXPECT_EQ(picture.Count(IsColor(Color::red())), 50 * 50);
    EXPECT_THAT(picture.At(25, 25), IsColor(Color::red()));
    EXPECT_THAT(picture.At(75, 25), IsColor(Color::green()));
    EXPECT_THAT(picture.At(25, 75), IsColor(Color::blue()));

    texture->SetPixel(0, 0, Color::cyan());
    texture->Apply();
    EXPECT_THAT(Shoot().At(25, 25), IsColor(Color::cyan()));
    // Half a texture to the right, the sample that hit the left column lands in the right one,
    // which is green.
    material->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_THAT(Shoot().At(25, 25), IsColor(Color::green()));
    // The material still refers to the destroyed texture and is drawn as if it had none, in plain
    // white.
    DestroyImmediate(texture);
    EXPECT_THAT(Shoot().At(25, 25), IsColor(Color::white()));
}

TEST_F(Drawing, TransparentThingsGoBySortingOrderThenQueueThenDistance) {
    auto& near = AddQuad({0, 0, 50, 50}, 1, Paint(Color::red(), Shader::kParticlesAlpha));
    auto& far = AddQuad({0, 0, 50, 50}, 2, Paint(Color::green(), Shader::kParticlesAlpha));
    EXPECT_THAT(Shoot().At(9, 9), IsColor(Color::red()));
    // A higher queue is drawn later, so the farther quad now covers the nearer one; the sorting
    // order set next outweighs the queue.
    far.sharedMaterial()->SetRenderQueue(3001);
    EXPECT_THAT(Shoot().At(9, 9), IsColor(Color::green()));
    near.SetSortingOrder(1);
    EXPECT_THAT(Shoot().At(9, 9), IsColor(Color::red()));

    AddQuad({0, 0, 50, 50}, 0, Paint(Color::blue()));
    EXPECT_THAT(Shoot().At(9, 9), IsColor(Color::blue())) << "an opaque thing hides what is behind it";
    // Additive paint at half alpha adds (0.5, 0, 0) to the blue below it.
    AddQuad({0, 0, 50, 50}, -1, Paint({1, 0, 0, 0.5f}, Shader::kParticlesAdditive));
    EXPECT_THAT(Shoot().At(9, 9), IsColor({0.5f, 0, 1, 1}));
}

TEST_F(Drawing, BackFacesAreCulledButMirroredThingsAreNot) {
    Transform& quad = AddQuad({0, 0, 50, 50}, 0, Paint(Color::red())).transform();
    // A negative width reverses the winding but not the side that faces the camera, so the quad
    // must stay visible; half a turn about y then does show its back.
    quad.SetLocalScale({-50, 50, 1});
    EXPECT_THAT(Shoot().At(9, 9), IsColor(Color::red()));
    quad.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Shoot().At(9, 9), IsColor(Color::black()));
}

TEST_F(Drawing, CamerasStackByDepthWithinTheirViewports) {
    AddQuad({0, 0, 320, 180}, 0, Paint(Color::red())).gameObject().SetLayer(3);
    Camera& inset = AddCamera();
    inset.SetRect({0.5f, 0.5f, 0.5f, 0.5f});
    // The inset sees everything but layer 3, where the red quad is, so its quarter of the screen
    // shows its own background.
    inset.SetCullingMask(~(1 << 3));
    inset.SetBackgroundColor(Color::blue());
    EXPECT_EQ(Shoot().Count(IsColor(Color::blue()), PixelRect{160, 90, 160, 90}), 160 * 90);
    EXPECT_EQ(Shoot().Count(IsColor(Color::red())), 160 * 90 * 3);
    // Clearing depth alone keeps the colours that the first camera left in this corner.
    inset.SetClearFlags(CameraClearFlags::Depth);
    EXPECT_THAT(Shoot().At(300, 170), IsColor(Color::red()));
    inset.SetClearFlags(CameraClearFlags::SolidColor);
    // With the lower depth the inset renders first, and the main camera paints over it.
    inset.SetDepth(-1);
    EXPECT_THAT(Shoot().At(300, 170), IsColor(Color::red()));
}

TEST_F(Drawing, TheUiShaderMasksGreysAndTakesAlphaFromASecondTexture) {
    const auto mask = Material::Create(Shader::kUi);
    mask->SetInt("_Stencil", 1);
    mask->SetInt("_StencilOp", static_cast<int>(StencilOp::Replace));
    // With no colour channel written, the mask leaves nothing but the value 1 in the stencil,
    // which the green fill then requires.
    mask->SetInt("_ColorMask", 0);
    const auto masked = Paint(Color::green(), Shader::kUi);
    masked->SetInt("_Stencil", 1);
    masked->SetInt("_StencilComp", static_cast<int>(CompareFunction::Equal));
    const auto grey = Paint(Color::red(), Shader::kUi);
    // Full effect turns red into its brightness, 0.3 in each channel.
    grey->SetFloat("_EffectAmount", 1);
    const auto faded = Material::Create(Shader::kUi);
    // The alpha of 128 reaches the shader through the second texture and halves the blue over
    // black.
    const Bitmap half(1, 1, {255, 255, 255, 128});
    faded->SetTexture("_AlphaTex", std::make_shared<Texture2D>(half, TextureFormat::Alpha8));

    const Overlay overlay([&] {
        // The mask must come before the fill that tests against it, and the scissor last, since it
        // limits the draws after it.
        Fill({10, 10, 20, 30}, *mask);
        Fill({0, 0, 100, 100}, *masked);
        Fill({100, 0, 50, 50}, *grey);
        Fill({150, 0, 50, 50}, *faded, {.tint = Color::blue()});
        Graphics::SetScissor(PixelRect{200, 100, 7, 3});
        Fill({0, 0, 320, 180}, *Paint(Color::cyan(), Shader::kUi));
    });
    const Picture picture = Shoot("ui-shader");
    EXPECT_EQ(picture.Count(IsColor(Color::green())), 20 * 30);
    EXPECT_THAT(picture.At(120, 20), IsColor({0.3f, 0.3f, 0.3f, 1}));
    EXPECT_THAT(picture.At(170, 20), IsColor({0, 0, 0.5f, 1}));
    EXPECT_EQ(picture.Count(IsColor(Color::cyan())), 7 * 3);
}

TEST_F(Drawing, ImagePassesRunInOrderOverWhatEarlierCamerasLeft) {
    AddQuad({0, 0, 50, 50}, 0, Paint(Color::green()));
    Camera& over = AddCamera();
    over.SetCullingMask(0);
    // Nothing is cleared and nothing is drawn by this camera, so its passes work on the first
    // camera's picture, within the left half.
    over.SetClearFlags(CameraClearFlags::Nothing);
    over.SetRect({0, 0, 0.5f, 1});
    auto& invert = over.gameObject().AddComponent<MaterialPass>();
    const Picture inverted = Shoot("image-pass");
    EXPECT_THAT(inverted.At(9, 9), IsColor(Color::magenta()));
    EXPECT_THAT(inverted.At(9, 170), IsColor(Color::white()));
    EXPECT_THAT(inverted.At(170, 9), IsColor(Color::black()));

    // Inverted green is magenta, whose red part is 1, so the second pass gives red. In the reverse
    // order it would find no red in the green, and the inversion would then give white.
    over.gameObject().AddComponent<MaterialPass>().material.EnableKeyword("RED_ONLY");
    EXPECT_THAT(Shoot().At(9, 9), IsColor(Color::red()));
    // With the inversion off, the red-only pass reads plain green and gives black.
    invert.SetEnabled(false);
    EXPECT_THAT(Shoot().At(9, 9), IsColor(Color::black()));
}

TEST_F(Drawing, ACameraRendersIntoATextureThatCanBeReadAndShown) {
    AddQuad({0, 0, 160, 90}, 0, Paint(Color::red()));
    const auto target = std::make_shared<RenderTexture>(32, 18, 24);
    Camera& second = AddCamera();
    // A disabled camera takes no part in the frames and renders when Render is called.
    second.SetEnabled(false);
    second.SetTargetTexture(target);
    second.SetBackgroundColor(Color::clear());
    second.Render();

    Texture2D read(32, 18);
    RenderTexture::SetActive(target);
    // The rectangle reaches beyond the target on both sides and has to be clipped. The source and
    // the destination both start at -5, so pixels keep their places. The target is a tenth of the
    // screen, so red ends after x = 15.
    read.ReadPixels({-5, 0, 1e30f, 18}, -5, 0);
    EXPECT_EQ(read.GetPixel(15, 8), Color::red());
    EXPECT_EQ(read.GetPixel(16, 8), Color::clear());

    const auto shown = Paint(Color::white());
    shown->SetMainTexture(target);
    AddQuad({200, 100, 100, 50}, 0, shown);
    EXPECT_THAT(Shoot().At(210, 110), IsColor(Color::red()));
    // A released target is still bound but has lost its picture, so it shows black, unlike a
    // destroyed texture, which shows white.
    target->Release();
    EXPECT_THAT(Shoot().At(210, 110), IsColor(Color::black()));
}

TEST_F(Drawing, LightFogAndLightMapsShadeASurface) {
    auto& wall = AddQuad({0, 0, 320, 180}, 0, Paint(Color::white(), Shader::kLit));
    RenderSettings& settings = RenderSettings::Current();
    settings.ambientLight = {0, 0, 0.25f, 1};
    auto& sun = GameObject::Create().AddComponent<Light>();
    sun.color = Color::red();
    // Tilted by 60 degrees, the light meets the wall with a cosine of 0.5, hence the half red.
    sun.transform().SetEulerAngles({60, 0, 0});
    auto& lamp = GameObject::Create().AddComponent<Light>();
    lamp.type = LightType::Point;
    lamp.color = Color::green();
    lamp.range = 40;
    // The lamp hangs over the centre of pixel (250, 90). From 20 away, half its range, it adds
    // 0.25 green there, and it does not reach (9, 9).
    lamp.transform().SetPosition({250.5f, 90.5f, -20});
    EXPECT_THAT(Shoot().At(9, 9), IsColor({0.5f, 0, 0.25f, 1}));
    EXPECT_THAT(Shoot().At(250, 90), IsColor({0.5f, 0.25f, 0.25f, 1}));

    // The light map takes the place of ambient and lamps, and its values count double: 64 / 255 is
    // about 0.25 and shows as 0.5.
    LightmapSettings::Current().lightmaps = {{std::make_shared<Texture2D>(Bitmap(1, 1, {0, 64, 0, 255}))}};
    wall.SetLightmapIndex(0);
    EXPECT_THAT(Shoot().At(9, 9), IsColor({0, 0.5f, 0, 1}));

    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    settings.fogColor = Color::red();
    settings.fogEndDistance = 400;
    // A quarter of the way into the fog the result is 0.25 of red plus 0.75 of the 0.5 green,
    // which is 0.375.
    EXPECT_THAT(Shoot().At(9, 9), IsColor({0.25f, 0.375f, 0, 1}));
}

TEST_F(Drawing, APerspectiveSceneShowsThingsWhereTheCameraSaysTheyAre) {
    OpenScreen(640, 360);
    camera.SetOrthographic(false);
    camera.transform().SetPosition({2, 3, -6});
    camera.transform().LookAt({0, 1, 0});
    camera.SetDrawGizmos(true);
    RenderSettings::Current().skybox = Material::Create("Kavrix/Sky/Gradient");
    GameObject::Create().AddComponent<Light>().transform().SetEulerAngles({50, -30, 0});
    AddShape(PrimitiveType::Plane, {}, Vector3::one(), Paint({0.4f, 0.7f, 0.3f, 1}, Shader::kLit));
    AddShape(PrimitiveType::Sphere, {-2, 1, 0}, {2, 2, 2}, Paint({0.9f, 0.6f, 0.2f, 1}, Shader::kLit));
    AddShape(PrimitiveType::Cube, {0.5f, 0.75f, 0}, {1.5f, 1.5f, 1.5f}, DefaultMaterial());
    AddShape(PrimitiveType::Cube, {3, 2, 1}, {0.2f, 0.2f, 0.2f}, Paint(Color::red()));
    const Gizmo gizmo([](ShapeBatch& shapes) {
        shapes.WireSphere({3, 2, 1}, 0.8f, Color::blue());
        shapes.Sphere({2.5f, 0.3f, -1}, 0.3f, Color::cyan());
    });
    ShapeBatch shapes;
    // The wire box is slightly larger than the cube, so its lines do not lie in the cube's faces.
    shapes.WireBox({0.5f, 0.75f, 0}, {1.7f, 1.7f, 1.7f}, Color::magenta());
    shapes.Box({-1, 0.2f, -2}, {0.4f, 0.4f, 0.4f}, Color::yellow());
    camera.gameObject().AddComponent<AfterRender>().draw = [&] { shapes.Draw(); };

    const Picture picture = Shoot("perspective");
    // Projecting world points with the camera's own WorldToScreenPoint makes each check compare
    // that function with what was really drawn.
    const auto pixelOf = [&](Vector3 point) {
        const Vector3 place = camera.WorldToScreenPoint(point);
        return picture.At(static_cast<int>(place.x), static_cast<int>(place.y));
    };
    EXPECT_THAT(pixelOf({3, 2.05f, 0.9f}), IsColor(Color::red()));
    EXPECT_THAT(pixelOf({2.5f, 0.3f, -1}), IsColor(Color::cyan()));
    EXPECT_THAT(pixelOf({-1, 0.2f, -2}), IsColor(Color::yellow()));
    EXPECT_THAT(pixelOf({0, 1.5f, 0}), IsColor({0.966f, 0.966f, 0.966f, 1})) << "the cube's top: ambient and sin 50";
    // Picture channels are bytes here, so the margin of 50 is out of 255.
    EXPECT_GT(pixelOf({-2, 1.9f, 0}).r, pixelOf({-2, 0.4f, -0.7f}).r + 50) << "the sphere is lit from above";
    EXPECT_GT(picture.Count(IsColor(Color::magenta())), 300);
    EXPECT_GT(picture.At(5, 355).b, picture.At(5, 355).r + 40) << "the sky";
}

TEST_F(Drawing, BonesMoveVerticesHoweverLongTheList) {
    const auto mesh = PrimitiveMesh(PrimitiveType::Quad)->Copy();
    const BoneWeight left{{0}, {1}};
    // The right corners follow bones 499 and 0 by half each. Bone 499 moves by 4, so they move by
    // 2, or 40 pixels at this scale, and the quad grows from 20 to 60 wide.
    const BoneWeight right{{499, 0}, {0.5f, 0.5f}};
    mesh->SetBoneWeights({left, right, right, left});
    std::vector<Matrix4x4> bones(500);
    bones[499] = Matrix4x4::Translate({4, 0, 0});
    const auto material = Paint(Color::red());
    const Matrix4x4 model = Matrix4x4::TRS({50, 50, 0}, {}, {20, 20, 1});
    const Overlay overlay([&] { Graphics::Draw(*mesh, 0, *material, {.model = model, .bones = bones}); });
    EXPECT_EQ(Shoot().Count(IsColor(Color::red())), 60 * 20);
    // The overlay holds the list by reference, so the next shot sees 3 bones; an index past the
    // end leaves its vertex unmoved.
    bones.resize(3);
    EXPECT_EQ(Shoot().Count(IsColor(Color::red())), 20 * 20);
}

TEST_F(Drawing, EveryBuiltInShaderCompilesAndABrokenOneShowsMagenta) {
    for (std::string_view text : BuiltInShaderTexts()) EXPECT_TRUE(Shader(text).isSupported());

    // The bad statement is on the fifth line of the whole text, directives included, and the
    // message must name that line.
    const auto broken = std::make_shared<Shader>("@shader Broken\n@pass\n@vertex\n\nvoid main() { oops; }\n");
    AddQuad({0, 0, 50, 50}, 0, std::make_shared<Material>(broken));
    // Several frames draw the broken shader, yet exactly one error is expected.
    RunFrames(2);
    EXPECT_THAT(Shoot().At(9, 9), IsColor(Color::magenta()));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::ContainsRegex("\"Broken\" does not compile: 0:5")));
}

TEST_F(Drawing, AssetsSurviveAChangeOfDeviceAndOfResolution) {
    const auto material = Paint(Color::white());
    material->SetMainTexture(std::make_shared<Texture2D>(Bitmap(1, 1, {0, 255, 0, 255})));
    AddQuad({0, 0, 160, 180}, 0, material);
    // The texture is drawn once on the first device, so the new one has to be given its content
    // again.
    RunFrames();
    OpenScreen(320, 180);
    Screen::SetResolution(64, 36, true);
    ScreenCapture::CaptureScreenshot(temp.path() / "shot.png");
    // The screenshot is on disk after the frames that follow the request. The left half of 64 x 36
    // is green, whatever size the scene was built for.
    RunFrames();
    const Picture saved(Bitmap::Decode(ReadFileBytes(temp.path() / "shot.png").value()));
    EXPECT_EQ(saved.width(), 64);
    EXPECT_EQ(saved.Count(IsColor(Color::green())), 32 * 36);
}

}  // namespace
}  // namespace kavrix::test
