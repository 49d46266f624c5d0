/*
 * Looks up an incoming SDK message by its number, runs the handler of that row and logs a
 * handler's exception instead of letting it travel on to the caller. The Fires helpers build such
 * handlers out of a module's slots.
 */
#include "platform/sdk/sdk_module.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"

namespace kavrix {

void WarnOfEmptySlot(std::string_view module, std::string_view slot) {
    EngineLog::Warning(Format("[Delegate not implemented warning] missed : {0}.{1}", module, slot));
}

NativeHandle SdkSingleton(std::string_view name) {
    NativeHandle object = SdkClass(name).CallForObject("Instance");
    if (!object) EngineLog::Info("Initialize Failed!!");
    return object;
}

void MessageReceiver::DoMessageProcess(const std::string& msg, const SdkArgs& args) {
    const auto message = std::ranges::find_if(mMsgProcesses, [&](const Message& row) { return row.number == msg; });
    if (message == mMsgProcesses.end()) return EngineLog::Error(Format("{0}: unknown message {1}", _moduleName, msg));
    try {
        message->process(args);
    } catch (const std::exception& error) {
        EngineLog::Error(
            Format("{0}: message {1} ({2}) dropped: {3}", _moduleName, msg, message->handlerName, error.what()));
    }
}

MessageReceiver::MessageProcess MessageReceiver::Fires(const dMsgProcess& slot) {
    // The slot is held by reference, so it must live as long as the table; both being members of
    // one module ensures that.
    return [&slot](const SdkArgs& args) { slot.Fire(args); };
}

MessageReceiver::MessageProcess MessageReceiver::Fires(const dEventProcess& slot) {
    return [&slot](const SdkArgs&) { slot.Fire(); };
}

MessageReceiver::MessageProcess MessageReceiver::FiresByResult(const dEventProcess& success,
                                                               const dEventProcess& failure) {
    // Exactly 1 picks success, so 0 and 7 both pick failure. A missing or non-numeric argument
    // throws before either slot fires.
    return [&success, &failure](const SdkArgs& args) { (NumberArgument(args, 0) == 1 ? success : failure).Fire(); };
}

}  // namespace kavrix
