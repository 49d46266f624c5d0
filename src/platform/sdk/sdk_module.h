// The shape that the game's side of every module of the account SDK shares: one instance for the run, a table from
// message number to handler, the slots that the handlers fire, and the native class that calls go to.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/device/native_bridge.h"
#include "engine/reflect/object.h"
#include "platform/sdk/sdk_args.h"
#include "platform/sdk/slot.h"

namespace kavrix {

using dMsgProcess = Slot<const SdkArgs&>;
using dEventProcess = Slot<>;

// The class `name` below the package of the account SDK.
inline std::string SdkClassName(std::string_view name) { return "com.brevant.orvo." + std::string(name); }
inline NativeHandle SdkClass(std::string_view name) { return NativeHandle::Class(SdkClassName(name)); }
// The one object of such a class. When it cannot be had, that is logged and the handle is absent.
NativeHandle SdkSingleton(std::string_view name);

class MessageReceiver : public Object {
public:
    using MessageProcess = std::function<void(const SdkArgs&)>;

    // The names are those by which scripts reach the number and the handler.
    struct Message {
        const char* number;
        const char* constantName;
        const char* handlerName;
        MessageProcess process;
    };

    // An unknown message, and one whose handler fails, is dropped with an error in the log.
    virtual void DoMessageProcess(const std::string& msg, const SdkArgs& args);

    const char* moduleName() const { return _moduleName; }
    const std::vector<Message>& messages() const { return mMsgProcesses; }

protected:
    explicit MessageReceiver(const char* moduleName) : _moduleName(moduleName) {}

    // Handlers for the table: fire a slot whatever the line says, or one of two by whether its first argument is 1.
    static MessageProcess Fires(const dMsgProcess& slot);
    static MessageProcess Fires(const dEventProcess& slot);
    static MessageProcess FiresByResult(const dEventProcess& success, const dEventProcess& failure);

    std::vector<Message> mMsgProcesses;

private:
    const char* _moduleName;
};

template <class Self, class SlotType>
class SdkModule : public MessageReceiver {
public:
    using SlotHandler = typename SlotType::Handler;

    static Self& Instance() { return PerRun<Self>(); }

    // In the order of their declaration.
    const std::vector<SlotType*>& slots() const { return _slots; }

protected:
    using MessageReceiver::MessageReceiver;

    MessageProcess Calls(void (Self::*handler)(const SdkArgs&)) {
        return std::bind_front(handler, static_cast<Self*>(this));
    }

private:
    friend SlotType;
    void Enlist(SlotType& slot) { _slots.push_back(&slot); }

    std::vector<SlotType*> _slots;
};

}  // namespace kavrix
