// A scroll view for long lists that keeps only the items near its viewport. It adds one item a frame where the content
// runs out, pools those that have moved far away, and tells the scripts which entry each item now shows. A layout
// group on the content places the items; the content is anchored at the edge where the list starts.
#pragma once

#include "engine/canvas/controls/scroll_rect.h"

namespace kavrix {

class InfiniteScroll : public ScrollRect {
public:
    using InfiniteScrollUpdateEvent = std::function<void(int index, Handle<RectTransform> item)>;
    using InfiniteScrollRemoveEvent = std::function<void(int index)>;

    Handle<RectTransform> prefabItem;          // the content's first child unless set
    std::vector<Handle<RectTransform>> _pool;  // hidden children of the content
    InfiniteScrollUpdateEvent OnUpdateData;
    InfiniteScrollRemoveEvent OnRemove;  // with -1 before a reset

    // The number of entries. One that leaves out an entry that is shown resets the list.
    int MaxCount() const { return _maxCount; }
    void SetMaxCount(int count);

    // These refill the list in the next frame, from its first entry or from the given one.
    void Reset() { RequestReset(kNone, kNone); }
    void ResetByIndex(int startIndex);
    // The refill itself.
    void _Reset();

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    void OnLoaded() override { SetMaxCount(_maxCount); }
    static void Describe(Type<InfiniteScroll>& type);

protected:
    explicit InfiniteScroll(int axis) : _axis(axis) {}

private:
    static constexpr int kNone = -1;

    struct ShownItem {
        Handle<RectTransform> rect;
        float passed;  // how far its pivot lies before the viewport's start
        float size;
    };

    void Awake() override;
    void Update() override;

    float GetDimension(Vector2 vector) const { return vector[_axis]; }
    // The sign of the content's position as it scrolls on.
    float OneOrMinusOne() const { return _axis == 0 ? -1 : 1; }
    Vector2 GetVector(float distance) const { return _axis == 0 ? Vector2{-distance, 0} : Vector2{0, distance}; }
    float GetPos(const RectTransform& item) const;
    // With the spacing that follows it.
    float GetSize(const RectTransform& item) const;
    float viewSize() const { return GetDimension(rectTransform().rect().size()); }
    bool IsBeyondEnd(const ShownItem& item) const { return item.passed < -(viewSize() + item.size); }
    std::vector<ShownItem> ShownItems() const;

    void RequestReset(int startIndex, int endIndex);
    void ResetContentPos();
    void ShiftContent(float distance);
    RectTransform& NewItem();
    void ReturnToPool(RectTransform& item);
    void AddAtStart();
    void AddAtEnd();
    void ShowNextEntry(RectTransform& item);
    void Recycle();
    // Whether a callback has reset or destroyed the list since `_resets` was read.
    bool Interrupted(unsigned resets) const { return resets != _resets || !alive() || !content; }

    int _axis;
    int _maxCount = 20;
    int _startIndex = kNone;
    int _endIndex = kNone;
    bool _init = false;
    bool _nextTickReset = false;
    unsigned _resets = 0;
    Vector2 _dragOffset;  // by which the list has shifted its content during the drag
};

class InfiniteHorizontalScroll : public InfiniteScroll {
public:
    InfiniteHorizontalScroll() : InfiniteScroll(0) {}
    static void Describe(Type<InfiniteHorizontalScroll>& type);
};

class InfiniteVerticalScroll : public InfiniteScroll {
public:
    InfiniteVerticalScroll() : InfiniteScroll(1) {}
    static void Describe(Type<InfiniteVerticalScroll>& type);
};

}  // namespace kavrix
