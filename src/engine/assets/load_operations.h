// The operations behind everything that this folder does over frames.
#pragma once

#include <functional>

#include "engine/assets/asset_library.h"
#include "engine/assets/asset_request.h"

namespace kavrix {

// Has the workers decode the files, and all that they refer to; then calls `load`, which finds only the importers'
// second halves left to do. `source` stays readable until then; when its assets are unloaded meanwhile, the request
// ends without calling `load`, as it does when there is no source.
std::shared_ptr<AssetRequest> LoadOverFrames(std::shared_ptr<OpenBundle> source, const std::vector<std::string>& files,
                                             std::function<AssetList()> load);

// The two usual forms of `load`.
std::shared_ptr<AssetRequest> LoadFirstOverFrames(const std::shared_ptr<OpenBundle>& source, std::string_view name,
                                                  const ClassInfo* type);
std::shared_ptr<AssetRequest> LoadAllOverFrames(const std::shared_ptr<OpenBundle>& source, const ClassInfo* type);

std::shared_ptr<AsyncOperation> DoNextFrame(std::function<void()> work);

}  // namespace kavrix
