// Conversion between our UTF-8 text and bytes in an encoding given by name ("utf-8", "big5", "gb2312", "utf-16", ...).
// Names are not case sensitive; an unknown one throws std::invalid_argument. No byte order mark is written or read.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace kavrix {

// A character that the encoding lacks becomes '?'.
Bytes EncodeText(std::string_view text, std::string_view encoding);

// Bytes that form no character become U+FFFD, so the result is always valid UTF-8.
std::string DecodeText(ByteView bytes, std::string_view encoding);
std::string DecodeUtf8(ByteView bytes);

}  // namespace kavrix
