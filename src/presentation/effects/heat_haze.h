// Heat haze. Each `FXHeatHaze` marks its object as a source. The main camera's `IFXCameraHeatHaze`, which the first
// source adds, draws the sources into a half-size texture and shifts its picture by that texture's red and green.
#pragma once

#include "presentation/effects/ifx_base.h"
#include "presentation/effects/material_helpers.h"

namespace kavrix {

class CameraScreenshot;

class IFXCameraHeatHaze : public IFXBase {
public:
    static constexpr int kLayer = 1;

    float affecth = 1;  // the strength; read once, when the component wakes

    int DefaultRenderImageQueue() const override { return 200; }
    std::string DefaultRenderImageName() const override { return "Heat Haze"; }

    // Enables the effect, and answers the source's number.
    int AddHeatHazeObject();
    // Disables the effect when no source is left.
    void DamageHeatHazeObject(int number);

    static void Describe(Type<IFXCameraHeatHaze>& type);

private:
    void OnImageFXAwake() override;
    void OnImageFXEnable() override { RenderSources(); }
    void OnImageFXRenderImage(const std::shared_ptr<RenderTexture>& source,
                              const std::shared_ptr<RenderTexture>& destination) override;
    void LateUpdate() override { RenderSources(); }
    void OnDestroy() override;

    void RenderSources();

    std::shared_ptr<RenderTexture> _tTempRT1;
    HeatHazeHelper _heatHazeMH;
    Handle<CameraScreenshot> _camera;
    int _manageCount = 0;
    std::vector<int> _heatHazeObj;  // the numbers of the enabled sources
};

class FXHeatHaze : public Behaviour {
public:
    static void Describe(Type<FXHeatHaze>& type);

private:
    void OnEnable() override;
    void Start() override { gameObject().SetLayer(IFXCameraHeatHaze::kLayer); }
    void OnDisable() override;

    Handle<IFXCameraHeatHaze> _sit;
    int _number = 0;
};

}  // namespace kavrix
