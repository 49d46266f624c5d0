#include "core/log.h"

#include "engine/base/application.h"
#include "engine/base/text.h"

namespace kavrix::NexorUtil {
namespace {

// "void kavrix::Pool<T>::Take(int) [with T = int]" gives "kavrix::Pool::Take". A lambda counts as the function that
// holds it.
std::string QualifiedName(std::string_view signature) {
    std::string name;
    int templateDepth = 0;
    for (const char c : signature) {
        if (c == '<') ++templateDepth;
        if (templateDepth == 0 && c == '(') break;
        if (templateDepth == 0) name += c;
        if (c == '>') --templateDepth;
    }
    return name.substr(name.rfind(' ') + 1);
}

}  // namespace

std::string Log::Prefix(const std::source_location& caller) {
    if (!Application::settings().debugBuild) return {};
    const std::vector<std::string> scopes = Split(QualifiedName(caller.function_name()), "::");
    return Format("[{0}] {1}: ", scopes.size() > 1 ? scopes[scopes.size() - 2] : "", scopes.back());
}

}  // namespace kavrix::NexorUtil
