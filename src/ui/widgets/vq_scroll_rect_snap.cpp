/*
 * Picks a target page from a drag, a button or a call, and moves the scroll view there frame by
 * frame. The target, `_snapPageIdx`, changes at once, while the view follows in a coroutine. It
 * must be set before that routine starts, because the routine reads it in its first step.
 * Listeners of the page event run in between and may snap again, hide the object or destroy it, so
 * the code tests its state again after reporting a passed page.
 */
#include "ui/widgets/vq_scroll_rect_snap.h"

#include <algorithm>

#include "core/vq_debug.h"
#include "engine/base/frame_time.h"
#include "engine/base/numbers.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/reflect/type.h"
#include "ui/widgets/layout_parts.h"
#include "ui/widgets/wnd_form_extensions.h"
#include "ui/widgets/wnd_form_utility.h"

namespace kavrix {
namespace {

// Added before truncation, so that a position meant as page 2 that comes out as 1.9999 still
// counts as 2.
constexpr float kRounding = 0.001f;  // of a page

}  // namespace

void VQScrollRectSnap::Awake() {
    if (!_scrollRect) _scrollRect = WndFormUtility::FindInParents<ScrollRect>(gameObject());
    if (_maxPage == 0) {
        VQDebug::LogWarning("請設定 Scroll Rect Snap 的 Max Page！");
        return SetEnabled(false);
    }
    for (const auto& [button, forward] : {std::pair(prevBtn, false), std::pair(nextBtn, true)}) {
        if (!button) continue;
        // The button may outlive this component, so the listener tests a handle instead of keeping
        // `this`.
        button->onClick.AddListener([self = Handle(this), forward = forward] {
            if (self) self->Snap(forward);
        });
    }
}

void VQScrollRectSnap::SetMaxPage(int maxPage) {
    _maxPage = maxPage;
    SetEnabled(maxPage != 0);
}

void VQScrollRectSnap::SetButtonVisible(bool visible) {
    ShowPart(prevBtn, visible);
    ShowPart(nextBtn, visible);
}

// With `_maxPage` 4, page 1 lies at 0.25 and page 4 at 1. The test avoids a division by zero.
float VQScrollRectSnap::PositionOf(int page) const {
    return _maxPage > 0 ? static_cast<float>(page) / static_cast<float>(_maxPage) : 0;
}

// With `_maxPage` 4, position 0.6 gives 2.4 and so page 2. A negative position gives 0, but the
// upper end is not limited here.
int VQScrollRectSnap::PageAt(float position) const {
    return std::max(TruncateToInt(position * static_cast<float>(_maxPage) + kRounding), 0);
}

// Both ends of a drag are measured in the scroll rect's own space, so their difference can be
// divided by its width. Without a point the callers leave the page alone.
std::optional<float> VQScrollRectSnap::LocalX(const PointerEventData& event) const {
    if (!_scrollRect || _maxPage <= 0) return std::nullopt;
    const auto point = event.pointerPressRaycast.LocalPoint(_scrollRect->rectTransform(), event.position);
    return point ? std::optional(point->x) : std::nullopt;
}

void VQScrollRectSnap::OnBeginDrag(PointerEventData& event) {
    if (_scrollRect) _scrollRect->OnBeginDrag(event);
    const auto x = LocalX(event);
    if (!x) return;
    _startPos = *x;
    if (!SnapOnce) StopSnap();
}

void VQScrollRectSnap::OnDrag(PointerEventData& event) {
    if (_scrollRect) _scrollRect->OnDrag(event);
}

void VQScrollRectSnap::OnEndDrag(PointerEventData& event) {
    if (_scrollRect) _scrollRect->OnEndDrag(event);
    const auto x = LocalX(event);
    if (x && *x != _startPos) Turn((*x - _startPos) / WndFormExtensions::GetWidth(_scrollRect->rectTransform()));
}

// `distance` is in widths of the view; a drag to the left leads to later pages.
void VQScrollRectSnap::Turn(float distance) {
    const bool forward = distance < 0;
    if (_snapPageIdx == (forward ? _maxPage : 0)) return;

    // With the defaults 0.15 and 1, a drag of 0.1 turns 0 pages and glides back, 0.4 turns 1 and
    // 1.2 turns 2.
    const int pages = std::abs(distance) < _minSnapPageWidth ? 0 : std::abs(distance) < _snapPageWidth ? 1 : 2;
    const int room = forward ? _maxPage - _snapPageIdx : _snapPageIdx;
    const int direction = forward ? 1 : -1;
    _snapPageIdx += direction * std::min(pages, room);
    // The drag may already have carried the view past the page in the middle, where `SnapRect`
    // would no longer notice it. From page 1 to 3, this reports 2.
    if (pages == 2 && room >= 2) onSnapFinished.Invoke(_snapPageIdx - direction);
    if (!alive() || !gameObject().activeInHierarchy()) return;

    if (!SnapOnce) StopSnap();
    StartSnap();
}

// Counts from the target and not from where the view is, so two quick presses lead two pages on.
void VQScrollRectSnap::Snap(bool forward) {
    if (_maxPage <= 0 || (forward ? _snapPageIdx >= _maxPage : _snapPageIdx == 0)) return;
    StopSnap();
    _snapPageIdx += forward ? 1 : -1;
    StartSnap();
}

void VQScrollRectSnap::SnapToPage(int pageIdx, bool disableEffect) {
    if (!HasPage(pageIdx)) return;
    if (disableEffect) {
        ForceSnapToPage(pageIdx);
        return onSnapFinished.Invoke(pageIdx);
    }
    StopSnap();
    _snapPageIdx = pageIdx;
    StartSnap();
}

void VQScrollRectSnap::ForceSnapToPage(int pageIdx) {
    if (!HasPage(pageIdx)) return;
    // A routine still running would pull the view away from the new position in its next step.
    StopSnap();
    _snapPageIdx = pageIdx;
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(PositionOf(pageIdx));
}

void VQScrollRectSnap::StopSnap() {
    // The routine shares the flag and sees it set even after this pointer is cleared. A second
    // call does nothing.
    if (const auto stopped = std::exchange(_snapStopped, nullptr)) *stopped = true;
}

void VQScrollRectSnap::StartSnap() {
    _snapStopped = std::make_shared<bool>(false);
    StartCoroutine(SnapRect(_snapStopped));
}

Routine VQScrollRectSnap::SnapRect(std::shared_ptr<const bool> stopped) {
    if (!_scrollRect) throw NullReferenceError("Scroll Rect can not be null");
    const int target = _snapPageIdx;
    const float start = _scrollRect->horizontalNormalizedPosition();
    const float end = PositionOf(target);
    // From 0.25 to 0.5 at speed 0.5 takes half a second.
    const float duration = std::abs((end - start) / speed);
    int page = PageAt(start);

    for (float t = 0; t < 1;) {
        // A view already in place gives a duration of 0, and a speed of 0 gives infinity or NaN.
        // These finish in a single step.
        t = duration > 0 && std::isfinite(duration) ? std::min(t + Time::deltaTime() / duration, 1.0f) : 1;
        const float position = t < 1 ? Mathf::Lerp(start, end, curve.Evaluate(t)) : end;
        // Limited to the target, so a curve that overshoots reports no page beyond it.
        const int reached = end < start ? std::max(PageAt(position), target) : std::min(PageAt(position), target);
        // The target is left out here, as it is reported after the loop.
        if (Change(page, reached) && page != _snapPageIdx) onSnapFinished.Invoke(page);
        if (*stopped || !alive() || !_scrollRect) co_return;

        _scrollRect->SetHorizontalNormalizedPosition(position);
        co_await WaitForEndOfFrame();
        if (*stopped) co_return;
    }
    // Comes after the wait that follows the last move, so the view has already been at rest for
    // the end of a frame.
    onSnapFinished.Invoke(_snapPageIdx);
}

void VQScrollRectSnap::Describe(Type<VQScrollRectSnap>& type) {
    using Self = VQScrollRectSnap;
    type.Extends<Behaviour>()
        .Field("_scrollRect", &Self::_scrollRect, Stored)
        .Field("_maxPage", &Self::_maxPage, Stored)
        .Field("_minSnapPageWidth", &Self::_minSnapPageWidth, Stored)
        .Field("_snapPageWidth", &Self::_snapPageWidth, Stored)
        .Field("curve", &Self::curve, Stored | Script)
        .Field("speed", &Self::speed, Stored | Script)
        .Field("SnapOnce", &Self::SnapOnce, Stored | Script)
        .Field("prevBtn", &Self::prevBtn, Stored | Script)
        .Field("nextBtn", &Self::nextBtn, Stored | Script)
        .Field("onSnapFinished", &Self::onSnapFinished, Script)
        .Field("OnSnapFinished", &Self::OnSnapFinished, Script)
        .Property("maxPage", &Self::maxPage, &Self::SetMaxPage)
        .Method("getCurrentSnapPage", &Self::getCurrentSnapPage)
        .Method("Snap", &Self::Snap)
        .Method("PrevPage", &Self::PrevPage)
        .Method("NextPage", &Self::NextPage)
        .Method("SnapToPage", &Self::SnapToPage)
        .Method("ForceSnapToPage", &Self::ForceSnapToPage)
        .Method("SetButtonVisible", &Self::SetButtonVisible)
        .Method("OnBeginDrag", &Self::OnBeginDrag)
        .Method("OnDrag", &Self::OnDrag)
        .Method("OnEndDrag", &Self::OnEndDrag);
}

}  // namespace kavrix
