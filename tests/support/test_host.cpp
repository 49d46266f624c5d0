#include "support/test_host.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>

#include "engine/base/files.h"
#include "patch_host/patch_host.h"
#include "support/temp_directory.h"

namespace kavrix::test {

class TestHost::State {
public:
    bool Intercept(const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.path.substr(1);
        std::scoped_lock lock(mutex);
        requests.push_back(request.target);
        ++counts[path];
        if (redirections.contains(path)) {
            response.set_redirect(redirections[path]);
            return true;
        }
        const Fault fault = faults[path];
        if (fault == Fault::None) return false;

        std::string body = ReadFileText(folder.path() / path).value_or("");
        if (fault == Fault::ServerError) {
            response.status = 500;
        } else if (fault == Fault::NotFound || body.empty()) {
            response.status = 404;
        } else if (fault == Fault::FlippedByte) {
            body[body.size() / 2] ^= 0x01;
            response.set_content(body, kContentType);
        } else {
            SendInHalves(path, body, fault, response);
        }
        return true;
    }

    TempDirectory folder;
    std::mutex mutex;
    std::condition_variable faultsChanged;
    std::map<std::string, Fault> faults;
    std::map<std::string, std::string> redirections;
    std::map<std::string, int> counts;
    std::vector<std::string> requests;

private:
    static constexpr const char* kContentType = "application/octet-stream";

    void SendInHalves(const std::string& path, const std::string& body, Fault fault, httplib::Response& response) {
        response.set_content_provider(body.size(), kContentType, [=, this](std::size_t, std::size_t, auto& sink) {
            const std::size_t half = body.size() / 2;
            sink.write(body.data(), half);
            if (fault == Fault::Cut) return false;
            std::unique_lock lock(mutex);
            faultsChanged.wait(lock, [&] { return faults[path] != Fault::Stall; });
            lock.unlock();
            return sink.write(body.data() + half, body.size() - half);
        });
    }
};

TestHost::TestHost()
    : _state(std::make_unique<State>()),
      _host(std::make_unique<PatchHost>(folder(), 0, std::bind_front(&State::Intercept, _state.get()))) {}

TestHost::~TestHost() {
    std::scoped_lock lock(_state->mutex);
    _state->faults.clear();
    _state->faultsChanged.notify_all();
}

const std::string& TestHost::address() const { return _host->address(); }

const std::filesystem::path& TestHost::folder() const { return _state->folder.path(); }

void TestHost::Put(const std::string& path, std::string_view content) { WriteFileAtomically(folder() / path, content); }

void TestHost::SetFault(const std::string& path, Fault fault) {
    std::scoped_lock lock(_state->mutex);
    _state->faults[path] = fault;
    _state->faultsChanged.notify_all();
}

void TestHost::Redirect(const std::string& path, const std::string& target) {
    std::scoped_lock lock(_state->mutex);
    _state->redirections[path] = target;
}

std::vector<std::string> TestHost::requests() const {
    std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

int TestHost::RequestCount(const std::string& path) const {
    std::scoped_lock lock(_state->mutex);
    return _state->counts[path];
}

}  // namespace kavrix::test
