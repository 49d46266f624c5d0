/*
 * Enters the image class in the type registry under its name.
 */
#include "ui/image/ui_image_types.h"

#include "engine/reflect/type.h"
#include "ui/image/zvk_image.h"

namespace kavrix {

void RegisterUiImageTypes(TypeRegistry& types) { types.Add<ZVK_Image>("ZVK_Image"); }

}  // namespace kavrix
