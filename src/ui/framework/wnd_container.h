// What layers and windows have in common: both open windows, and own them through lists of nodes.
#pragma once

#include "engine/reflect/value.h"
#include "ui/framework/wnd_form_id.h"

namespace kavrix {

class Prefab;
class WndForm;
class WndFormNode;

class IWndForm : public Object {
public:
    // The window comes back at once and is built when its layout has arrived. Null when it cannot be opened.
    virtual std::shared_ptr<WndForm> CreateWndForm(WndFormID id, const ArgList& args = nullptr, bool popup = false) = 0;
    // Hands out sorting orders from `order` upward.
    virtual void UpdateOrder(int& order) = 0;
    // These two ignore a node that the container does not hold.
    virtual void TopNode(WndFormNode& node) = 0;
    virtual void RemoveNode(WndFormNode& node) = 0;
    // For the loader: builds `wnd` in this container from its layout.
    virtual void CreateWndFormAsync(WndForm& wnd, const std::shared_ptr<Prefab>& layout, WndFormID id,
                                    const ArgList& args, bool popup, bool IsAssetBundle) = 0;

    static void Describe(Type<IWndForm>& type);
};

// Something that a window in creation has to wait for.
class IWndFormReady : public Object {
public:
    virtual bool isReady() const = 0;
    // Whether FinishEvent is to be called once the window waits for nothing more.
    virtual bool hasEvent() const { return false; }
    virtual void FinishEvent(WndForm&) {}

    static void Describe(Type<IWndFormReady>& type);
};

}  // namespace kavrix
