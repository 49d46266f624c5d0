#include "core/text/string_localize.h"

#include "engine/base/per_run.h"
#include "engine/device/system_language.h"

namespace kavrix {
namespace {

struct Choice {
    StringLocalize::ELang language = StringLocalize::ELang::Lang_NULL;
    bool traditional = true;
};

}  // namespace

StringLocalize::ELang StringLocalize::language() {
    ELang& language = PerRun<Choice>().language;
    if (language != ELang::Lang_NULL) return language;
    if (DeviceLocale::Current().language != SystemLanguage::Chinese) return language = ELang::Lang_English;
    return language = IsTraditional() ? ELang::Lang_Taiwan : ELang::Lang_China;
}

bool StringLocalize::IsTraditional() { return PerRun<Choice>().traditional; }

void StringLocalize::SetIsTraditional(bool traditional) { PerRun<Choice>().traditional = traditional; }

}  // namespace kavrix
