/*
 * Declares Terrain's tolerance to reflection, as a field both stored and open to scripts.
 */
#include "engine/render/terrain.h"

#include "engine/reflect/type.h"

namespace kavrix {

void Terrain::Describe(Type<Terrain>& type) {
    type.Extends<Component>().Field("heightmapPixelError", &Terrain::heightmapPixelError, Stored | Script);
}

}  // namespace kavrix
