// Amounts shown by pickers and labels. A digit's picker has the sprites of 0 to 9 at those indexes of its table, and a
// row of digits is listed from the right; what does not fit at the left is dropped.
#pragma once

#include "ui/widgets/ui_image_picker.h"

namespace kavrix {

class Text;

// A text of digits, filled up with zeros. Any other character leaves its picker as it is.
class UIImagePickerController : public Behaviour {
public:
    std::vector<Handle<UIImagePicker>> DigitalImgs;
    std::string Value;
    bool ZeroIsNegative = false;  // kept for the scripts

    void SetValue(const std::string& value);

    static void Describe(Type<UIImagePickerController>& type);
};

// A number with its sign and without leading zeros. Without a minus sign, a negative number is shown as 0.
class UIDigital : public Behaviour {
public:
    Handle<GameObject> PlusObj;
    Handle<GameObject> SubObj;
    std::vector<Handle<UIImagePicker>> DigitalImgs;
    int Value = 0;
    bool ZeroIsNegative = false;

    void SetValue(int value);

    static void Describe(Type<UIDigital>& type);
};

class UICurrency : public Behaviour {
public:
    Handle<UIImagePicker> CurrencyIcon;
    Handle<Text> _Count;

    // Red unless there is enough.
    void SetCurrency(const std::string& currencyTag, int count, bool bEnough);
    void SetCurrencyOnly(int count) { SetCurrencyStringOnly(std::to_string(count)); }
    // The colour as markup writes it: "#80FF80".
    void SetCurrencyWithColor(const std::string& currencyTag, int count, const std::string& colorTag);
    void SetCurrencyString(const std::string& currencyTag, const std::string& showText);
    void SetCurrencyStringOnly(const std::string& showText);

    static void Describe(Type<UICurrency>& type);
};

}  // namespace kavrix
