// The sample patch host: serves the files of one folder on the loopback interface, on threads of its own, for as long
// as it lives.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace kavrix {

class PatchHost {
public:
    // Sees each request first, on a server thread, and answers true when it has made the response itself.
    using Interceptor = std::function<bool(const httplib::Request&, httplib::Response&)>;

    // Port 0 takes a free one. Throws when the port cannot be had.
    explicit PatchHost(std::filesystem::path folder, int port = 0, Interceptor intercept = {});
    ~PatchHost();

    int port() const { return _port; }
    // "http://127.0.0.1:PORT/"
    const std::string& address() const { return _address; }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port;
    std::string _address;
    std::jthread _thread;
};

}  // namespace kavrix
