// The client's flags. They, and the environment, end here: the game reads neither.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "desktop/desktop_client.h"

namespace kavrix {

inline constexpr std::string_view kClientUsage = R"(Usage: kavrix --app DIR [--data DIR] [--size WxH]

Runs the game client in a window.

  --app DIR    the application folder, as kavrix-pack writes it
  --data DIR   where preferences and downloads are kept (default: $XDG_DATA_HOME/kavrix, else ~/.local/share/kavrix)
  --size WxH   the size of the window (default: 1280x720). The picture is fitted to it at start, and keeps that
               shape and resolution when the window is resized, scaled to fit between black bars
)";

// `arguments` are those after the program's name. Nothing when they ask for help; bad ones throw.
std::optional<ClientOptions> ParseCommandLine(std::span<const char* const> arguments);

}  // namespace kavrix
