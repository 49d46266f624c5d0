// Full-screen movies. No decoder is built in, so a movie is over as soon as it has begun.
#pragma once

#include <string>

namespace kavrix {

class TypeRegistry;

// What the player may do while a movie runs, and how it is fitted to the screen. Scripts pass these as numbers.
enum class MovieControl { Full, Minimal, CancelOnInput, Hidden };
enum class MovieScaling { None, AspectFit, AspectFill, Fill };

void PlayFullScreenMovie(const std::string& path, MovieControl control, MovieScaling scaling);

void RegisterMovieTypes(TypeRegistry& types);

}  // namespace kavrix
