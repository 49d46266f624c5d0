// What one step of a layout's property binding does. Scripts and layouts know it as WndProperty.EAct.
#pragma once

namespace kavrix {

enum class PropertyAct { Field_Get, Field_Set, Property_Get, Property_Set };

}  // namespace kavrix
