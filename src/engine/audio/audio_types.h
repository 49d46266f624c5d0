#pragma once

namespace kavrix {

class TypeRegistry;

// Also adds the importers of sound files, which are per run.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace kavrix
