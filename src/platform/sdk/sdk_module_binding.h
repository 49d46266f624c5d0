// Binds a module of the account SDK for the scripts from its own tables: the instance, the message numbers, their
// handlers and the slots. Include it in source files only.
#pragma once

#include <stdexcept>
#include <utility>

#include "engine/reflect/type.h"
#include "platform/sdk/sdk_module.h"

namespace kavrix {

// Whether scripts call the handlers on the instance or on the class.
enum class HandlerBinding { Instance, Static };

namespace detail {

// A bound function cannot capture, so each row of the tables needs functions of its own.
template <class Module, HandlerBinding binding, std::size_t row>
void DescribeRow(Type<Module>& type, const Module& prototype) {
    if (row < prototype.messages().size()) {
        const auto& message = prototype.messages()[row];
        type.Constant(message.constantName, message.number);
        if constexpr (binding == HandlerBinding::Static) {
            type.Static(message.handlerName,
                        [](const SdkArgs& args) { Module::Instance().messages()[row].process(args); });
        } else {
            type.Method(message.handlerName,
                        [](Module& module, const SdkArgs& args) { module.messages()[row].process(args); });
        }
    }
    if (row < prototype.slots().size()) {
        using Handler = typename Module::SlotHandler;
        type.StaticProperty(
            prototype.slots()[row]->name(), [] { return Module::Instance().slots()[row]->handler(); },
            [](Handler handler) { *Module::Instance().slots()[row] = std::move(handler); });
    }
}

}  // namespace detail

// `rows` is the length of the longer of the module's two tables.
template <std::size_t rows, HandlerBinding binding = HandlerBinding::Instance, class Module>
Type<Module>& DescribeSdkModule(Type<Module>& type) {
    const Module prototype;
    if (std::max(prototype.messages().size(), prototype.slots().size()) != rows) {
        throw std::logic_error(std::string(prototype.moduleName()) + " is described with the wrong number of rows");
    }
    type.template Extends<Object>()
        .StaticProperty("Instance", &Module::Instance)
        .Method("DoMessageProcess", [](Module& module, const std::string& msg, const SdkArgs& args) {
            module.DoMessageProcess(msg, args);
        });
    [&]<std::size_t... row>(std::index_sequence<row...>) {
        (detail::DescribeRow<Module, binding, row>(type, prototype), ...);
    }
    (std::make_index_sequence<rows>());
    return type;
}

}  // namespace kavrix
