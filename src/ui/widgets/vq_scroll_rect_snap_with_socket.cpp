/*
 * Shows many pages with three data objects that form a ring. `_curDatasMainIndex` is the one on
 * the present page, and its neighbours in the ring stand on the pages beside it. Page events from
 * the base class reach `_OnSnapFinished`, which turns the ring by one step or places it afresh. A
 * changed page count is noticed by polling, which rebuilds the sockets and then places the data
 * objects again.
 */
#include "ui/widgets/vq_scroll_rect_snap_with_socket.h"

#include <algorithm>

#include "core/vq_debug.h"
#include "engine/reflect/type.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {
namespace {

constexpr int kLastSocket = 9999;  // a script's mistake must not fill the memory

// -1 becomes 2 and 3 becomes 0. The index must not be below -3, as the remainder would then be
// negative.
int WrapDataIndex(int index) {
    return (index + VQScrollRectSnapWithSocket::kDataCount) % VQScrollRectSnapWithSocket::kDataCount;
}

GameObject& PutUnder(GameObject& object, Handle<Transform> parent) {
    object.transform().SetParent(parent, false);
    object.transform().SetLocalPosition(Vector3::zero());
    object.transform().SetLocalScale(Vector3::one());
    return object;
}

GameObject& CloneBeside(const GameObject& source, const Transform& view) {
    // Each copy of the view would wake and copy itself again.
    if (view.IsChildOf(source.transform())) throw std::invalid_argument("A paged view lies inside its own template");
    const Handle<Transform> parent = source.transform().parent();
    return PutUnder(Instantiate(source, parent.get()), parent);
}

}  // namespace

void VQScrollRectSnapWithSocket::Awake() {
    VQScrollRectSnap::Awake();
    // Read before `CheckTickMaxPage` can overwrite `speed`, so that later changes are worked out
    // from the configured value and not from each other.
    _defaultSpeed = speed;
    onSnapFinished.AddListener([this](int page) { _OnSnapFinished(page); });
    _lastTickMaxPage = maxPage();
    // Must come before `UpdateSocket`, which takes `Data` away from the parent that is recorded
    // here.
    InitDatas();
    UpdateSocket();
    UpdatePage(0);
}

void VQScrollRectSnapWithSocket::InitDatas() {
    // The flag is set even when `Data` is missing, so such a call uses up the one run too.
    if (std::exchange(_IsInitDatas, true)) return;
    VQDebug::LogWarning("VQScrollRectSnapWithSocket InitDatas");
    if (!Data) return;
    _DataParent = Data->transform().parent();
    _Datas[0] = Data;
    for (int index = 1; index < kDataCount; ++index) _Datas[index] = CloneBeside(*Data, transform());
}

void VQScrollRectSnapWithSocket::CheckTickMaxPage() {
    if (!Change(_lastTickMaxPage, maxPage())) return;
    UpdateSocket();
    // `speed` counts whole scroll ranges, so it is divided by the pages: a default of 1 with 5 as
    // the last page gives 0.2, which is one page a second.
    const float pageSpeed = _lastTickMaxPage > 0 ? _defaultSpeed / static_cast<float>(_lastTickMaxPage) : 0;
    speed = pageSpeed > 0 ? pageSpeed : 1;
    SetMaxPage(_lastTickMaxPage);
    UpdatePage(0);
}

void VQScrollRectSnapWithSocket::UpdateSocket() {
    if (!Socket) return;
    // Out of the sockets, with which they would be copied or destroyed.
    for (const Handle<GameObject> data : _Datas) {
        if (data) data->transform().SetParent(nullptr, false);
    }

    // Pages count from 0, so a last page of 4 needs 5 sockets. There is at least one, so the
    // template at the front is never destroyed.
    const int count = std::clamp(_lastTickMaxPage, 0, kLastSocket) + 1;
    if (_Sockets.empty()) _Sockets.push_back(Socket);
    while (std::ssize(_Sockets) < count) _Sockets.emplace_back(CloneBeside(*Socket, transform()));
    while (std::ssize(_Sockets) > count) {
        const Handle<GameObject> socket = _Sockets.back();
        _Sockets.pop_back();
        // Hidden at once, or a snap in this frame would still count its width.
        ShowPart(socket, false);
        Destroy(socket);
    }
}

Handle<GameObject> VQScrollRectSnapWithSocket::SocketAt(int page) const {
    return page >= 0 && page < std::ssize(_Sockets) ? _Sockets[page] : nullptr;
}

// `_lastTickPageIndex` must already be the new page. Say objects 0, 1 and 2 stand on pages 1, 2
// and 3. A step to page 3 makes object 2 the main one, moves object 0 to page 4, and places and
// fills object 1 on page 2 again.
void VQScrollRectSnapWithSocket::UpdatePage(int diff) {
    const bool byOne = diff == 1 || diff == -1;
    _curDatasMainIndex = byOne ? WrapDataIndex(_curDatasMainIndex + diff) : 1;

    // All are placed before any is filled: the callback may fail, snap elsewhere or close the window.
    std::vector<std::pair<int, int>> placed;
    for (const int offset : {-1, 0, 1}) {
        const int index = WrapDataIndex(_curDatasMainIndex + offset);
        const int page = _lastTickPageIndex + offset;
        if (!_Datas[index] || (byOne && offset == 0)) continue;
        const Handle<GameObject> socket = SocketAt(page);
        PutUnder(*_Datas[index], socket ? Handle(socket->transform()) : _DataParent).SetActive(socket != nullptr);
        if (socket) placed.emplace_back(index, page);
    }
    for (const auto& [index, page] : placed) {
        // Copied, because the script may replace the callback while it runs. An earlier fill may
        // also have moved this object, so it is filled only if it still stands in the socket of
        // its page.
        const Callback fill = UpdateDataCallback;
        if (!fill || !alive() || !_Datas[index] || SocketAt(page) != _Datas[index]->parent()) continue;
        Guarded("UpdateDataCallback", std::bind(fill, index, page));
    }
}

void VQScrollRectSnapWithSocket::_OnSnapFinished(int idx) {
    if (!HasPage(idx) || idx > kLastSocket || idx == _lastTickPageIndex) return;
    // The exchange stores the new page before `UpdatePage` reads it, and yields the old one. From
    // 3 to 5 the difference is 2, so the whole ring is placed afresh.
    UpdatePage(idx - std::exchange(_lastTickPageIndex, idx));
}

void VQScrollRectSnapWithSocket::SnapToPage(int pageIdx, bool disableEffect) {
    // The count may have changed since the last `Update`, and `HasPage` would then accept pages
    // that have no socket yet. The callbacks run here may destroy the view, hence the next test.
    CheckTickMaxPage();
    if (!alive() || !HasPage(pageIdx)) return;
    VQScrollRectSnap::SnapToPage(pageIdx, disableEffect);
    // Not `pageIdx`: a listener may have snapped elsewhere.
    _lastTickPageIndex = std::min(getCurrentSnapPage(), kLastSocket);
    // Fills the target's surroundings before an animated snap arrives. Pages reported on the way
    // move the ring to them, and the last report brings it back.
    UpdatePage(0);
}

void VQScrollRectSnapWithSocket::Describe(Type<VQScrollRectSnapWithSocket>& type) {
    using Self = VQScrollRectSnapWithSocket;
    // `SnapToPage` needs no entry of its own: the one in the base class points to a virtual method
    // and so reaches the override.
    type.Extends<VQScrollRectSnap>()
        .Field("Socket", &Self::Socket, Stored | Script)
        .Field("Data", &Self::Data, Stored | Script)
        .Field("_DataParent", &Self::_DataParent, Stored | Script)
        .Field("UpdateDataCallback", &Self::UpdateDataCallback, Script)
        .Property("Datas", &Self::Datas)
        .Property("lastTickPageIndex", &Self::lastTickPageIndex)
        .Method("InitDatas", &Self::InitDatas)
        .Method("UpdatePage", &Self::UpdatePage)
        .Method("_OnSnapFinished", &Self::_OnSnapFinished);
}

}  // namespace kavrix
