// How large each download that no hash vouches for may be. The main manifest vouches for every bundle by its hash; the
// manifest itself and the small lists around it come from the host as they are, so their size is all that keeps a
// broken or hostile host from filling memory. One past its bound, a file is refused as a damaged one would be. The
// scripts fetch the server list and the announcements themselves; the services that read them hold them to their
// bounds.
//
// The bounds are set for a large game, one of 200,000 bundles, with room to spare. A bundle of that game takes about
// 170 bytes in the manifest (a name of some 30 letters, a hash of 32 digits, two dependencies) and 40 in the size list;
// the manifest packs to about a sixth of its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/bundle_download.h"
#include "engine/base/format.h"

namespace kavrix {

struct DownloadBound {
    const char* file;            // as the log names it
    std::size_t bytes;           // as it arrives
    std::uint64_t unpacked = 0;  // all the files of a bundle together; 0 for a text

    SizeBound bundle() const { return {bytes, unpacked}; }
    // What the log says of a download that went past `bytes`.
    std::string refusal() const { return Format("Refused {0}: more than {1} bytes", file, bytes); }
    // What the log says of a download that failed or was refused: where it was asked for, and why.
    std::string failure(std::string_view address, std::string_view reason) const {
        return Format("Couldn't get {0} from {1}: {2}", file, address, reason);
    }
};

namespace DownloadBounds {

constexpr std::size_t kKilobyte = 1024, kMegabyte = 1024 * kKilobyte;

// 200,000 bundles of 170 bytes come to 33 MB of text and 6 MB packed. The bound holds 500 bytes a bundle, enough for
// long names and many dependencies, and a phone can still parse that much; a manifest padded to hundreds of megabytes
// is refused before it unpacks.
inline constexpr DownloadBound kMainManifest{"the main manifest", 32 * kMegabyte, 96 * kMegabyte};
// 200,000 entries take 8 MB.
inline constexpr DownloadBound kBundleSizeList{"the bundle size list FileSize.txt", 32 * kMegabyte};
// Three records of ten addresses.
inline constexpr DownloadBound kPatchHostList{"the patch host list PatchHostList.xml", 64 * kKilobyte};
// Some 25 bytes a version: thousands of them.
inline constexpr DownloadBound kAppVersionList{"the application version list", 256 * kKilobyte};
// One element.
inline constexpr DownloadBound kDefineVersionFile{"the define version file", 64 * kKilobyte};
// Some 150 bytes a server: tens of thousands of them.
inline constexpr DownloadBound kServerList{"the server list", 4 * kMegabyte};
// Hundreds of announcements with long texts.
inline constexpr DownloadBound kAnnouncements{"the announcements", 4 * kMegabyte};

}  // namespace DownloadBounds

}  // namespace kavrix
