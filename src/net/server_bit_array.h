// A growable set of numbered flags, in the 32-bit words in which it travels between server and client. The scripts
// make and own these. A word that is missing reads as 0, and a negative index or bit number names nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/reflect/object.h"

namespace kavrix {

class ServerBitArray : public Object {
public:
    // Growing beyond this throws: an index may come straight from the server.
    static constexpr int kMostWords = 1 << 22;

    bool isEmpty() const;
    void Clear();

    int GetRawDataNum() const { return static_cast<int>(_dwordRawData.size()); }
    // Only reserves room.
    void SetRawDataNum(int number);
    std::uint32_t GetRawDataValue(int index) const;
    void SetRawDataValue(int index, std::uint32_t word);

    bool GetBit(int number) const;
    void SetBit(int number, bool flag);
    int GetBitCount() const;
    // -1 when no bit is set.
    int GetFirstBitIndex() const;

    std::shared_ptr<ServerBitArray> XOR(const ServerBitArray& other) const;

    // Replaces as many leading words as `data` holds whole.
    void SetData(ByteView data);
    Bytes GetData() const;

    static void Describe(Type<ServerBitArray>& type);

private:
    std::vector<std::uint32_t> _dwordRawData;
    mutable std::optional<bool> _isEmpty;  // worked out again after each change
};

}  // namespace kavrix
