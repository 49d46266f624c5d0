/*
 * Shows numbers through rows of digit pickers, and currency amounts through an icon and a label.
 * Both digit widgets list their pickers from the lowest place up and choose pictures by index, so
 * the pickers' tables must hold the digits 0 to 9 in order. One takes a string and pads it with
 * zeros; the other takes an integer and hides the places it does not need.
 */
#include "ui/widgets/value_widgets.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {

void UIImagePickerController::SetValue(const std::string& value) {
    if (DigitalImgs.empty()) return;
    Value = value;
    // In UTF-16 an accented letter, for example, can take one place instead of one for each of its
    // UTF-8 bytes.
    const std::u16string characters = ToUtf16(value);
    auto next = characters.rbegin();
    for (const Handle<UIImagePicker> picker : DigitalImgs) {
        // Read from the right: "42" on four pickers gives 2, 4, 0, 0. Characters beyond the last
        // picker are dropped.
        const char16_t character = next == characters.rend() ? u'0' : *next++;
        // A sign or separator uses up a place but leaves that picker as it was.
        if (picker && IsAsciiDigit(character)) picker->SetCurTagByIndex(character - u'0');
    }
}

void UIImagePickerController::Describe(Type<UIImagePickerController>& type) {
    using Self = UIImagePickerController;
    type.Extends<Behaviour>()
        .Field("DigitalImgs", &Self::DigitalImgs, Stored | Script)
        .Field("Value", &Self::Value, Stored | Script)
        .Field("ZeroIsNegative", &Self::ZeroIsNegative, Stored | Script)
        .Method("SetValue", &Self::SetValue);
}

void UIDigital::SetValue(int value) {
    if (DigitalImgs.empty()) return;
    Value = value;
    // A copy, because showing an object can run a script.
    const auto pickers = DigitalImgs;
    // Widened first, since the absolute value of the lowest int does not fit an int. A negative
    // value without a SubObj is shown as 0, though Value keeps it.
    std::int64_t rest = value < 0 && !SubObj ? 0 : std::abs(std::int64_t{value});
    const bool isZero = rest == 0;
    const bool negative = isZero ? ZeroIsNegative : value < 0;
    ShowPart(SubObj, negative);
    ShowPart(PlusObj, !negative);

    if (isZero && pickers.front()) pickers.front()->SetCurTagByIndex(0);
    // For 305 on five pickers the first three get 5, 0 and 3 and the others are hidden; the inner
    // 0 is shown because 30 is still left at its place. For 0 the loop starts at 1, so it does not
    // hide the first picker.
    for (size_t place = isZero ? 1 : 0; place < pickers.size(); ++place, rest /= 10) {
        if (pickers[place] && rest > 0) pickers[place]->SetCurTagByIndex(static_cast<int>(rest % 10));
        ShowPart(pickers[place], rest > 0);
    }
}

void UIDigital::Describe(Type<UIDigital>& type) {
    type.Extends<Behaviour>()
        .Field("PlusObj", &UIDigital::PlusObj, Stored | Script)
        .Field("SubObj", &UIDigital::SubObj, Stored | Script)
        .Field("DigitalImgs", &UIDigital::DigitalImgs, Stored | Script)
        .Field("Value", &UIDigital::Value, Stored | Script)
        .Field("ZeroIsNegative", &UIDigital::ZeroIsNegative, Stored | Script)
        .Method("SetValue", &UIDigital::SetValue);
}

void UICurrency::SetCurrency(const std::string& currencyTag, int count, bool bEnough) {
    if (!bEnough) return SetCurrencyWithColor(currencyTag, count, "#FF0000FF");
    SetCurrencyString(currencyTag, std::to_string(count));
}

void UICurrency::SetCurrencyWithColor(const std::string& currencyTag, int count, const std::string& colorTag) {
    // The colour goes in as rich text markup around the number, so the label's own colour is not
    // changed and needs no resetting for the next amount.
    SetCurrencyString(currencyTag, Format("<color={0}>{1}</color>", colorTag, count));
}

void UICurrency::SetCurrencyString(const std::string& currencyTag, const std::string& showText) {
    if (CurrencyIcon) CurrencyIcon->SetCurTag(currencyTag);
    SetCurrencyStringOnly(showText);
}

void UICurrency::SetCurrencyStringOnly(const std::string& showText) { SetPartText(_Count, showText); }

void UICurrency::Describe(Type<UICurrency>& type) {
    type.Extends<Behaviour>()
        .Field("CurrencyIcon", &UICurrency::CurrencyIcon, Stored | Script)
        .Field("_Count", &UICurrency::_Count, Stored | Script)
        .Method("SetCurrency", &UICurrency::SetCurrency)
        .Method("SetCurrencyOnly", &UICurrency::SetCurrencyOnly)
        .Method("SetCurrencyWithColor", &UICurrency::SetCurrencyWithColor)
        .Method("SetCurrencyString", &UICurrency::SetCurrencyString)
        .Method("SetCurrencyStringOnly", &UICurrency::SetCurrencyStringOnly);
}

}  // namespace kavrix
