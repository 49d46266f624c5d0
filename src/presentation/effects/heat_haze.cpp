/*
 * Connects haze sources with the camera effect that draws them. A source registers on enabling and
 * keeps a number to sign off with; the effect runs while its list of numbers has entries. It
 * redraws the source layer into `_tTempRT1` on enabling and in LateUpdate, and the material reads
 * that texture when the image is blitted.
 */
#include "presentation/effects/heat_haze.h"

#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/system_info.h"
#include "presentation/effects/camera_screenshot.h"

namespace kavrix {
namespace {

constexpr int kLayers = 1 << IFXCameraHeatHaze::kLayer;
constexpr Color kNoShift{0.5f, 0.5f, 1, 1};

}  // namespace

void IFXCameraHeatHaze::OnImageFXAwake() {
    Camera& camera = *GetComponent<Camera>();
    _camera = gameObject().GetOrAddComponent<CameraScreenshot>();
    // Halving a side of 1 pixel gives 0, so each side is held at 1 or more.
    _tTempRT1 = RenderTexture::GetTemporary(std::max(Screen::width() / 2, 1), std::max(Screen::height() / 2, 1));
    RenderTexture::SetActive(camera.targetTexture());
    _heatHazeMH = HeatHazeHelper(Material::Create("Image FX/Haze Haze"));
    _heatHazeMH.SetNormalTexture(_tTempRT1);
    _heatHazeMH.SetAffecth(affecth);
    // The sources should show through the distortion alone, so the camera itself stops drawing
    // their layer; a mask of binary 111 becomes 101.
    camera.SetCullingMask(camera.cullingMask() & ~kLayers);
}

void IFXCameraHeatHaze::RenderSources() {
    if (_camera) _camera->ScreenRenderTexture(_tTempRT1, kNoShift, CameraClearFlags::SolidColor, kLayers);
}

void IFXCameraHeatHaze::OnImageFXRenderImage(const std::shared_ptr<RenderTexture>& source,
                                             const std::shared_ptr<RenderTexture>& destination) {
    Graphics::Blit(source.get(), destination, _heatHazeMH.material().get());
}

void IFXCameraHeatHaze::OnDestroy() {
    if (_tTempRT1) RenderTexture::ReleaseTemporary(std::exchange(_tTempRT1, nullptr));
}

int IFXCameraHeatHaze::AddHeatHazeObject() {
    SetEnabled(true);
    // The counter never goes back when a source leaves, so a freed number is not handed to the
    // next one.
    return _heatHazeObj.emplace_back(_manageCount++);
}

void IFXCameraHeatHaze::DamageHeatHazeObject(int number) {
    std::erase(_heatHazeObj, number);
    if (_heatHazeObj.empty()) SetEnabled(false);
}

void IFXCameraHeatHaze::Describe(Type<IFXCameraHeatHaze>& type) {
    type.Extends<IFXBase>().Field("affecth", &IFXCameraHeatHaze::affecth, Stored | Script);
}

void FXHeatHaze::OnEnable() {
    if (Camera* camera = Camera::main()) {
        _sit = camera->gameObject().GetOrAddComponent<IFXCameraHeatHaze>();
        _number = _sit->AddHeatHazeObject();
    }
    // Comes after the registration, so that OnDisable finds `_sit` and takes the number back.
    if (!SystemInfo::Current().supportsImageEffects) SetEnabled(false);
}

void FXHeatHaze::OnDisable() {
    // Emptying `_sit` first makes a repeated call harmless to the list.
    if (const auto effect = std::exchange(_sit, nullptr)) effect->DamageHeatHazeObject(_number);
}

void FXHeatHaze::Describe(Type<FXHeatHaze>& type) { type.Extends<Behaviour>(); }

}  // namespace kavrix
