#include "devtools/devtools_types.h"

#include "devtools/console/wnd_form_develop_wnd.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterDevtoolsTypes(TypeRegistry& types) { types.Add<WndForm_DevelopWnd>("WndForm_DevelopWnd"); }

}  // namespace kavrix
