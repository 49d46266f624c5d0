// From content sources to the files of an application folder and a patch-host folder; see docs/content.md.
#pragma once

#include <map>
#include <string>

#include "pack/bundle_plan.h"
#include "pack/file_set.h"

namespace kavrix::pack {

// The platform that the engine reports: the host's folder of bundles, and the manifest's name.
inline const std::string kPlatform = "Android";

struct PackOptions {
    std::string baseAddress;                       // where the patch-host folder will be served
    std::map<std::string, std::string> variables;  // what "${NAME}" stands for
};

struct PackedContent {
    FileSet app;
    FileSet host;
    BundlePlan plan;

    const std::string& Bundle(const std::string& name) const { return host.at(kPlatform + '/' + name); }
};

// Throws SourceError for a fault in the sources' layout or syntax; whether the assets load is for `CheckContent`.
PackedContent Pack(FileSet sources, const PackOptions& options);

}  // namespace kavrix::pack
