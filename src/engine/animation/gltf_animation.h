// The skins and animations of glTF files: skinned renderers with their bones, a clip for each animation, and a clip
// player on the root that knows them all.
#pragma once

namespace kavrix {

// Adds the step to this run's model importer.
void AddGltfAnimationStep();

}  // namespace kavrix
