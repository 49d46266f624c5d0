#include "engine/render/render_texture.h"
#include "engine/render/system_info.h"
#include "presentation/effects/camera_screenshot.h"
#include "presentation/effects/effect_stage.h"
#include "presentation/effects/heat_haze.h"
#include "presentation/effects/post_effects.h"

namespace kavrix::test {
namespace {

using ImageEffectTest = EffectStage;

TEST_F(ImageEffectTest, HazeShiftsThePictureBehindItsSources) {
    AddQuad({160, 0, 160, 180}, 10, Paint(Color::green()));
    GameObject& source = AddQuad({100, 60, 120, 60}, 0, Paint({1, 0.5f, 1, 1})).gameObject();
    source.AddComponent<FXHeatHaze>();
    GameObject& other = GameObject::Create();
    other.AddComponent<FXHeatHaze>();
    EXPECT_EQ(camera.cullingMask(), ~2);

    const Picture picture = Shoot("haze");
    EXPECT_THAT(picture.At(150, 90), IsColor(Color::green()));
    EXPECT_THAT(picture.At(140, 90), IsColor(Color::black()));
    EXPECT_THAT(picture.At(159, 20), IsColor(Color::black()));
    EXPECT_THAT(picture.At(160, 20), IsColor(Color::green()));

    IFXCameraHeatHaze& haze = *camera.GetComponent<IFXCameraHeatHaze>();
    haze.SetUseRenderImageQueue(true);
    EXPECT_THAT(Shoot().At(150, 90), IsColor(Color::black()));
    source.SetActive(false);
    EXPECT_TRUE(haze.enabled());
    other.SetActive(false);
    EXPECT_FALSE(haze.enabled());
    source.SetActive(true);
    EXPECT_TRUE(haze.enabled());
    camera.gameObject().AddComponent<CameraScreenshot>();
    EXPECT_EQ(camera.transform().childCount(), 1);
}

TEST_F(ImageEffectTest, ColourIsAdjustedAndTheControllerPassesOnBrightnessAlone) {
    camera.SetBackgroundColor({0.8f, 0.4f, 0, 1});
    auto& adjust = camera.gameObject().AddComponent<PostEffect_ColorAdjust>();
    auto& control = GameObject::Create().AddComponent<PostEffect_HSBControl>();
    control._Affect_PE_ColorAdjusts = {nullptr, adjust};
    control.SetBrightness(0.5f);
    control.contrast = 0;
    EXPECT_EQ(adjust.brightness, 1);
    EXPECT_THAT(Shoot().At(9, 9), IsColor({0.4f, 0.2f, 0, 1}));
    adjust.saturation = 0;
    adjust.contrast = 0.5f;
    EXPECT_THAT(Shoot().At(9, 9), IsColor({0.368f, 0.368f, 0.368f, 1}));

    SystemInfo::Current().supportsImageEffects = false;
    EXPECT_THAT(Shoot().At(9, 9), IsColor({0.8f, 0.4f, 0, 1}));
    EXPECT_FALSE(adjust.enabled());
    EXPECT_FALSE(GameObject::Create().AddComponent<FXHeatHaze>().enabled());
}

TEST_F(ImageEffectTest, AMaskWithoutItsTextureDisablesItself) {
    const auto& mask = camera.gameObject().AddComponent<Role3DPicAlphaMask>();
    RunFrames();
    EXPECT_FALSE(mask.enabled());
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains(testing::HasSubstr("mask is missing")));
}

TEST_F(ImageEffectTest, APortraitIsCutByTheMask) {
    Bitmap halves(8, 1, {255, 255, 255, 255});
    for (int x = 0; x < 4; ++x) halves.Set(x, 0, {255, 255, 255, 0});
    Picture(halves).Save(temp.Write("app/Resources/Role3DPicAlphaMask.png", ""));
    Camera& portrait = AddCamera();
    portrait.SetDepth(-1);
    portrait.SetCullingMask(0);
    portrait.SetBackgroundColor(Color::red());
    portrait.SetTargetTexture(std::make_shared<RenderTexture>(64, 64, 24));
    portrait.gameObject().SetName("Portrait");
    Lua("portrait = Engine.GameObject.Find('Portrait') BaseProcLua.AddCameraAlphaMask(portrait)");
    const auto frame = Paint(Color::white(), Shader::kParticlesAlpha);
    frame->SetMainTexture(portrait.targetTexture());
    AddQuad({0, 0, 320, 180}, 0, frame);

    const Picture picture = Shoot("portrait-mask");
    EXPECT_THAT(picture.At(40, 90), IsColor(Color::black()));
    EXPECT_THAT(picture.At(280, 90), IsColor(Color::red()));
    Lua("BaseProcLua.SetCameraAlphaMaskEnable(nil, false) BaseProcLua.SetCameraAlphaMaskEnable(portrait, false)");
    EXPECT_THAT(Shoot().At(40, 90), IsColor(Color::red()));
}

}  // namespace
}  // namespace kavrix::test
