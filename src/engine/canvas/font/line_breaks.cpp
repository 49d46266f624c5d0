/*
 * Decides from two neighbouring characters alone whether a line may end between them, by code
 * ranges and two lists of punctuation.
 */
#include "engine/canvas/font/line_breaks.h"

#include <string_view>

namespace kavrix {

namespace {

constexpr std::u32string_view kNeverFirst = U",.!?:;%)]}，。、！？：；％）］｝」』》〉】〕”’…‧～·﹐﹑﹒﹔﹕﹖﹗ー々";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『《〈【〔“‘";

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE6F) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x1F000 && code <= 0x3FFFF);
}

}  // namespace

bool IsBlank(char32_t code) { return code == ' ' || code == '\t' || code == 0x3000; }

bool IsInvisible(char32_t code) {
    return (code < ' ' && code != '\t') || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after)) return false;
    // Comes before the punctuation lists, so a break after a blank is allowed even in front of a
    // closing bracket.
    if (IsBlank(before) || before == 0x200B) return true;
    // A digit keeps the hyphen with it, so "3-4" and "-5" stay whole while "well-known" may break.
    const bool afterHyphen = before == '-' && (after < '0' || after > '9');
    if (!afterHyphen && !IsIdeographic(before) && !IsIdeographic(after)) return false;
    // Both lists also bind hyphens: "-)" is not split.
    return kNeverFirst.find(after) == std::u32string_view::npos && kNeverLast.find(before) == std::u32string_view::npos;
}

}  // namespace kavrix
