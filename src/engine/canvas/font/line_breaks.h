// Where a line of Chinese, Japanese or Latin text may end.
#pragma once

namespace kavrix {

// Blanks hang over the end of a line instead of starting the next one.
bool IsBlank(char32_t code);
// Control and joining characters, which take no room and draw nothing.
bool IsInvisible(char32_t code);
// After blanks and hyphens and around ideographs, but never before closing or after opening punctuation.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace kavrix
