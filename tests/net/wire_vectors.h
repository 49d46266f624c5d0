// One short conversation, worked out by hand. Client and server are each held to it, so that a fault they share shows.
#pragma once

#include <initializer_list>

#include "engine/base/bytes.h"

namespace kavrix::test {

inline const Bytes kKey = {0x11, 0x22, 0x33};
inline const Bytes kKeyPacket = {0x3B, 0x5A, 0x04, 0x07, 0x03, 0x00, 0x00, 0x00, 0x11, 0x22, 0x33};

// Command 7 with the int 5, and its packet when it is sent first and when it is sent again.
inline const Bytes kRequest = {0x07, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
inline const Bytes kRequestSentFirst = {0x3B, 0x5A, 0x11, 0x06, 0x16, 0x22, 0x33, 0x14, 0x22, 0x33, 0x11};
inline const Bytes kRequestSentSecond = {0x3B, 0x5A, 0x18, 0x06, 0x1F, 0x29, 0x3A, 0x1D, 0x29, 0x3A, 0x18};

// Type 5 with the byte 42.
inline const Bytes kResponse = {0x05, 0x00, 0x2A};
inline const Bytes kResponsePacket = {0x3F, 0x5A, 0x17, 0x02, 0x14, 0x22, 0x19};

inline Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes whole;
    for (const Bytes& part : parts) {
        for (const std::uint8_t byte : part) whole.push_back(byte);
    }
    return whole;
}

}  // namespace kavrix::test
