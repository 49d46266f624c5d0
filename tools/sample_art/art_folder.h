// The source folder that the art is written to. Paths are as in `sample/`, which it is laid over.
#pragma once

#include <filesystem>
#include <string>

#include "sample_art/painting/painting.h"

namespace kavrix::art {

// The part of a sliced picture that keeps its size, in pixels from the sides and from the top and bottom.
struct Border {
    int sides = 0;
    int ends = 0;
};

class ArtFolder {
public:
    explicit ArtFolder(std::filesystem::path root) : _root(std::move(root)) {}

    void Write(const std::string& path, ByteView bytes) const;
    // As a JPEG if the path says so, or else as a PNG.
    void Write(const std::string& path, const Painting& painting, Border border = {}) const;

private:
    std::filesystem::path _root;
};

}  // namespace kavrix::art
