// A first-in first-out queue of byte arrays, with an optional pool that small arrays return to. The socket pump owns
// one for each direction.
#pragma once

#include <deque>

#include "engine/base/bytes.h"

namespace kavrix {

class PacketBuffer {
public:
    static constexpr std::size_t FIX_BUFFER_SIZE = 1024;
    static constexpr std::size_t DEFAULT_BUFFER_NUM = 5;

    explicit PacketBuffer(bool usePool);
    PacketBuffer(const PacketBuffer&) = delete;
    PacketBuffer& operator=(const PacketBuffer&) = delete;
    ~PacketBuffer() { ClearAllPacketInQueue(); }

    // An array of at least `len` bytes.
    Bytes GetFreeBuffer(std::size_t len);
    void AddFreeBuffer(Bytes array);

    // Queues the first `size` bytes of the array.
    void Put(Bytes array, std::size_t size);
    bool IsEmpty() const { return _query.empty(); }
    // The used bytes of the head; none when the queue is empty.
    ByteView GetTop() const;
    std::size_t GetLen() const { return GetTop().size(); }
    void GetPop();
    // Pops the head and hands it over in place of pooling it.
    Bytes TakeTop();
    void ClearAllPacketInQueue();

private:
    struct Entry {
        Bytes array;
        std::size_t size;
    };

    std::deque<Entry> _query;
    std::vector<Bytes> _freeBuffers;
    bool _usePool;
};

}  // namespace kavrix
