// Makes a horizontal scroll view come to rest on whole pages. Pages count from 0 to `maxPage`; a drag moves by up to
// two of them, and the page event reports each page that the view passes and, a frame after arriving, the one it rests
// on.
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/canvas/events/event_handlers.h"
#include "engine/reflect/event.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Button;
class ScrollRect;

class VQScrollRectSnap : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    using SnapEvent = std::function<void(int page)>;
    using VQScrollRectSnapEvent = Event<int>;

    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    float speed = 1;        // whole scroll ranges in a second
    bool SnapOnce = false;  // a drag leaves the snap under way alone
    Handle<Button> prevBtn;
    Handle<Button> nextBtn;
    VQScrollRectSnapEvent onSnapFinished;
    SnapEvent OnSnapFinished;  // kept for the scripts; the view never calls it

    int maxPage() const { return _maxPage; }
    // 0 disables the component, anything else enables it.
    void SetMaxPage(int maxPage);
    // The page that the view is on, or on its way to.
    int getCurrentSnapPage() const { return _snapPageIdx; }

    void Snap(bool forward);
    void PrevPage() { Snap(false); }
    void NextPage() { Snap(true); }
    // These two ignore a page that does not exist. The second jumps there and reports nothing.
    virtual void SnapToPage(int pageIdx, bool disableEffect);
    void ForceSnapToPage(int pageIdx);
    void SetButtonVisible(bool visible);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    static void Describe(Type<VQScrollRectSnap>& type);

protected:
    void Awake() override;
    bool HasPage(int page) const { return page >= 0 && page <= _maxPage; }

private:
    float PositionOf(int page) const;
    int PageAt(float position) const;
    std::optional<float> LocalX(const PointerEventData& event) const;
    void Turn(float distance);
    void StopSnap();
    void StartSnap();
    Routine SnapRect(std::shared_ptr<const bool> stopped);

    Handle<ScrollRect> _scrollRect;
    int _maxPage = 0;
    int _snapPageIdx = 0;
    // The drags that move by one page and by two, in widths of the view.
    float _minSnapPageWidth = 0.15f;
    float _snapPageWidth = 1;
    float _startPos = 0;
    // The latest snap's stop flag, kept when that ends by itself. A routine handle would not do: the first step, and so
    // a listener that snaps elsewhere, runs before there is one.
    std::shared_ptr<bool> _snapStopped;
};

}  // namespace kavrix
