/*
 * Shows a long list with few items, which are clones of a template and go back to a pool when they
 * scroll out of view. _startIndex and _endIndex are the first and last entry on show, and
 * OnUpdateData is told which entry an item now stands for. Each Update takes one step: a requested
 * reset, else an item at the end, else one at the start, else recycling. Callbacks may ask for a
 * reset in the middle of a walk, so the walks check Interrupted before each item and stop.
 */
#include "ui/widgets/infinite_scroll.h"

#include <algorithm>

#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/linear_layout_group.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr float kNearEdge = 10;
constexpr float kKeptSizesBeforeStart = 2;

// From a copy, which the callback cannot replace while it runs. An error in it must not cut a walk short.
template <class Function, class... Arguments>
void Tell(Function callback, Arguments... arguments) {
    if (callback) Guarded("list callback", [&] { callback(arguments...); });
}

}  // namespace

// Without a template the content's first child becomes one. It is hidden so that ShownItems does
// not take it for an entry. With no template at all, _init stays false and Update does nothing.
void InfiniteScroll::Awake() {
    if (!prefabItem && content && content->childCount() > 0) {
        prefabItem = RectTransform::Of(content->GetChild(0).gameObject());
    }
    _init = static_cast<bool>(prefabItem);
    if (_init) prefabItem->gameObject().SetActive(false);
}

float InfiniteScroll::GetPos(const RectTransform& item) const {
    return GetDimension(item.anchoredPosition() + content->anchoredPosition()) * OneOrMinusOne();
}

// A layout minimum of 0 or more wins over the measured size; -1 stands for none. With a spacing of
// 5, a minimum of 80 gives 85, and a rectangle of 100 without a minimum gives 105.
float InfiniteScroll::GetSize(const RectTransform& item) const {
    const auto element = item.GetComponent<LayoutElement>();
    const auto group = content->GetComponent<HorizontalOrVerticalLayoutGroup>();
    const float least = element ? GetDimension({element->minWidth(), element->minHeight()}) : -1;
    return (least >= 0 ? least : GetDimension(item.rect().size())) + (group ? group->spacing() : 0);
}

// Measured all at once: when an item goes, the content shifts at once but the others only at the next layout.
std::vector<InfiniteScroll::ShownItem> InfiniteScroll::ShownItems() const {
    std::vector<ShownItem> items;
    for (const auto& child : content->gameObject().children()) {
        RectTransform* item = child->activeSelf() ? RectTransform::Of(*child) : nullptr;
        if (item) items.push_back({item, GetPos(*item), GetSize(*item)});
    }
    return items;
}

// Resets only when the last entry on show no longer exists. With _endIndex at 9, a count of 10
// changes nothing and a count of 9 resets. A higher count needs no reset, as Update adds the new
// entries.
void InfiniteScroll::SetMaxCount(int count) {
    _maxCount = std::max(count, 0);
    if (_maxCount <= _endIndex) Reset();
}

// An end just before the start means that nothing is shown yet: index 5 sets the end to 4, and the
// first item shown then raises it to 5.
void InfiniteScroll::ResetByIndex(int startIndex) {
    startIndex = std::max(startIndex, 0);
    RequestReset(startIndex, startIndex - 1);
}

// Only notes the request, which the next Update carries out. Raising _resets tells a walk in
// progress that its indices are out of date.
void InfiniteScroll::RequestReset(int startIndex, int endIndex) {
    _startIndex = startIndex;
    _endIndex = endIndex;
    _nextTickReset = true;
    ++_resets;
}

void InfiniteScroll::_Reset() {
    if (!content) return;
    // Only now, so that the number of entries may be raised after the index was given.
    if (_startIndex > _maxCount) ResetByIndex(_maxCount);
    // Has to come after ResetByIndex, which sets the flag again, and before the callbacks, so that
    // a reset they ask for is still pending afterwards.
    _nextTickReset = false;
    const unsigned resets = ++_resets;
    ResetContentPos();
    Tell(OnRemove, kNone);
    if (Interrupted(resets)) return;

    for (const ShownItem& item : ShownItems()) {
        if (Interrupted(resets)) return;
        if (!item.rect) continue;
        // Items already on show are refilled in order before new ones are made. With 3 entries, a
        // start of 0 and five items in view, the first three get entries 0 to 2 and the other two
        // go to the pool.
        IsBeyondEnd(item) || _endIndex >= _maxCount - 1 ? ReturnToPool(*item.rect) : ShowNextEntry(*item.rect);
    }
}

void InfiniteScroll::ResetContentPos() {
    Vector2 position = content->anchoredPosition();
    position[_axis] = 0;
    content->SetAnchoredPosition(position);
}

void InfiniteScroll::Update() {
    if (!_init || !content || !prefabItem) return;
    if (_nextTickReset) return _Reset();

    const float scrolled = GetDimension(content->anchoredPosition()) * OneOrMinusOne();
    // With a view of 400 and a content of 1000, the end is near from 590 scrolled onwards, since
    // 1000 - 590 - 10 is 400.
    const bool nearEnd = viewSize() >= GetDimension(content->rect().size()) - scrolled - kNearEdge;
    const bool nearStart = scrolled < kNearEdge;
    if (nearEnd && _endIndex < _maxCount - 1) return AddAtEnd();
    if (nearStart && _startIndex > 0) return AddAtStart();
    // Near an edge nothing is recycled, so an item is not taken away where one may just have been
    // added.
    if (!nearEnd && !nearStart) Recycle();
}

RectTransform& InfiniteScroll::NewItem() {
    // Drops pooled items whose objects have been destroyed meanwhile.
    std::erase(_pool, nullptr);
    if (_pool.empty()) {
        // Such a template would clone the list along with the item.
        if (content->IsChildOf(*prefabItem))
            throw std::invalid_argument("A list's content lies inside its item template");
        GameObject& clone = Instantiate(prefabItem->gameObject(), content.get());
        clone.SetName(prefabItem->name());
        _pool.emplace_back(RectTransform::Of(clone));
    }
    RectTransform& item = *_pool.back();
    _pool.pop_back();
    item.gameObject().SetActive(true);
    return item;
}

// The item stays a child of the content; being inactive is what keeps it out of ShownItems.
void InfiniteScroll::ReturnToPool(RectTransform& item) {
    _pool.emplace_back(item);
    item.gameObject().SetActive(false);
}

void InfiniteScroll::AddAtEnd() {
    RectTransform& item = NewItem();
    // A pooled item still has its old place among the children, while the walks rely on their
    // order being that of the entries.
    item.SetAsLastSibling();
    ShowNextEntry(item);
}

void InfiniteScroll::ShowNextEntry(RectTransform& item) {
    if (_startIndex == kNone) _startIndex = 0;
    Tell(OnUpdateData, ++_endIndex, Handle(item));
}

void InfiniteScroll::AddAtStart() {
    RectTransform& item = NewItem();
    item.SetAsFirstSibling();
    ShiftContent(GetSize(item));
    Tell(OnUpdateData, --_startIndex, Handle(item));
}

// Makes up for an item that comes or goes at the start, so that the others stay where they are.
void InfiniteScroll::ShiftContent(float distance) {
    content->SetAnchoredPosition(content->anchoredPosition() + GetVector(distance));
    // Remembered for OnDrag, which has to know that the content moved by other means than the
    // pointer.
    _dragOffset += GetVector(distance);
}

void InfiniteScroll::Recycle() {
    const unsigned resets = _resets;
    int walked = 0;
    for (const ShownItem& item : ShownItems()) {
        if (Interrupted(resets)) return;
        if (!item.rect) continue;
        // For items of 100, one that has passed by 201 goes and one at 200 stays. The content is
        // then still about 101 past its start, too far for the next Update to bring the item
        // straight back.
        if (item.passed > kKeptSizesBeforeStart * item.size) {
            ReturnToPool(*item.rect);
            ShiftContent(-item.size);
            // The index has already moved on when the callback runs, so a reset requested there is
            // not overwritten.
            Tell(OnRemove, _startIndex++);
        } else if (IsBeyondEnd(item) || walked > _endIndex) {
            ReturnToPool(*item.rect);
            // A child that the layout left shown stands for no entry.
            if (_endIndex != kNone) Tell(OnRemove, _endIndex--);
        }
        ++walked;
    }
}

void InfiniteScroll::OnBeginDrag(PointerEventData& event) {
    _dragOffset = {};
    ScrollRect::OnBeginDrag(event);
}

void InfiniteScroll::OnDrag(PointerEventData& event) {
    // The drag counts from where the content stood at its beginning, so a shift has to begin it anew.
    if (_dragOffset != Vector2{}) {
        // Ending and beginning the drag takes the content's present position as the new origin.
        // OnBeginDrag also clears the offset, so one shift restarts the drag only once.
        OnEndDrag(event);
        OnBeginDrag(event);
    }
    ScrollRect::OnDrag(event);
}

void InfiniteScroll::Describe(Type<InfiniteScroll>& type) {
    using Self = InfiniteScroll;
    // With _Reset registered too, a script can reset at once instead of waiting for the next
    // Update.
    type.Extends<ScrollRect>()
        .Field("prefabItem", &Self::prefabItem, Stored | Script)
        .Field("_maxCount", &Self::_maxCount, Stored)
        .Field("_pool", &Self::_pool, Script)
        .Field("OnUpdateData", &Self::OnUpdateData, Script)
        .Field("OnRemove", &Self::OnRemove, Script)
        .Property("MaxCount", &Self::MaxCount, &Self::SetMaxCount)
        .Method("Reset", &Self::Reset)
        .Method("ResetByIndex", &Self::ResetByIndex)
        .Method("_Reset", &Self::_Reset);
}

void InfiniteHorizontalScroll::Describe(Type<InfiniteHorizontalScroll>& type) { type.Extends<InfiniteScroll>(); }

void InfiniteVerticalScroll::Describe(Type<InfiniteVerticalScroll>& type) { type.Extends<InfiniteScroll>(); }

}  // namespace kavrix
