// What a transfer shares with the thread that carries it out. Private to this folder.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

#include "engine/web/transfer.h"

namespace kavrix {

struct TransferState {
    std::string address;
    std::atomic<bool> cancelled = false;
    // As they come, coded if the body is, and as stated; 0 when nothing states it.
    std::atomic<std::uint64_t> received = 0;
    std::atomic<std::uint64_t> expected = 0;
    std::atomic<bool> tooLarge = false;

    // The carrying thread's until it hands the transfer back.
    std::shared_ptr<TransferSink> sink;
    TransferResult result;

    // The main thread's; empty once the transfer is cancelled.
    Transfer::Callback onEnd;

    void Report() {
        sink.reset();
        result.tooLarge = tooLarge;
        if (const auto callback = std::exchange(onEnd, nullptr)) callback(result);
    }
};

}  // namespace kavrix
