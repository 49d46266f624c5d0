// The game's access to the text of the system clipboard.
#pragma once

#include <string>

#include "engine/device/clipboard.h"

namespace kavrix {

struct ClipboardHelper {
    static std::string clipBoard() { return Clipboard::Current().text(); }
    static void SetClipBoard(const std::string& text) { Clipboard::Current().SetText(text); }
};

}  // namespace kavrix
