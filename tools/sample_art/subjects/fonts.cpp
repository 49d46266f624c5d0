// The font comes from its Debian package.
#include "engine/base/files.h"
#include "sample_art/subjects.h"

namespace kavrix::art {

void MakeFonts(const ArtFolder& folder) {
    const auto font = ReadFileBytes("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    // Thrown before anything is written, so a missing font leaves neither copy behind. Both files
    // below hold the same bytes, whole and unchanged.
    if (!font) throw std::runtime_error("the package fonts-wqy-microhei is not installed");
    folder.Write("app/Resources/Fonts/Default.ttc", *font);
    folder.Write("bundles/customfont.bundle/fonts/truetype/chat.ttc", *font);
}

}  // namespace kavrix::art
