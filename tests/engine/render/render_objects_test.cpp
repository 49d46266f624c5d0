/*
 * Runs whole frames and a hand-filled DrawList against the render device and checks what was
 * drawn, in which order and at what cost. Stage supplies a camera that shows one unit as one
 * pixel, so the expected numbers can be worked out by hand. Tests about cost go through Frame(),
 * which clears the device's counters before it runs a frame. The rest work directly on cameras,
 * materials, meshes, textures and shaders, or reach them from Lua, and several feed in bad input
 * to see that it is refused and leaves the earlier state alone.
 */
#include "engine/device/screen.h"
#include "engine/render/render_texture.h"
#include "stage.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RenderObjects : public Stage<EngineTest> {
protected:
    // Stage builds its camera before this body runs, so the camera already exists when the display
    // gets its size.
    RenderObjects() { Screen::SetDisplaySize(320, 180); }

    // The counters add up until they are reset, so resetting first makes the result the cost of
    // this one frame alone.
    RenderStats Frame() {
        RenderDevice::Current().ResetStats();
        RunFrames();
        return RenderDevice::Current().stats();
    }
};

TEST_F(RenderObjects, OnlyWhatACameraSeesIsDrawnAndOnlyChangesAreUploaded) {
    const auto paint = Paint(Color::red());
    // This quad covers x from -40 to 10, so a strip 10 pixels wide is on the screen. The next one
    // ends at -10 and stays left of it, and the third stands at z -200 while the camera is at z
    // -100 looking the other way.
    auto& inside = AddQuad({-40, 0, 50, 50}, 0, paint);
    auto& beside = AddQuad({-60, 0, 50, 50}, 0, paint);
    auto& behind = AddQuad({0, 0, 50, 50}, -200, paint);
    AddQuad({0, 0, 50, 50}, 0, paint).SetEnabled(false);
    // The quad has one sub-mesh but gets three materials: the first and the third each draw it and
    // the null one is passed over, hence 2 draw calls.
    inside.SetSharedMaterials({paint, nullptr, paint});

    EXPECT_EQ(Frame().drawCalls, 2u) << "a surplus material draws the last sub-mesh again";
    EXPECT_TRUE(inside.isVisible());
    EXPECT_FALSE(beside.isVisible() || behind.isVisible());
    // Nothing changed since the first frame, so the geometry already on the device is used again.
    // Touching the mesh below costs exactly one new upload.
    EXPECT_EQ(Frame().geometryUploads, 0u);
    inside.GetComponent<MeshFilter>()->mesh()->RecalculateNormals();
    EXPECT_EQ(Frame().geometryUploads, 1u);

    // Mask 2 has only bit 1 set, which leaves out the layer the quads are on. Visibility is judged
    // anew by the frame, so a quad that was visible before has to lose the mark.
    camera.SetCullingMask(2);
    EXPECT_EQ(Frame().drawCalls, 0u);
    EXPECT_FALSE(inside.isVisible());
}

// Negative orders, queues and depths, and a position that gives no depth, each take their place among the others.
TEST_F(RenderObjects, ADrawListOrdersOpaqueThingsNearToFarAndTransparentOnesAfterThem) {
    // Writes down the part number instead of drawing, so the finished list is the draw order
    // itself. The pointer has no initial value and must be set before the list draws.
    struct Named : Drawable {
        void Draw(const Camera&, int part) override { drawn->push_back(part); }
        std::vector<int>* drawn;
    };
    std::vector<int> drawn;
    Named named;
    named.drawn = &drawn;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3 at = camera.transform().position() + camera.transform().forward() * 10;
    // Gives a point at a depth measured from the camera: ahead(5) is at plus forward * -5, which
    // is 5 units before it, and a negative distance lies behind it.
    const auto ahead = [&](float distance) { return at + camera.transform().forward() * (distance - 10); };
    // Opaque items sort by queue and then near to far, with the middle number ignored: part 1 at
    // depth 3 comes before part 2 at depth 20 despite 7 against -7. For transparent ones the
    // middle number goes first, then the queue, then far to near: 13 precedes 11 although its
    // queue is higher, and 12 precedes 13 although it is nearer.
    const struct {
        int part;
        DrawOrder order;
    } items[] = {
        {10, {RenderQueue::kTransparent, 0, ahead(5)}},
        {11, {RenderQueue::kTransparent, 0, ahead(50)}},
        {12, {RenderQueue::kTransparent, -3, ahead(1)}},
        {13, {RenderQueue::kTransparent + 1, -3, ahead(90)}},
        {14, {RenderQueue::kTransparent, 2, ahead(-4)}},
        {15, {RenderQueue::kTransparent, 2, {nan, 0, 0}}},
        {1, {2000, 7, ahead(3)}},
        {2, {2000, -7, ahead(20)}},
        {0, {2000, 0, ahead(-20)}},
        {3, {2000, 0, {nan, 0, 0}}},
        {4, {2000, 0, ahead(20)}},
        {5, {2450, 0, ahead(-30)}},
        {-1, {-5, 0, ahead(40)}},
    };
    DrawList list;
    list.Begin(camera);
    // The order of adding matters here: parts 2 and 4 share queue and depth, so 2 is drawn first.
    for (const auto& item : items) list.Add(named, item.part, item.order);
    list.SortAndDraw();
    // A position without a depth counts as one at the camera; ties keep the order of adding.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 3, 1, 2, 4, 5, 12, 13, 11, 10, 15, 14));
}

// What renderers give as parts of meshes takes its place among the drawables; a part whose mesh or material was
// destroyed after it was added is left out.
TEST_F(RenderObjects, ADrawListDrawsPartsOfMeshesInTheirPlaceAndNotWhatWasDestroyed) {
    // Makes no draw call of its own, only notes how many were made before its turn. That shows
    // where the mesh parts fell between the drawables.
    struct Counting : Drawable {
        void Draw(const Camera&, int) override { counts.push_back(RenderDevice::Current().stats().drawCalls); }
        std::vector<std::size_t> counts;
    };
    Counting counting;
    const auto ahead = [&](float distance) {
        return camera.transform().position() + camera.transform().forward() * distance;
    };
    const auto paint = Paint(Color::red());
    const auto lostPaint = Paint(Color::blue());
    // A copy, because the primitive itself is still needed for the quad that is drawn.
    const auto lostMesh = PrimitiveMesh(PrimitiveType::Quad)->Copy();
    RenderDevice::Current().ResetStats();
    DrawList list;
    list.Begin(camera);
    // AddMesh returns the number by which AddPart refers to the mesh, so a mesh has to be added
    // before its parts.
    const int quad = list.AddMesh(*PrimitiveMesh(PrimitiveType::Quad), {});
    const int lost = list.AddMesh(*lostMesh, {});
    list.Add(counting, 0, {RenderQueue::kTransparent, 0, ahead(7)});
    list.AddPart(quad, 0, *paint, {RenderQueue::kTransparent, 0, ahead(6)});
    list.Add(counting, 0, {2000, 0, ahead(5)});
    list.AddPart(lost, 0, *paint, {2000, 0, ahead(4)});
    list.AddPart(quad, 0, *lostPaint, {2000, 0, ahead(3)});
    list.AddPart(quad, 0, *paint, {2000, 0, ahead(2)});
    list.Add(counting, 0, {2000, 0, ahead(1)});
    // The test still holds its pointer to the material, so the list cannot go by whether the
    // memory is gone; it has to notice the destruction itself.
    DestroyImmediate(lostPaint);
    DestroyImmediate(lostMesh);
    list.SortAndDraw();
    // In draw order: the drawable at 1 sees 0 calls, the quad at 2 makes the first, the parts at 3
    // and 4 are dropped, and the drawable at 5 sees 1. Among the transparent ones the drawable at
    // 7 comes before the quad at 6, so it still sees 1, and the quad makes the second call.
    EXPECT_THAT(counting.counts, ElementsAre(0, 1, 1));
    EXPECT_EQ(RenderDevice::Current().stats().drawCalls, 2u);
}

TEST_F(RenderObjects, ScreenPointsRaysAndWorldPointsAgree) {
    camera.transform().SetEulerAngles({25, 140, 10});
    // The view covers x from 80 to 240 and the full height. Screen point (100, 150) is therefore
    // 20 / 160 = 0.125 across and 150 / 180 up, which as clip coordinates from -1 to 1 gives -0.75
    // and 2/3.
    camera.SetRect({0.25f, 0, 0.5f, 1});
    for (bool orthographic : {true, false}) {
        camera.SetOrthographic(orthographic);
        const Vector3 screen{100, 150, 40};
        const Vector3 world = camera.ScreenToWorldPoint(screen);
        EXPECT_LT(Vector3::Distance(camera.WorldToScreenPoint(world), screen), 0.01f);
        const Ray ray = camera.ScreenPointToRay(screen);
        // Going along the ray by the distance from its origin to the point must end at that point,
        // wherever the ray begins. This holds for both projections.
        EXPECT_LT(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.origin, world)), world), 0.01f);
        const Vector3 clip = (camera.projectionMatrix() * camera.worldToCameraMatrix()).MultiplyPoint(world);
        EXPECT_NEAR(clip.x, -0.75f, 1e-3);
        EXPECT_NEAR(clip.y, 2 / 3.f, 1e-3);
    }
}

TEST_F(RenderObjects, ACameraMayBeDestroyedOrAskedToRenderFromItsOwnCallback) {
    struct Meddler : Behaviour, CameraListener {
        void OnPreRender() override { meddle(); }
        // Must be set before the next frame, since calling an empty std::function throws.
        std::function<void()> meddle;
    };
    camera.gameObject().SetTag("MainCamera");
    auto& meddler = camera.gameObject().AddComponent<Meddler>();
    // Rendering again from inside the callback is refused with an error, and the camera lives on.
    meddler.meddle = [] { Camera::current()->Render(); };
    RunFrames();
    ExpectError("while it is rendering");
    EXPECT_EQ(Camera::main(), &camera);
    // After this the fixture's camera reference points to a destroyed object, so only the static
    // lookups may be asked.
    meddler.meddle = [] { DestroyImmediate(Camera::current()->gameObject()); };
    RunFrames(2);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::current(), nullptr);
}

TEST_F(RenderObjects, ARendererCopiesASharedMaterialOnce) {
    const auto shared = Paint(Color::red());
    auto& renderer = AddQuad({0, 0, 1, 1}, 0, shared);
    // The first call to material() gives the renderer a copy of its own, and later calls return
    // that same copy. A clone of the object must not share it, or recolouring one would recolour
    // both.
    const auto own = renderer.material();
    own->SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(renderer.materials().front(), own);
    EXPECT_NE(Instantiate(renderer.gameObject()).GetComponent<MeshRenderer>()->material(), own);
}

TEST_F(RenderObjects, CombiningKeepsSubMeshesAndMovesBoneIndices) {
    const auto part = PrimitiveMesh(PrimitiveType::Quad)->Copy();
    // Each of the quad's 4 vertices hangs on bone 1 of 2. Behind another part with 2 bind poses
    // that has to become bone 1 + 2 = 3, just as its vertex indices move up by 4.
    part->SetBoneWeights(std::vector(4, BoneWeight{{1}, {1}}));
    part->SetBindposes({{}, {}});
    const auto colored = part->Copy();
    colored->SetColors(std::vector(4, Color::red()));

    Mesh mesh;
    // The flags keep one sub-mesh per part and apply the matrices. The shift by 9 puts the right
    // edge at 9 + 0.5, and the part without colours is filled with white because the other one has
    // some.
    mesh.CombineMeshes({{part}, {colored, 0, Matrix4x4::Translate({9, 0, 0})}}, false, true);
    EXPECT_THAT(mesh.GetTriangles(1), ElementsAre(4, 5, 6, 5, 4, 7));
    EXPECT_EQ(mesh.bindposes().size(), 4u);
    EXPECT_EQ(mesh.boneWeights()[4].bones[0], 3);
    EXPECT_EQ(mesh.colors()[3], Color::white());
    EXPECT_EQ(mesh.colors()[4], Color::red());
    EXPECT_EQ(mesh.bounds().max().x, 9.5f);

    // Replacing 6 indices by 3 moves the second sub-mesh forward in the joined list, but must not
    // change what it holds.
    mesh.SetTriangles({0, 1, 2}, 0);
    EXPECT_THAT(mesh.triangles(), ElementsAre(0, 1, 2, 4, 5, 6, 5, 4, 7));
    EXPECT_THAT(mesh.GetTriangles(1), ElementsAre(4, 5, 6, 5, 4, 7));
}

TEST_F(RenderObjects, PicturesSurviveEncodingAndBadFilesChangeNothing) {
    Texture2D texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(FourColors().EncodePng()));
    EXPECT_EQ(texture.GetPixel(0, 1), Color::blue());
    Bytes cut = texture.EncodeToPNG();
    // A PNG's signature and header chunk take 33 bytes, so the size can still be read here while
    // the pixel data is missing. The failed load must leave the texture at 2 x 2.
    cut.resize(40);
    EXPECT_FALSE(texture.LoadImage(cut));
    EXPECT_FALSE(texture.LoadImage({}));
    EXPECT_EQ(texture.width(), 2);

    // One colour all over, so that lossy coding hardly changes it. JPEG has no alpha, which is why
    // the format becomes RGB24.
    ASSERT_TRUE(texture.LoadImage(Texture2D(Bitmap(16, 8, {200, 40, 40, 255})).EncodeToJPG()));
    EXPECT_EQ(texture.format(), TextureFormat::RGB24);
    EXPECT_THAT(ToColor32(texture.GetPixel(3, 3)), IsColor(ToColor({200, 40, 40, 255})));
}

TEST_F(RenderObjects, TemporaryTexturesAreReusedAndThenFreed) {
    auto first = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(first);
    // The second release must count for nothing. Were the texture put back twice, both of the next
    // two requests would be given the same one.
    RenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), first);
    EXPECT_THAT(Texture::All(), testing::Contains(first));
    const std::weak_ptr<RenderTexture> watched = first;
    // Gives up the test's own reference, so that only the pool can keep the texture alive, and the
    // pool has to let go within the 40 frames.
    RenderTexture::ReleaseTemporary(std::move(first));
    RunFrames(40);
    EXPECT_TRUE(watched.expired());
}

TEST_F(RenderObjects, MalformedShadersAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"@pass", "@shader NAME"},
        {"@shader A", "@pass"},
        {"@shader A\n@cull Off", "Line 2 of the shader: this belongs into a pass"},
        {"@shader A\n@pass\n@cull Sideways", "Line 3 of the shader: \"Sideways\""},
        {"@shader A\n@pass\n@cull Off Off", "too many"},
        {"@shader A\n@colour _Color 1", "no directive @colour"},
    };
    for (const auto& [text, message] : cases) {
        // The matcher calls the lambda and catches what the constructor throws. The braces matter:
        // with parentheses the statement would declare a variable named text.
        EXPECT_THAT([text = text] { Shader{text}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST_F(RenderObjects, ScriptsBuildAndDrawAMesh) {
    // Vertices are set before triangles because indices are checked against them. The global
    // triangle keeps the mesh within reach of the faulty scripts below.
    Lua(R"(
        local V = Engine.Vector3.New
        local object = Engine.GameObject.New("Triangle")
        local mesh = object:AddComponent(Engine.MeshFilter).mesh
        mesh.vertices = {V(0, 0, 0), V(0, 50, 0), V(50, 0, 0)}
        mesh.triangles = {0, 1, 2}
        local material = Engine.Material.New(Engine.Shader.Find("Kavrix/Unlit"))
        material:SetFloat("_Cutoff", 0.25)
        assert(Engine.Material.New(material):GetFloat("_Cutoff") == 0.25 and material:GetInt("_Cull") == 2)
        object:AddComponent(Engine.MeshRenderer).material = material
        assert(Engine.Screen.width == 320 and Engine.Camera.allCameras[0].pixelHeight == 180)
        assert(#Engine.SystemInfo.deviceUniqueIdentifier == 32 and Engine.Shader.Find("Nothing") == nil)
        triangle = mesh
    )");
    EXPECT_EQ(Frame().vertices, 3u);

    // The mesh has vertices 0 to 2 and one triangle, so index 3, two indices, no vertices or a
    // single uv all contradict it. The width 0/0 is NaN, which no comparison with the texture's
    // size may let through.
    const std::pair<const char*, const char*> mistakes[] = {
        {"triangle.triangles = {0, 1, 3}", "no vertex 3"},
        {"triangle.triangles = {0, 1}", "three indices"},
        {"triangle.vertices = {}", "need more vertices"},
        {"triangle.uv = {Engine.Vector2.New(0, 0)}", "cannot take 1"},
        {"triangle:GetTriangles(-1)", "no sub-mesh"},
        {"triangle:CombineMeshes({Engine.CombineInstance.New()})", "has no mesh"},
        {"Engine.Texture2D.New(1e9, 4)", "cannot be"},
        {"Engine.RenderTexture.GetTemporary(0, 0)", "cannot be"},
        {"Engine.Screen.SetResolution(-1, 5, true)", "cannot be"},
        {"Engine.Sprite.Create(Engine.Texture2D.whiteTexture, Engine.Rect.New(0, 0, 0/0, 1), Engine.Vector2.zero)",
         "within its texture"},
    };
    for (const auto& [source, message] : mistakes) EXPECT_THAT(LuaError(source), HasSubstr(message));
    // The refused assignments must not have changed the mesh halfway, so it still draws its three
    // vertices.
    EXPECT_EQ(Frame().vertices, 3u);
}

}  // namespace
}  // namespace kavrix::test
