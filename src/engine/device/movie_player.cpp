/*
 * Answers each request for a movie with a warning and returns at once, and publishes the names of
 * the movie enums.
 */
#include "engine/device/movie_player.h"

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/reflect/type.h"

namespace kavrix {

void PlayFullScreenMovie(const std::string& path, MovieControl control, MovieScaling scaling) {
    EngineLog::Warning(Format("The movie {0} ({1}, {2}) is skipped: full-screen movies are not decoded", path,
                              EnumName(control), EnumName(scaling)));
}

// Scripts pass these values as numbers, so the order in the header matters as much as the names
// here: CancelOnInput is 2, and an enumerator put before it would make an old script's 2 mean
// something else.
void RegisterMovieTypes(TypeRegistry& types) {
    types.AddEnum<MovieControl>("Engine.MovieControl", {{"Full", MovieControl::Full},
                                                        {"Minimal", MovieControl::Minimal},
                                                        {"CancelOnInput", MovieControl::CancelOnInput},
                                                        {"Hidden", MovieControl::Hidden}});
    types.AddEnum<MovieScaling>("Engine.MovieScaling", {{"None", MovieScaling::None},
                                                        {"AspectFit", MovieScaling::AspectFit},
                                                        {"AspectFill", MovieScaling::AspectFill},
                                                        {"Fill", MovieScaling::Fill}});
}

}  // namespace kavrix
