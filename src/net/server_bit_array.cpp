/*
 * Maps bit n to word n / 32 and to place n % 32 in it, counted from the lowest bit. Changes to
 * words pass through SetRawDataValue, which grows the vector and forgets the cached answer of
 * isEmpty; Clear forgets it too. Lookups by index go through GetRawDataValue, whose 0 for a
 * missing word lets sets of different lengths be combined.
 */
#include "net/server_bit_array.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/reflect/type.h"
#include "net/byte_stream.h"

namespace kavrix {

namespace {

constexpr int kWordBits = 32;

// Bit 37 gives 1 << 5, to be applied to word 1. The number must not be negative, as the shift
// would then be undefined.
constexpr std::uint32_t Mask(int number) { return std::uint32_t{1} << (number % kWordBits); }

}  // namespace

bool ServerBitArray::isEmpty() const {
    if (!_isEmpty) _isEmpty = GetFirstBitIndex() < 0;
    return *_isEmpty;
}

void ServerBitArray::Clear() {
    _dwordRawData.clear();
    _isEmpty.reset();
}

void ServerBitArray::SetRawDataNum(int number) {
    _dwordRawData.reserve(static_cast<std::size_t>(std::clamp(number, 0, kMostWords)));
}

std::uint32_t ServerBitArray::GetRawDataValue(int index) const {
    return index >= 0 && index < GetRawDataNum() ? _dwordRawData[static_cast<std::size_t>(index)] : 0;
}

void ServerBitArray::SetRawDataValue(int index, std::uint32_t word) {
    if (index < 0) return;
    // Thrown before the vector is touched, so the set stays as it was.
    if (index >= kMostWords) throw std::length_error(Format("a bit set holds at most {0} words", kMostWords));
    const auto place = static_cast<std::size_t>(index);
    // Words skipped over become 0: writing word 3 of an empty set leaves four words.
    if (place >= _dwordRawData.size()) _dwordRawData.resize(place + 1);
    _dwordRawData[place] = word;
    _isEmpty.reset();
}

bool ServerBitArray::GetBit(int number) const {
    // The sign is tested first because -1 / 32 is 0, which would pick word 0.
    return number >= 0 && (GetRawDataValue(number / kWordBits) & Mask(number)) != 0;
}

void ServerBitArray::SetBit(int number, bool flag) {
    if (number < 0) return;
    const std::uint32_t word = GetRawDataValue(number / kWordBits);
    // Clearing a bit beyond the end also grows the set: bit 100 of an empty one makes four zero
    // words.
    SetRawDataValue(number / kWordBits, flag ? word | Mask(number) : word & ~Mask(number));
}

int ServerBitArray::GetBitCount() const {
    int count = 0;
    for (const std::uint32_t word : _dwordRawData) count += std::popcount(word);
    return count;
}

int ServerBitArray::GetFirstBitIndex() const {
    for (int index = 0; index < GetRawDataNum(); ++index) {
        // With word 0 empty and word 1 equal to 8, the answer is 32 + 3 = 35.
        if (const std::uint32_t word = GetRawDataValue(index)) return index * kWordBits + std::countr_zero(word);
    }
    return -1;
}

std::shared_ptr<ServerBitArray> ServerBitArray::XOR(const ServerBitArray& other) const {
    auto result = std::make_shared<ServerBitArray>();
    // Runs to the longer length, and equal words stay as zeros, so a result can have words and
    // still be empty.
    for (int index = 0; index < std::max(GetRawDataNum(), other.GetRawDataNum()); ++index) {
        result->SetRawDataValue(index, GetRawDataValue(index) ^ other.GetRawDataValue(index));
    }
    return result;
}

void ServerBitArray::SetData(ByteView data) {
    // One to three bytes left over are ignored: 10 bytes set two words. Words beyond those keep
    // their values.
    for (int index = 0; data.size() >= sizeof(std::uint32_t); ++index) {
        SetRawDataValue(index, LoadLittleEndian<std::uint32_t>(data));
        data = data.subspan(sizeof(std::uint32_t));
    }
}

Bytes ServerBitArray::GetData() const {
    ByteStream stream;
    for (const std::uint32_t word : _dwordRawData) stream.WriteNumber<std::uint32_t>(word);
    return std::move(stream.content());
}

void ServerBitArray::Describe(Type<ServerBitArray>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Method("GetRawDataNum", &ServerBitArray::GetRawDataNum)
        .Method("isEmpty", &ServerBitArray::isEmpty)
        .Method("Clear", &ServerBitArray::Clear)
        .Method("SetRawDataNum", &ServerBitArray::SetRawDataNum)
        .Method("SetRawDataValue", &ServerBitArray::SetRawDataValue)
        .Method("GetRawDataValue", &ServerBitArray::GetRawDataValue)
        .Method("XOR", &ServerBitArray::XOR)
        .Method("GetBitCount", &ServerBitArray::GetBitCount)
        .Method("GetFirstBitIndex", &ServerBitArray::GetFirstBitIndex)
        .Method("SetData", &ServerBitArray::SetData)
        .Method("GetData", &ServerBitArray::GetData)
        .Method("GetBit", &ServerBitArray::GetBit)
        .Method("SetBit", &ServerBitArray::SetBit);
}

}  // namespace kavrix
