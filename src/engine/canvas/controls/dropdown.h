// A choice among options. A click opens a clone of the layout's list template, with one toggle for each option, above
// everything else and over a blocker that closes it again.
#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/reflect/event.h"

namespace kavrix {

class Canvas;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;

        static void Describe(Type<OptionData>& type);
    };

    // Inactive, with one toggle somewhere below it: the item, which holds `itemText` and `itemImage`.
    Handle<RectTransform> listTemplate;
    Handle<Text> captionText;
    Handle<Image> captionImage;
    Handle<Text> itemText;
    Handle<Image> itemImage;
    // After changing these directly, call RefreshShownValue.
    std::vector<OptionData> options;
    Event<int> onValueChanged;

    int value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    bool isExpanded() const { return static_cast<bool>(_list); }
    // Throws when the template is missing or has no item.
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData&) override { Show(); }
    void OnCancel(BaseEventData&) override { Hide(); }

    static void Describe(Type<Dropdown>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    int Permitted(int value) const;
    void FillList(RectTransform& list, const Toggle& item);
    void SetUpItem(GameObject& row, const Toggle& item, int index);
    GameObject& MakeBlocker(const Canvas& root);

    int _value = 0;
    Handle<GameObject> _list;
    Handle<GameObject> _blocker;
};

}  // namespace kavrix
