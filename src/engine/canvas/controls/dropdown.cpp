/*
 * Shows the chosen option in a caption and, when clicked, opens a list made from a template. Show
 * copies the template, FillList adds a row for each option, and SetUpItem ties each row to its
 * index; choosing one hides the list and then sets the value. Behind the list lies a transparent
 * blocker over the whole canvas, whose click closes the list. Both objects are made anew at each
 * opening and destroyed by Hide, so nothing changed in them lasts.
 */
#include "engine/canvas/controls/dropdown.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"

namespace kavrix {
namespace {

constexpr int kListSortingOrder = 30000;

// What stands in `clone` where `part` stands in `source`; null when it is not at or below that.
GameObject* Counterpart(const GameObject* part, const GameObject& source, GameObject& clone) {
    // Climbs from the part to the source, then comes back down the clone by the same sibling
    // indices. It therefore needs both trees to have the same order of children: a part that is
    // child 1 of child 0 is looked up as just that in the clone.
    if (!part) return nullptr;
    if (part == &source) return &clone;
    const GameObject* parent = Counterpart(part->parent(), source, clone);
    return parent ? &parent->transform().GetChild(part->transform().GetSiblingIndex()).gameObject() : nullptr;
}

template <class T>
Handle<T> Counterpart(Handle<T> part, const GameObject& source, GameObject& clone) {
    // A null part, or one outside the source, gives a null handle, which ShowOption passes over.
    const GameObject* object = part ? Counterpart(&part->gameObject(), source, clone) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

void ShowOption(const Dropdown::OptionData& option, Handle<Text> label, Handle<Image> image) {
    if (label) label->SetText(option.text);
    if (!image) return;
    image->SetSprite(option.image);
    // Without a sprite the image is switched off, or it would show as a plain rectangle.
    image->SetEnabled(option.image != nullptr);
}

void BringToFront(GameObject& object, int sortingOrder) {
    Canvas& canvas = object.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    // A canvas with its own sorting needs its own raycaster to receive clicks.
    object.GetOrAddComponent<GraphicRaycaster>();
}

// A list that would leave the canvas opens on the other side of its dropdown.
void KeepInside(RectTransform& list, const RectTransform& root) {
    // Only the height is checked, and the first corner outside decides.
    for (const Vector3& corner : list.GetWorldCorners()) {
        const float y = root.InverseTransformPoint(corner).y;
        if (y >= root.rect().yMin() && y <= root.rect().yMax()) continue;
        const auto mirrored = [](Vector2 x, Vector2 y) { return Vector2{x.x, 1 - y.y}; };
        // Mirrors the list from top to bottom. A list hung below its parent, with both anchors at
        // y 0, the pivot at 1 and an offset of -2, ends up above it with anchors at 1, pivot 0 and
        // offset 2. The anchors trade places so that the minimum stays below the maximum.
        list.SetPivot(mirrored(list.pivot(), list.pivot()));
        list.Place(mirrored(list.anchorMin(), list.anchorMax()), mirrored(list.anchorMax(), list.anchorMin()),
                   Vector2::Scale(list.anchoredPosition(), {1, -1}), list.sizeDelta());
        return;
    }
}

}  // namespace

// With three options 7 becomes 2 and -1 becomes 0. Without options the upper limit is -1, so the
// lower limit has to be applied last to give 0. The cast comes before the subtraction, as an
// unsigned size would wrap around.
int Dropdown::Permitted(int value) const { return std::max(std::min(value, static_cast<int>(options.size()) - 1), 0); }

void Dropdown::Set(int value, bool notify) {
    if (!Change(_value, Permitted(value))) return;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set directly, so clearing the options does not notify the listeners.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The value is limited again because the options are open to change without passing Set.
    ShowOption(options.empty() ? OptionData{} : options[Permitted(_value)], captionText, captionImage);
}

void Dropdown::Show() {
    const Canvas* canvas = Canvas::Enclosing(gameObject());
    // A list that is already open is left as it is.
    if (_list || !canvas || !IsUsable()) return;
    const Handle<Toggle> item = listTemplate ? listTemplate->GetComponentInChildren<Toggle>(true) : nullptr;
    // The toggle must lie below the template, since its parent is what holds the rows.
    if (!item || &item->gameObject() == &listTemplate->gameObject()) {
        throw std::runtime_error("The dropdown \"" + name() + "\" needs a list template with a toggle below it");
    }

    // Switched off before copying; the copy is switched on at the end, when it is filled and
    // placed.
    listTemplate->gameObject().SetActive(false);
    GameObject& list = Instantiate(listTemplate->gameObject(), listTemplate->parent().get());
    _list = list;
    list.SetName("Dropdown List");
    BringToFront(list, kListSortingOrder);
    RectTransform& listRect = list.UseTransform<RectTransform>();
    FillList(listRect, *item);
    KeepInside(listRect, canvas->rootCanvas().rectTransform());
    _blocker = MakeBlocker(canvas->rootCanvas());
    list.SetActive(true);
}

void Dropdown::FillList(RectTransform& list, const Toggle& item) {
    // Must be found before rows are added, while the copy still matches the template.
    GameObject& pattern = *Counterpart(&item.gameObject(), listTemplate->gameObject(), list.gameObject());
    RectTransform& rows = pattern.parent()->UseTransform<RectTransform>();
    const float rowHeight = item.rectTransform().rect().height;
    const int count = static_cast<int>(options.size());

    for (int index = 0; index < count; ++index) {
        GameObject& row = Instantiate(pattern, &rows);
        row.UseTransform<RectTransform>().SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, rowHeight * index,
                                                                        rowHeight);
        SetUpItem(row, item, index);
    }
    // Hidden only after the loop, as every row is copied from it.
    pattern.SetActive(false);

    const float height = rowHeight * count;
    // Rows that need less room than their parent offers shrink the list. With a list of 160, a
    // parent of 150 and three rows of 20, the spare is 90 and the list becomes 70. When the rows
    // lie directly in the list, the last line alone sizes it.
    const float spare =
        &rows == &list ? 0 : rows.gameObject().parent()->UseTransform<RectTransform>().rect().height - height;
    if (spare > 0) list.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, list.rect().height - spare);
    rows.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

void Dropdown::SetUpItem(GameObject& row, const Toggle& item, int index) {
    row.SetName("Item " + std::to_string(index));
    row.SetActive(true);
    ShowOption(options[index], Counterpart(itemText, item.gameObject(), row),
               Counterpart(itemImage, item.gameObject(), row));

    Toggle& toggle = *row.GetComponent<Toggle>();
    // Taken out of its group and set before the listener is added, so that marking the current row
    // does not count as a choice.
    toggle.SetGroup(nullptr);
    toggle.SetIsOn(index == _value);
    // The new state is ignored: clicking the marked row turns it off, yet still closes the list.
    // The handle covers a dropdown that is gone by then.
    toggle.onValueChanged.AddListener([self = Handle(this), index](bool) {
        if (!self) return;
        self->Hide();
        self->SetValue(index);
    });
}

GameObject& Dropdown::MakeBlocker(const Canvas& root) {
    GameObject& blocker = GameObject::Create("Blocker", &root.transform());
    blocker.SetLayer(gameObject().layer());
    blocker.UseTransform<RectTransform>().StretchOverParent();
    // One below the list, so that the rows stay clickable while everything of a lower order is
    // covered.
    BringToFront(blocker, kListSortingOrder - 1);
    // Invisible, but still a graphic for the raycaster to hit.
    blocker.AddComponent<Image>().SetColor(Color::clear());
    blocker.AddComponent<Button>().onClick.AddListener([self = Handle(this)] {
        if (self) self->Hide();
    });
    return blocker;
}

void Dropdown::Hide() {
    // Both handles are emptied before anything is switched off, so a nested Hide finds nothing to
    // do and Show can open a new list.
    for (const Handle<GameObject> part : {std::exchange(_list, nullptr), std::exchange(_blocker, nullptr)}) {
        if (part) part->SetActive(false);
        Destroy(part);
    }
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (event.isLeftButton()) Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (listTemplate) listTemplate->gameObject().SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and the blocker are not children of the dropdown, so they would stay on screen
    // without this.
    Hide();
}

void Dropdown::OptionData::Describe(Type<OptionData>& type) {
    type.Constructor<>()
        .Constructor<std::string>()
        .Static(
            "Parse", [](const std::string& text) { return OptionData{text}; }, Native)
        .Field("text", &OptionData::text, Stored | Script)
        .Field("image", &OptionData::image, Stored | Script);
}

void Dropdown::Describe(Type<Dropdown>& type) {
    // "value" appears twice: storage fills the field directly, without notifying, while the
    // property goes through SetValue.
    type.Extends<Selectable>()
        .Field("template", &Dropdown::listTemplate, Stored | Script)
        .Field("captionText", &Dropdown::captionText, Stored | Script)
        .Field("captionImage", &Dropdown::captionImage, Stored | Script)
        .Field("itemText", &Dropdown::itemText, Stored | Script)
        .Field("itemImage", &Dropdown::itemImage, Stored | Script)
        .Field("options", &Dropdown::options, Stored | Script)
        .Field("value", &Dropdown::_value, Stored)
        .Field("onValueChanged", &Dropdown::onValueChanged, Script)
        .Property("value", &Dropdown::value, &Dropdown::SetValue)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("AddOptions", &Dropdown::AddOptions)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

}  // namespace kavrix
