// A paged view for many pages. Each page is an empty socket; only three data objects exist, and they move between the
// sockets of the present page and its neighbours. The scripts fill one whenever it has been placed.
#pragma once

#include <array>

#include "ui/widgets/vq_scroll_rect_snap.h"

namespace kavrix {

class VQScrollRectSnapWithSocket : public VQScrollRectSnap {
public:
    static constexpr int kDataCount = 3;
    using Callback = std::function<void(int dataIndex, int socketIndex)>;

    Handle<GameObject> Socket;      // page 0, and the template of the others
    Handle<GameObject> Data;        // the first data object, and the template of the others
    Handle<Transform> _DataParent;  // where a data object rests while its page does not exist
    Callback UpdateDataCallback;

    const std::array<Handle<GameObject>, kDataCount>& Datas() const { return _Datas; }
    // The page around which the data objects stand.
    int lastTickPageIndex() const { return _lastTickPageIndex; }

    // Makes the data objects, the first time only.
    void InitDatas();
    // Places the data objects after a move by `diff` pages: two of them for a move by one, otherwise all.
    void UpdatePage(int diff);
    void _OnSnapFinished(int idx);
    void SnapToPage(int pageIdx, bool disableEffect) override;

    static void Describe(Type<VQScrollRectSnapWithSocket>& type);

private:
    void Awake() override;
    void Update() override { CheckTickMaxPage(); }

    void CheckTickMaxPage();
    void UpdateSocket();
    Handle<GameObject> SocketAt(int page) const;

    int _lastTickMaxPage = 0;
    int _lastTickPageIndex = 0;
    int _curDatasMainIndex = 1;
    std::vector<Handle<GameObject>> _Sockets;
    std::array<Handle<GameObject>, kDataCount> _Datas;
    bool _IsInitDatas = false;
    float _defaultSpeed = 1;  // in pages a second, once the number of pages has changed
};

}  // namespace kavrix
