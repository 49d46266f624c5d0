// The client's language, by which the windows choose their fonts.
#pragma once

#include <string>

namespace kavrix {

class StringLocalize {
public:
    enum class ELang { Lang_NULL, Lang_English, Lang_Taiwan, Lang_China };

    // Decided from the device's language at the first call of the run.
    static ELang language();
    // Which script plain Chinese means; true at first.
    static bool IsTraditional();
    static void SetIsTraditional(bool traditional);

    // The client ships no texts of its own, so this is empty for every key.
    static std::string GetString(int) { return {}; }
};

}  // namespace kavrix
