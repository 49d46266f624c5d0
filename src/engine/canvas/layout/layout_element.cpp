/*
 * Describes LayoutElement to the reflection system, pairing each value with its getter and its
 * setter, so that a write made through the setter also marks the layout.
 */
#include "engine/canvas/layout/layout_element.h"

#include "engine/reflect/type.h"

namespace kavrix {

void LayoutElement::Describe(Type<LayoutElement>& type) {
    using Self = LayoutElement;
    // LayoutBehaviour, the direct C++ base, has no Describe of its own, so the described base is
    // UIBehaviour.
    type.Extends<UIBehaviour>()
        .Property("ignoreLayout", &Self::ignoreLayout, &Self::SetIgnoreLayout, Stored | Script)
        .Property("minWidth", &Self::minWidth, &Self::SetMinWidth, Stored | Script)
        .Property("minHeight", &Self::minHeight, &Self::SetMinHeight, Stored | Script)
        .Property("preferredWidth", &Self::preferredWidth, &Self::SetPreferredWidth, Stored | Script)
        .Property("preferredHeight", &Self::preferredHeight, &Self::SetPreferredHeight, Stored | Script)
        .Property("flexibleWidth", &Self::flexibleWidth, &Self::SetFlexibleWidth, Stored | Script)
        .Property("flexibleHeight", &Self::flexibleHeight, &Self::SetFlexibleHeight, Stored | Script);
}

}  // namespace kavrix
