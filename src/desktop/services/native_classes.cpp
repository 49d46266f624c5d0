/*
 * Answers a native call by finding its class, then its member, in a nested table and running the
 * function stored there. Services have to fill the table before the game calls, since a class or
 * member that is absent makes Invoke throw. The SDK's answers go back through SendSdkLine as one
 * delimited text.
 */
#include "desktop/services/native_classes.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/device/native_messages.h"
#include "platform/orvo.h"
#include "platform/sdk/sdk_module.h"

namespace kavrix {

NativeClasses::Class& NativeClasses::Class::AddRaw(const std::string& name, Member member) {
    // A name added twice keeps the later function.
    _members[name] = std::move(member);
    return *this;
}

NativeClasses::Class& NativeClasses::Class::AddObject(const std::string& name) {
    return AddRaw(name, [](const NativeCall& call) { return Value(call.className); });
}

NativeClasses::Class& NativeClasses::Class::Ignore(std::initializer_list<const char*> names) {
    for (const char* name : names) Add(name, [] {});
    return *this;
}

NativeClasses::Class& NativeClasses::Sdk(std::string_view name) { return _classes[SdkClassName(name)]; }

Value NativeClasses::Invoke(const NativeCall& call) {
    if (const auto type = _classes.find(call.className); type != _classes.end()) {
        const auto& members = type->second._members;
        if (const auto member = members.find(call.member); member != members.end()) return member->second(call);
    }
    throw std::runtime_error(Format("there is no native member {0}.{1}", call.className, call.member));
}

void SendSdkLine(std::string_view module, std::string_view message, const TextList& arguments) {
    // The arguments become a single third field, joined with DELIMITER_CHARS_V, so a line with two
    // arguments still has three fields.
    const TextList fields{std::string(module), std::string(message), Join(arguments, Orvo::DELIMITER_CHARS_V)};
    NativeMessages::Send(Orvo::kObjectName, Orvo::kReceiverMethod, Join(fields, Orvo::DELIMITER_CHARS));
}

}  // namespace kavrix
