#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterAudioPlayerTypes(TypeRegistry& types);

}  // namespace kavrix
