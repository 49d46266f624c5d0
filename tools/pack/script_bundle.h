// Turns Lua sources into the files of the script bundle: one scrambled asset for each script, and the list of them.
#pragma once

#include "pack/file_set.h"

namespace kavrix::pack {

// `scripts` are the files below "scripts/". Throws for a file that is not a Lua script or does not compile.
FileSet ScrambleScripts(const FileSet& scripts);

}  // namespace kavrix::pack
