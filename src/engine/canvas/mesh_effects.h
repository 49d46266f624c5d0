// Components that rework the mesh of the graphic on their object whenever it is rebuilt.
#pragma once

#include <span>

#include "engine/canvas/graphic.h"

namespace kavrix {

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    static void Describe(Type<BaseMeshEffect>& type);

protected:
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
    void SetGraphicDirty();

    template <class T>
    void SetEffectProperty(T& field, const T& value) {
        if (Change(field, value) && IsActive()) SetGraphicDirty();
    }
};

// A copy of the mesh in one colour, behind it and moved aside. It is left out when the mesh has no room for it.
class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return _effectColor; }
    void SetEffectColor(Color color) { SetEffectProperty(_effectColor, color); }
    Vector2 effectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance) { SetEffectProperty(_effectDistance, distance); }
    // Whether the copy is as transparent as the graphic.
    bool useGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use) { SetEffectProperty(_useGraphicAlpha, use); }

    void ModifyMesh(VertexHelper& mesh) override;
    static void Describe(Type<Shadow>& type);

protected:
    void AddCopies(VertexHelper& mesh, std::span<const Vector2> offsets) const;

private:
    Color _effectColor{0, 0, 0, 0.5f};
    Vector2 _effectDistance{1, -1};
    bool _useGraphicAlpha = true;
};

// A shadow toward each of the four corners.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& mesh) override;
    static void Describe(Type<Outline>& type);
};

}  // namespace kavrix
