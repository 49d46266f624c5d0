#include "patch_host/patch_host.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kPieceSize = 256 * 1024;

const char* ContentTypeOf(const fs::path& file) {
    if (file.extension() == ".xml") return "text/xml; charset=utf-8";
    if (file.extension() == ".html") return "text/html; charset=utf-8";
    if (file.extension() == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// The library's own file server would hold each file in memory whole.
bool ServeFile(const fs::path& path, httplib::Response& response) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return false;
    auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*file) return false;
    if (size == 0) return true;

    response.set_content_provider(
        size, ContentTypeOf(path), [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::string piece(std::min(length, kPieceSize), '\0');
            file->seekg(static_cast<std::streamoff>(offset));
            return file->read(piece.data(), std::ssize(piece)) && sink.write(piece.data(), piece.size());
        });
    return true;
}

// By default the library shares a port that is in use, and a second host would take half of the first one's requests.
void ReuseOnlyClosedPorts(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int Bind(httplib::Server& server, int port) {
    const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : port;
    if (bound > 0 && (port == 0 || server.bind_to_port(kLoopback, port))) return bound;
    throw std::runtime_error(fmt::format("cannot listen on port {}", port));
}

}  // namespace

PatchHost::PatchHost(fs::path folder, int port, Interceptor intercept) : _server(std::make_unique<httplib::Server>()) {
    _server->set_socket_options(ReuseOnlyClosedPorts);
    _server->set_keep_alive_max_count(1);  // an idle connection would hold up the end for seconds
    _server->set_pre_routing_handler([folder, intercept](const httplib::Request& request, httplib::Response& response) {
        const std::string_view name = WithoutPrefix(request.path, "/");
        if (request.method != "GET" && request.method != "HEAD") {
            response.status = 405;
        } else if (!intercept || !intercept(request, response)) {
            if (!IsSafeRelativePath(name) || !ServeFile(folder / name, response)) response.status = 404;
        }
        return httplib::Server::HandlerResponse::Handled;
    });

    _port = Bind(*_server, port);
    _address = fmt::format("http://{}:{}/", kLoopback, _port);
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    // A server that is not running yet would not hear that it is to stop.
    while (!_server->is_running()) std::this_thread::yield();
}

PatchHost::~PatchHost() { _server->stop(); }

}  // namespace kavrix
