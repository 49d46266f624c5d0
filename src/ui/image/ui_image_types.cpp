#include "ui/image/ui_image_types.h"

#include "engine/reflect/type.h"
#include "ui/animation/gradient_text.h"
#include "ui/animation/ui_image_deform.h"
#include "ui/image/zvk_image.h"

namespace kavrix {

void RegisterUiImageTypes(TypeRegistry& types) {
    types.Add<ZVK_Image>("ZVK_Image")
        .Add<GradientText>("GradientText")
        .AddEnum<GradientText::Type>("GradientText.Type", {{"Vertical", GradientText::Type::Vertical},
                                                           {"Horizontal", GradientText::Type::Horizontal}})
        .Add<UIImageDeform>("UIImageDeform")
        .Add<UIImageDeform::Deformer>("UIImageDeform.Deformer");
}

}  // namespace kavrix
