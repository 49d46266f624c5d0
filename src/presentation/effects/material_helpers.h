// Typed views of materials, which keep the names of a shader's properties in one place. A property of a view without a
// material throws.
#pragma once

#include "engine/reflect/handle.h"
#include "engine/render/material.h"

namespace kavrix {

class MaterialHelperBase {
public:
    explicit MaterialHelperBase(std::shared_ptr<Material> material = nullptr) : _mat(std::move(material)) {}
    virtual ~MaterialHelperBase() = default;

    // A material of any other shader is taken too.
    virtual std::string_view ExpectedShaderName() const = 0;

    const std::shared_ptr<Material>& material() const { return _mat; }
    void SetMaterial(std::shared_ptr<Material> material) { _mat = std::move(material); }

protected:
    Material& wrapped() const { return *Handle(_mat.get()); }

private:
    std::shared_ptr<Material> _mat;
};

class HeatHazeHelper : public MaterialHelperBase {
public:
    using MaterialHelperBase::MaterialHelperBase;

    std::string_view ExpectedShaderName() const override { return "Image FX/Blur/Blur"; }

    std::shared_ptr<Texture> MainTexture() const { return wrapped().GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { wrapped().SetTexture("_MainTex", std::move(texture)); }
    std::shared_ptr<Texture> NormalTexture() const { return wrapped().GetTexture("_MainTex2"); }
    void SetNormalTexture(std::shared_ptr<Texture> texture) { wrapped().SetTexture("_MainTex2", std::move(texture)); }
    float Affecth() const { return wrapped().GetFloat("_Affecth"); }
    void SetAffecth(float strength) { wrapped().SetFloat("_Affecth", strength); }
};

}  // namespace kavrix
