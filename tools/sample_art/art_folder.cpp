#include "sample_art/art_folder.h"

#include "engine/base/files.h"
#include "engine/base/format.h"

namespace kavrix::art {

void ArtFolder::Write(const std::string& path, ByteView bytes) const { WriteFileAtomically(_root / path, bytes); }

void ArtFolder::Write(const std::string& path, const Painting& painting, Border border) const {
    constexpr int kJpegQuality = 95;
    const Bitmap bitmap = painting.ToBitmap();
    Write(path, path.ends_with(".jpg") ? bitmap.EncodeJpeg(kJpegQuality) : bitmap.EncodePng());
    if (border.sides == 0 && border.ends == 0) return;
    const std::string sidecar = R"({"border": [)" + Format("{0}, {1}, {0}, {1}", border.sides, border.ends) + "]}\n";
    Write(path + ".meta.json", AsBytes(sidecar));
}

}  // namespace kavrix::art
