// The window services that native code calls as well as the scripts.
#pragma once

namespace kavrix {

// In spite of the name, the first two flags say what is shown.
void HideAllUI(bool show, bool showMain, bool onlyExclusive, bool onlyARView);

}  // namespace kavrix
