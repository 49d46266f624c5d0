// Chooses the scale of the root canvas on its object, so that a layout made for one screen suits all of them.
#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace kavrix {

class Canvas;

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // Expand never shows less than the reference resolution, and Shrink never more.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { Set(_uiScaleMode, mode); }
    // At constant pixel size. For a world canvas it is the resolution of text, in pixels to a unit.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { Set(_scaleFactor, factor); }
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 size) { Set(_referenceResolution, size); }
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { Set(_screenMatchMode, mode); }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { Set(_matchWidthOrHeight, Mathf::Clamp01(match)); }
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels) { Set(_referencePixelsPerUnit, pixels); }

    float ScaleFor(const Canvas& canvas) const;

    static void Describe(Type<CanvasScaler>& type);

protected:
    void OnEnable() override { Apply(); }

private:
    template <class T>
    void Set(T& field, T value) {
        if (Change(field, value) && IsActive()) Apply();
    }
    void Apply();

    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{1280, 720};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
    float _referencePixelsPerUnit = 100;
};

}  // namespace kavrix
