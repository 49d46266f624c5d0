// The root of the UI: a component of the start scene that lives for the run, and the static way to its camera, its
// size, the mask that blocks input while layouts load, and the scripts' callback for windows that come and go.
#pragma once

#include <functional>
#include <string>

#include "engine/device/movie_player.h"
#include "engine/scene/behaviour.h"
#include "ui/framework/wnd_form_id.h"

namespace kavrix {

class Camera;
class Canvas;
class CanvasScaler;
class RectTransform;

enum class AnchorType { TopLeft, Left, BottomLeft, Top, Center, Bottom, TopRight, Right, BottomRight };

class WndRoot : public Behaviour {
public:
    using CBWndFormStatus = std::function<void(WndFormID wid, bool visual)>;

    static constexpr float CMinFarClipPlane = 200;

    static Handle<WndRoot> instance();
    static void InitGUI(GameObject* gObj, bool isEditor = false);

    static Handle<GameObject> root();
    static Handle<Camera> camera();
    static Handle<RectTransform> rectTrans();
    static Handle<CanvasScaler> GetCanvasScaler();
    // The size of the root's rectangle; that of the screen without a root.
    static Vector2 resolution();
    // The nine slots are empty: layouts anchor themselves.
    static Handle<GameObject> GetAnchor(AnchorType type);
    static Handle<Transform> GetAnchorTrans(AnchorType type);

    // Whether the mask is in use. A change takes it down.
    static bool ActiveLock();
    static void SetActiveLock(bool active);
    // The mask counts: it shows until it has been lowered as often as it was raised.
    static bool showMask();
    static void SetShowMask(bool show);

    static CBWndFormStatus& cbWndFormStatus();
    static void ReportStatus(WndFormID wid, bool visual);

    // The movie that the start scene names, if it names one.
    static void PlayMovie();

    static void Describe(Type<WndRoot>& type);

private:
    void Awake() override;

    Handle<Canvas> _mask;
    std::string _movie_name;
    MovieControl _movie_ctrl_mode = MovieControl::CancelOnInput;
    MovieScaling _movie_scaling_mode = MovieScaling::AspectFit;
};

}  // namespace kavrix
