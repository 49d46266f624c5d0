/*
 * Keeps packets in arrival order and recycles their arrays when the pool is on. An array goes from
 * GetFreeBuffer through Put into the queue, and GetPop hands it back to AddFreeBuffer, while
 * TakeTop lets it leave for good.
 */
#include "net/packet_buffer.h"

#include <algorithm>

#include "core/vq_debug.h"

namespace kavrix {

PacketBuffer::PacketBuffer(bool usePool) : _usePool(usePool) {
    if (_usePool) _freeBuffers.assign(DEFAULT_BUFFER_NUM, Bytes(FIX_BUFFER_SIZE));
}

Bytes PacketBuffer::GetFreeBuffer(std::size_t len) {
    if (!_usePool || len > FIX_BUFFER_SIZE) {
        VQDebug::LogFormat("Buffer too Big! {0}", len);
        return Bytes(len);
    }
    if (_freeBuffers.empty()) {
        VQDebug::Log("Out of Buffer!");
        return Bytes(FIX_BUFFER_SIZE);
    }
    Bytes array = std::move(_freeBuffers.back());
    _freeBuffers.pop_back();
    return array;
}

void PacketBuffer::AddFreeBuffer(Bytes array) {
    // Only arrays of exactly FIX_BUFFER_SIZE are kept, so GetFreeBuffer can hand out any of them
    // for a request of up to 1024 bytes. Their old contents stay in them.
    if (_usePool && array.size() == FIX_BUFFER_SIZE) _freeBuffers.push_back(std::move(array));
}

void PacketBuffer::Put(Bytes array, std::size_t size) {
    size = std::min(size, array.size());
    _query.push_back({std::move(array), size});
}

ByteView PacketBuffer::GetTop() const {
    // The view borrows the head's array, so it must not be used after the head is popped.
    return IsEmpty() ? ByteView() : ByteView(_query.front().array).first(_query.front().size);
}

void PacketBuffer::GetPop() {
    if (IsEmpty()) return;
    AddFreeBuffer(std::move(_query.front().array));
    _query.pop_front();
}

Bytes PacketBuffer::TakeTop() {
    if (IsEmpty()) return {};
    Bytes array = std::move(_query.front().array);
    array.resize(_query.front().size);
    _query.pop_front();
    return array;
}

void PacketBuffer::ClearAllPacketInQueue() {
    if (IsEmpty()) return;
    VQDebug::Log("[FlashPacketBuffer Log]: clear()");
    while (!IsEmpty()) GetPop();
}

}  // namespace kavrix
