// Which files go into which bundle, and which bundles each one depends on.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/file_set.h"

namespace kavrix::pack {

struct PlannedBundle {
    FileSet files;
    std::map<std::string, std::string> sourcePaths;  // where its files came from, for messages
    std::vector<std::string> dependencies;
};

using BundlePlan = std::map<std::string, PlannedBundle>;

// The bundle of the design tables, where "design/NpcDataPacket.xml" is "NpcDataPacket.table.xml".
inline constexpr const char* kDesignBundle = "design";
inline constexpr const char* kTableExtension = ".table.xml";

// Takes the folders "bundles/", "scripts/" and "design/" out of the sources. Throws SourceError.
BundlePlan PlanBundles(FileSet& sources);

}  // namespace kavrix::pack
