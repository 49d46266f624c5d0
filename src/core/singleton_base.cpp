#include "core/singleton_base.h"

#include "core/game_runtime.h"
#include "core/type_name.h"
#include "core/vq_debug.h"

namespace kavrix {

GameObject& detail::CreateSingletonObject(const std::type_info& type) {
    const std::string name = SimpleTypeName(type);
    if (GameRuntime::IsShuttingDown()) VQDebug::LogFormat("You should not access{0}when game shutting down", name);
    return GameObject::Create(name);
}

}  // namespace kavrix
