// Full-screen movies. No decoder is built in, so a movie is over as soon as it has begun.
#pragma once

#include <string>

#include "engine/base/engine_log.h"

namespace kavrix {

inline void PlayFullScreenMovie(const std::string& path) {
    EngineLog::Warning("The movie " + path + " is skipped: full-screen movies are not decoded");
}

}  // namespace kavrix
