// A shader with values for its properties. A property that was never set has the shader's default; one that the
// shader lacks is kept, for the next shader.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/render/census.h"
#include "engine/render/property_block.h"

namespace kavrix {

class Shader;

class Material : public Asset {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // With Shader::Find.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    // Of the same name.
    std::shared_ptr<Material> Copy() const;
    void CopyPropertiesFromMaterial(const Material& other);

    const std::shared_ptr<Shader>& shader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); }
    int passCount() const;
    // Setting -1 returns to the shader's queue.
    int renderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    // Whether the shader declares it.
    bool HasProperty(PropertyId id) const;

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    Vector2 GetTextureScale(PropertyId id) const;
    Vector2 GetTextureOffset(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { _properties.SetFloat(id, value); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, const Vector4& value) { _properties.SetVector(id, value); }
    void SetColor(PropertyId id, const Color& value) { _properties.SetColor(id, value); }
    void SetMatrix(PropertyId id, const Matrix4x4& value) { _properties.SetMatrix(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { _properties.SetTexture(id, std::move(value)); }
    void SetTextureScale(PropertyId id, Vector2 scale);
    void SetTextureOffset(PropertyId id, Vector2 offset);

    Color color() const { return GetColor(kMainColorId); }
    void SetColor(const Color& color) { SetColor(kMainColorId, color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTextureId); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTextureId, std::move(texture)); }

    // A keyword is a macro that is defined for the shader's GLSL. Throws for a name that is no identifier.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // Each followed by a blank.
    const std::string& keywords() const { return _keywords; }

    const PropertyBlock& properties() const { return _properties; }

    // Every material that has not been destroyed, oldest first.
    static std::vector<std::shared_ptr<Material>> All();

    static void Describe(Type<Material>& type);

private:
    void OnUnload() override { _properties.Clear(); }
    Vector4 ScaleOffsetOf(PropertyId texture) const;
    std::size_t FindKeyword(std::string_view keyword) const;

    std::shared_ptr<Shader> _shader;
    PropertyBlock _properties;
    std::string _keywords;
    int _renderQueue = -1;
    Census<Material> _census{*this};
};

}  // namespace kavrix
