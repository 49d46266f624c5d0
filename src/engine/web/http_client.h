// The one thread that carries all of a run's HTTP transfers. It is made on first use and ends with the run. Private to
// this folder.
#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/frame_hook.h"

namespace kavrix {

struct TransferState;

class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    void Start(std::shared_ptr<TransferState> state);

private:
    class Exchange;
    class Session;

    void Serve(std::stop_token stop);
    void HandBack(std::unique_ptr<Exchange> exchange);
    void ReportEnded();

    std::unique_ptr<Session> _session;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Exchange>> _starting;
    std::vector<std::shared_ptr<TransferState>> _ended;
    FrameHook _hook{FramePhase::Loading, "HttpClient", [this] { ReportEnded(); }};
    std::jthread _thread;
};

}  // namespace kavrix
