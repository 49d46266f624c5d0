/*
 * Stores a material's own property values, keywords and render queue on top of a shader that
 * supplies the defaults. A getter looks in the material's properties first, then, for vectors, in
 * the shader's declarations; colours go through vectors and integers through floats. Keywords are
 * kept in one string with a space after each, a format that the three keyword methods rely on. A
 * material without a shader is allowed, and the methods that consult it have an answer for that
 * case.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/living.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

// Scripts name a property by its text.
template <auto Get, auto Set>
void DescribeAccess(Type<Material>& type, const char* getter, const char* setter) {
    using T = std::invoke_result_t<decltype(Get), Material&, PropertyId>;
    // The setter's value type is what the getter returns, so one pair of member pointers describes
    // both. The lambdas turn the text into a PropertyId on each call.
    type.Method(getter, [](Material& material, std::string_view name) { return (material.*Get)(name); })
        .Method(setter, [](Material& material, std::string_view name, T value) { (material.*Set)(name, value); });
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {
    if (_shader) SetName(_shader->name());
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Find(shaderName));
}

// The copy shares the shader and any textures but has its own values, so later changes to one do
// not show in the other. Name and shader are set here because CopyPropertiesFromMaterial leaves
// them alone.
std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(_shader);
    copy->SetName(name());
    copy->CopyPropertiesFromMaterial(*this);
    return copy;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    _properties = other._properties;
    _keywords = other._keywords;
    _renderQueue = other._renderQueue;
}

int Material::passCount() const { return _shader ? _shader->passCount() : 1; }

// A negative stored queue means "not set" and defers to the shader.
int Material::renderQueue() const {
    if (_renderQueue >= 0) return _renderQueue;
    return _shader ? _shader->renderQueue() : RenderQueue::kGeometry;
}

// Asks what the shader declares, not what was set: a value stored under an undeclared name still
// gives false.
bool Material::HasProperty(PropertyId id) const { return _shader && _shader->FindProperty(id); }

// Drops the fraction of the stored float, so 2.7 reads as 2.
int Material::GetInt(PropertyId id) const { return TruncateToInt(GetFloat(id)); }

Vector4 Material::GetVector(PropertyId id) const {
    if (const auto* value = _properties.Find<Vector4>(id)) return *value;
    const ShaderProperty* property = _shader ? _shader->FindProperty(id) : nullptr;
    return property ? property->fallback : Vector4::zero();
}

Color Material::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

// A destroyed texture reads as null although the properties still hold its pointer.
std::shared_ptr<Texture> Material::GetTexture(PropertyId id) const {
    const auto* texture = _properties.Find<std::shared_ptr<Texture>>(id);
    return texture && Living(*texture) ? *texture : nullptr;
}

// Scale sits in x and y, offset in z and w, under an id derived from the texture's. Without a
// stored value the texture is neither scaled nor moved.
Vector4 Material::ScaleOffsetOf(PropertyId texture) const {
    const auto* value = _properties.Find<Vector4>(texture.ScaleOffset());
    return value ? *value : Vector4{1, 1, 0, 0};
}

Vector2 Material::GetTextureScale(PropertyId id) const { return {ScaleOffsetOf(id).x, ScaleOffsetOf(id).y}; }
Vector2 Material::GetTextureOffset(PropertyId id) const { return {ScaleOffsetOf(id).z, ScaleOffsetOf(id).w}; }

// Both halves share one vector, so the offset is read first and written back: scale 2, 2 with
// offset 0.5, 0 is stored as 2, 2, 0.5, 0.
void Material::SetTextureScale(PropertyId id, Vector2 scale) {
    const Vector2 offset = GetTextureOffset(id);
    SetVector(id.ScaleOffset(), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(PropertyId id, Vector2 offset) {
    const Vector2 scale = GetTextureScale(id);
    SetVector(id.ScaleOffset(), {scale.x, scale.y, offset.x, offset.y});
}

// The spaces around the keyword make it match whole words, so "FOG" is not found in "FOG_LINEAR ".
// The space put in front lets the first word match too and makes the result an index into
// _keywords itself: in "A B " the keyword B is found at 2, where it stands.
std::size_t Material::FindKeyword(std::string_view keyword) const {
    return (" " + _keywords).find(Format(" {0} ", keyword));
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return FindKeyword(keyword) != std::string::npos; }

void Material::EnableKeyword(std::string_view keyword) {
    const auto fits = [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; };
    // A space inside a keyword would split it in two in the stored string, so anything but ASCII
    // letters, digits and underscores is refused, as is a leading digit.
    if (keyword.empty() || IsAsciiDigit(keyword.front()) || !std::ranges::all_of(keyword, fits)) {
        throw std::invalid_argument(Format("\"{0}\" cannot be a shader keyword", keyword));
    }
    // Adding a keyword twice would leave one behind after DisableKeyword, which erases a single
    // occurrence.
    if (!IsKeywordEnabled(keyword)) _keywords.append(keyword).append(" ");
}

void Material::DisableKeyword(std::string_view keyword) {
    // Removes the trailing space along with the word. The check comes first because erasing at
    // npos throws.
    if (IsKeywordEnabled(keyword)) _keywords.erase(FindKeyword(keyword), keyword.size() + 1);
}

std::vector<std::shared_ptr<Material>> Material::All() { return AllLiving<Material>(); }

// The two "New" entries build from a shader or copy another material. Setters with overloads, such
// as SetColor, need Overload to pick one, as a bare member pointer would be ambiguous.
void Material::Describe(Type<Material>& type) {
    using Name = std::string_view;
    using M = Material&;
    type.Extends<Asset>()
        .Static("New", [](Shader& shader) { return std::make_shared<Material>(SharedFrom(shader)); })
        .Static("New", &Material::Copy)
        .Property("shader", &Material::shader, &Material::SetShader)
        .Property("passCount", &Material::passCount)
        .Property("renderQueue", &Material::renderQueue, &Material::SetRenderQueue)
        .Property("color", &Material::color, Overload<const Color&>(&Material::SetColor))
        .Property("mainTexture", &Material::mainTexture, &Material::SetMainTexture)
        .Property(
            "mainTextureScale", [](M m) { return m.GetTextureScale(kMainTextureId); },
            [](M m, Vector2 scale) { m.SetTextureScale(kMainTextureId, scale); })
        .Property(
            "mainTextureOffset", [](M m) { return m.GetTextureOffset(kMainTextureId); },
            [](M m, Vector2 offset) { m.SetTextureOffset(kMainTextureId, offset); })
        .Method("CopyPropertiesFromMaterial", &Material::CopyPropertiesFromMaterial)
        .Method("EnableKeyword", &Material::EnableKeyword)
        .Method("DisableKeyword", &Material::DisableKeyword)
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
        .Method("HasProperty", [](M m, Name name) { return m.HasProperty(name); });
    DescribeAccess<&Material::GetFloat, &Material::SetFloat>(type, "GetFloat", "SetFloat");
    DescribeAccess<&Material::GetInt, &Material::SetInt>(type, "GetInt", "SetInt");
    DescribeAccess<&Material::GetVector, &Material::SetVector>(type, "GetVector", "SetVector");
    DescribeAccess<&Material::GetColor, Overload<PropertyId, const Color&>(&Material::SetColor)>(type, "GetColor",
                                                                                                 "SetColor");
    DescribeAccess<&Material::GetTexture, &Material::SetTexture>(type, "GetTexture", "SetTexture");
    DescribeAccess<&Material::GetTextureScale, &Material::SetTextureScale>(type, "GetTextureScale", "SetTextureScale");
    DescribeAccess<&Material::GetTextureOffset, &Material::SetTextureOffset>(type, "GetTextureOffset",
                                                                             "SetTextureOffset");
}

}  // namespace kavrix
