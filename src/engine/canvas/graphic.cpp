/*
 * Keeps an object's CanvasRenderer supplied with a mesh, a material and a texture. The SetDirty
 * methods only raise a mark and register with CanvasUpdateRegistry; Rebuild does the marked work
 * later, so several changes cost one rebuild. Material and mesh then pass through the enabled
 * modifiers on the object. Fades take another path: a coroutine sets the renderer's colour frame
 * by frame, without a new mesh. MaskableGraphic adds the stencil test for graphics inside masks.
 */
#include "engine/canvas/graphic.h"

#include "engine/base/frame_time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/canvas_update_registry.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/stencil_material.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace kavrix {

namespace {

// Calls `visit` for each enabled behaviour of the object that has the interface, in component order.
template <class Interface, class Visit>
void ForEachEnabled(const GameObject& object, Visit&& visit) {
    for (size_t i = 1; i < object.components().size(); ++i) {
        const ComponentEntry& entry = object.components()[i];
        auto* found = entry.As<Interface>();
        // A component that has the interface but is no Behaviour is passed over, as it cannot be
        // enabled.
        const auto* behaviour = found ? entry.As<Behaviour>() : nullptr;
        if (behaviour && behaviour->isActiveAndEnabled()) visit(*found);
    }
}

}  // namespace

std::shared_ptr<Material> Graphic::material() const {
    // A material that is no longer alive counts as none, and the default takes its place.
    return _material && _material->alive() ? _material : defaultMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (Change(_material, material)) SetMaterialDirty();
}

std::shared_ptr<Material> Graphic::defaultMaterial() const { return Canvas::GetDefaultCanvasMaterial(); }

std::shared_ptr<Material> Graphic::materialForRendering() {
    std::shared_ptr<Material> result = material();
    // Each modifier gets the result of the one before, so the order of the components matters.
    ForEachEnabled<IMaterialModifier>(gameObject(),
                                      [&](auto& modifier) { result = modifier.GetModifiedMaterial(result); });
    return result;
}

std::shared_ptr<Texture> Graphic::mainTexture() const {
    const std::shared_ptr<Texture> own = _material ? _material->mainTexture() : nullptr;
    return own ? own : Texture2D::whiteTexture();
}

Canvas* Graphic::canvas() const { return Canvas::Enclosing(gameObject()); }

CanvasRenderer& Graphic::canvasRenderer() const {
    // Made on first use and kept. depth() and OnDisable read `_renderer` directly, so that they
    // never create one.
    if (!_renderer) _renderer = gameObject().GetOrAddComponent<CanvasRenderer>();
    return *_renderer;
}

int Graphic::depth() const { return IsActive() && _renderer ? _renderer->absoluteDepth() : -1; }

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (IsActive()) CanvasUpdateRegistry::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetVerticesDirty() {
    // Marks on an inactive graphic are dropped without loss, since OnEnable marks everything
    // again.
    if (!IsActive()) return;
    _verticesDirty = true;
    CanvasUpdateRegistry::RegisterForGraphicRebuild(*this);
}

void Graphic::SetMaterialDirty() {
    if (!IsActive()) return;
    _materialDirty = true;
    CanvasUpdateRegistry::RegisterForGraphicRebuild(*this);
}

void Graphic::Resize(Vector2 size) {
    RectTransform& rect = rectTransform();
    rect.Place(rect.anchorMin(), rect.anchorMin(), rect.anchoredPosition(), size);
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActive() || !CanvasGroup::EffectOn(gameObject()).blocksRaycasts) return false;
    // Masks end at the canvas that sorts this graphic, for touches as for the picture.
    const Canvas* sorted = Canvas::EnclosingSorted(gameObject());
    // The parent, so that filters on the canvas's own object are still asked. Without such a
    // canvas it is null and the walk goes up to the root.
    const GameObject* end = sorted ? sorted->gameObject().parent() : nullptr;
    bool valid = true;
    for (const GameObject* object = &gameObject(); valid && object != end; object = object->parent()) {
        // ForEachEnabled cannot stop early; `valid &&` keeps further filters from being asked once
        // one has refused.
        ForEachEnabled<ICanvasRaycastFilter>(
            *object, [&](auto& filter) { valid = valid && filter.IsRaycastLocationValid(screenPoint, eventCamera); });
    }
    return valid;
}

// Fades the renderer's colour, not `_color`. A new fade replaces the running one and starts from
// the colour reached so far.
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    CanvasRenderer& renderer = canvasRenderer();
    // Without `useAlpha` the present alpha becomes part of the target, so the comparison below is
    // with the colour that will really be set.
    if (!useAlpha) target.a = renderer.GetAlpha();
    _fade.Stop();
    _fadeTarget.reset();
    // Written as a negation so that a NaN duration also sets the colour at once.
    if (!IsActive() || !(duration > 0) || target == renderer.GetColor()) return renderer.SetColor(target);
    // Must be set before the coroutine starts, which reads its goal from here.
    _fadeTarget = target;
    _fade = StartCoroutine(Fade(duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The present red, green and blue become the target, so a colour fade under way stops at the
    // colour it has reached.
    CrossFadeColor(canvasRenderer().GetColor().WithAlpha(alpha), duration, ignoreTimeScale, true);
}

Routine Graphic::Fade(float duration, bool ignoreTimeScale) {
    const Color from = canvasRenderer().GetColor();
    const Color to = *_fadeTarget;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The last step sets the target itself rather than a blend. With a duration of 0.1 and
        // frames of 0.04 the shares are 0.4 and 0.8, and the third frame, at 0.12, gives exactly
        // `to`.
        canvasRenderer().SetColor(elapsed < duration ? Color::Lerp(from, to, elapsed / duration) : to);
    }
    // Otherwise a later OnDisable would bring this colour back.
    _fadeTarget.reset();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    // Laying out changes sizes itself; marking the layout again from there would ask for another
    // pass over its own result.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    // The colour is baked into the vertices, so a new one shows only after the mesh is made again.
    mesh.AddQuad(GetPixelAdjustedRect(), ToColor32(_color), {0, 0, 1, 1});
}

void Graphic::OnAttached() {
    UIBehaviour::OnAttached();
    canvasRenderer();
}

void Graphic::OnEnable() {
    canvasRenderer()._graphic = this;
    SetAllDirty();
    AnnounceIfMask(WakesFirstOfItsTree());
}

// A fade cannot go on while the graphic is off, so it is cut short and its final colour set at
// once; the graphic comes back as if the fade had finished.
void Graphic::OnDisable() {
    _fade.Stop();
    if (CanvasRenderer* renderer = _renderer.get()) {
        renderer->Clear();
        if (_fadeTarget) renderer->SetColor(*_fadeTarget);
    }
    _fadeTarget.reset();
    // Asked of the registry directly, because SetLayoutDirty does nothing for an inactive graphic.
    CanvasUpdateRegistry::MarkLayoutForRebuild(rectTransform());
    AnnounceIfMask();
}

void Graphic::AnnounceIfMask(bool belowIsAsleep) {
    if (gameObject().FindComponent<Mask>()) NotifyOwnTree(&UIBehaviour::OnMaskingChanged, belowIsAsleep);
}

// The marks are taken down first: making a mesh may find that it has to be made again.
void Graphic::Rebuild(CanvasUpdate stage) {
    // Both marks wait for this stage, which leaves them standing when Rebuild is called for
    // another one.
    if (stage != CanvasUpdate::PreRender) return;
    if (std::exchange(_materialDirty, false)) UpdateMaterial();
    if (std::exchange(_verticesDirty, false)) UpdateGeometry();
}

void Graphic::UpdateGeometry() {
    ++PerRun<GraphicStats>().meshRebuilds;
    // The mesh is edited in place, so it must be cleared before anything is added.
    VertexHelper& mesh = canvasRenderer().EditMesh();
    mesh.Clear();
    const Rect rect = GetPixelAdjustedRect();
    // A rectangle turned inside out gets no mesh of its own, but the modifiers still run, on an
    // empty one. A size of zero is let through.
    if (rect.width >= 0 && rect.height >= 0) OnPopulateMesh(mesh);
    ForEachEnabled<IMeshModifier>(gameObject(), [&](auto& modifier) { modifier.ModifyMesh(mesh); });
}

void Graphic::UpdateMaterial() {
    // The material as modified, not the plain one: this is where masks and other modifiers take
    // effect.
    canvasRenderer().SetMaterial(materialForRendering());
    canvasRenderer().SetTexture(mainTexture());
}

void Graphic::Describe(Type<Graphic>& type) {
    type.Extends<UIBehaviour>()
        .Field("material", &Graphic::_material, Stored)
        .Property("material", &Graphic::material, &Graphic::SetMaterial)
        .Property("color", &Graphic::color, &Graphic::SetColor, Script | Stored)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget, Script | Stored)
        .Property("defaultMaterial", &Graphic::defaultMaterial)
        .Property("materialForRendering", &Graphic::materialForRendering)
        .Property("mainTexture", &Graphic::mainTexture)
        .Property("canvas", &Graphic::canvas)
        .Property("canvasRenderer", &Graphic::canvasRenderer)
        .Property("depth", &Graphic::depth)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Method("GetPixelAdjustedRect", &Graphic::GetPixelAdjustedRect)
        .Method("CrossFadeColor", &Graphic::CrossFadeColor)
        .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha);
}

void MaskableGraphic::SetMaskable(bool maskable) {
    if (Change(_maskable, maskable)) SetMaterialDirty();
}

// Depth 0 means "not masked", so a graphic that is not maskable keeps its material even below a
// mask.
int MaskableGraphic::stencilDepth() const { return _maskable ? Mask::GetStencilDepth(gameObject()) : 0; }

std::shared_ptr<Material> MaskableGraphic::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
    // Limited before the shift below, which turns the depth into a row of bits.
    const int depth = std::min(stencilDepth(), Mask::kDeepestNesting);
    if (depth == 0) return baseMaterial;
    // On the object of an enabled Mask the material is handed back without the test for the masks
    // around it.
    if (const auto* mask = gameObject().FindComponent<Mask>(); mask && mask->MaskEnabled()) return baseMaterial;
    // One low bit for each mask around the graphic: depth 1 gives 1, depth 3 gives 7.
    return StencilMaterial(baseMaterial, StencilState::Inside((1 << depth) - 1));
}

void MaskableGraphic::Describe(Type<MaskableGraphic>& type) {
    type.Extends<Graphic>()
        .Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable, Script | Stored)
        .Method("GetModifiedMaterial", [](MaskableGraphic& graphic, std::shared_ptr<Material> baseMaterial) {
            return graphic.GetModifiedMaterial(baseMaterial);
        });
}

}  // namespace kavrix
