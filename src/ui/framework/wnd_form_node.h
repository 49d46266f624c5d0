// A window's copy of its layout and its place in a container, and the lists in which containers own their nodes.
#pragma once

#include <vector>

#include "engine/device/key_code.h"
#include "ui/framework/wnd_container.h"

namespace kavrix {

class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;
class WndFormNodeLinkList;

class WndFormNode : public Object {
public:
    // A copy of the layout, stretched over `parent`. Null without a layout, or when its root has no canvas.
    static std::shared_ptr<WndFormNode> Create(WndFormID id, const std::shared_ptr<Prefab>& layout, bool IsAssetBundle,
                                               Transform& parent);
    // Leaves the container, destroys the copy and lets go of the window.
    void Destroy();

    // By the root object's own flag.
    bool IsShown() const;
    // Numbers this layout's canvases and effects, not those of the windows inside it.
    void AssignOrders(int& order) const;

    static void Describe(Type<WndFormNode>& type);

    Handle<Canvas> _canvas;
    Handle<CanvasGroup> _canvasGroup;
    Handle<RectTransform> _wndTrans;
    Handle<IWndForm> _parent;
    std::shared_ptr<WndForm> _body;
    bool _postDestroy = false;
    bool _top = false;
    bool _popup = false;

private:
    friend class WndFormNodeLinkList;

    void CollectCanvases();

    const WndFormNodeLinkList* _list = nullptr;  // only ever compared
    std::shared_ptr<Prefab> _myPrefab;
    std::vector<Handle<Canvas>> _subCanvases;  // in draw order; empty when the root's is the only one
};

// From the lowest node to the highest; those marked top come after all others.
class WndFormNodeLinkList {
public:
    using Nodes = std::vector<std::shared_ptr<WndFormNode>>;

    // As high as the node may stand.
    void Push(std::shared_ptr<WndFormNode> node);
    // These answer whether the node was in the list, and do nothing if not.
    bool Remove(WndFormNode& node);
    bool MoveToTop(WndFormNode& node);

    // The live list, for walks that run no script.
    const Nodes& nodes() const { return _nodes; }
    // Visits, from the lowest up, the windows that were listed at the start and still are when their turn comes.
    // `visit` may open, move and destroy windows.
    void ForEachWindow(const std::function<void(WndForm&)>& visit);

    // Destroys the windows that are closing and updates the others.
    void Update(float dTime);
    // Offers the key to the shown windows, from the highest down, until one consumes it.
    bool ProcessKeyClick(KeyCode key);
    void DestroyAll();

    // Set by every push.
    bool OrderChanged = false;

private:
    Nodes _nodes;
    Nodes _walkBuffer;  // kept, so that the walk of every frame does not allocate
};

}  // namespace kavrix
