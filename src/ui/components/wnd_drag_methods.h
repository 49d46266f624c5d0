// Each of these routes one event of dragging to a window method (Component*, PointerEventData&). A drag begins and ends
// only on an object that also takes the drag itself.
#pragma once

#include "ui/components/wnd_method.h"

namespace kavrix {

class WndDragEventMethod : public WndMethodComponent {
public:
    void InitComponent(WndForm* wnd) final {
        Bind(wnd, _luaEntry, {&TypeOf<Component*>(), &TypeOf<PointerEventData*>()});
    }

protected:
    explicit WndDragEventMethod(std::string_view luaEntry) : _luaEntry(luaEntry) {}

private:
    std::string_view _luaEntry;
};

class WndDragBeginMethod : public WndDragEventMethod, public IBeginDragHandler {
public:
    WndDragBeginMethod() : WndDragEventMethod("BtnDragBegin_CallBack") {}
    void OnBeginDrag(PointerEventData& event) override { Call({event}); }
};

class WndDragMethod : public WndDragEventMethod, public IDragHandler {
public:
    WndDragMethod() : WndDragEventMethod("BtnDrag_CallBack") {}
    void OnDrag(PointerEventData& event) override { Call({event}); }
};

class WndDragEndMethod : public WndDragEventMethod, public IEndDragHandler {
public:
    WndDragEndMethod() : WndDragEventMethod("BtnDragEnd_CallBack") {}
    void OnEndDrag(PointerEventData& event) override { Call({event}); }
};

class WndDropMethod : public WndDragEventMethod, public IDropHandler {
public:
    WndDropMethod() : WndDragEventMethod("BtnDrop_CallBack") {}
    void OnDrop(PointerEventData& event) override { Call({event}); }
};

}  // namespace kavrix
