// The desktop's end of the native bridge: a table of classes whose members are plain functions. The services add
// themselves to it, and answer the game with the lines of the account SDK.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/device/native_bridge.h"
#include "platform/sdk/sdk_args.h"

namespace kavrix {

class NativeClasses : public NativeBridge {
public:
    using Member = std::function<Value(const NativeCall&)>;

    class Class {
    public:
        // Arguments are converted to the function's parameters; further ones are ignored.
        template <class Function>
        Class& Add(const std::string& name, Function function) {
            return AddRaw(name, Adapt(std::function(std::move(function))));
        }
        // A member that answers the class's one object.
        Class& AddObject(const std::string& name);
        // Members that only tell the platform something that a desktop has no use for.
        Class& Ignore(std::initializer_list<const char*> names);

    private:
        friend NativeClasses;

        Class& AddRaw(const std::string& name, Member member);

        std::map<std::string, Member> _members;
    };

    Class& operator[](const std::string& className) { return _classes[className]; }
    // A class below the package of the account SDK.
    Class& Sdk(std::string_view name);

    Value Invoke(const NativeCall& call) override;

private:
    template <class Result, class... Parameters>
    static Member Adapt(std::function<Result(Parameters...)> function) {
        return [function](const NativeCall& call) {
            return [&]<std::size_t... index>(std::index_sequence<index...>)->Value {
                const auto run = [&] { return function(call.arguments.at(index).As<std::decay_t<Parameters>>()...); };
                if constexpr (std::is_void_v<Result>) {
                    return run(), Value();
                } else {
                    return run();
                }
            }
            (std::index_sequence_for<Parameters...>());
        };
    }

    std::map<std::string, Class> _classes;
};

// Sends a line of the account SDK to the game, which gets it in the next frame.
void SendSdkLine(std::string_view module, std::string_view message, const TextList& arguments = {});

}  // namespace kavrix
