// The sample patch host on a temporary folder of its own, with a record of its requests and faults on demand. Paths
// are relative to its address and without a query.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kavrix {
class PatchHost;
}

namespace kavrix::test {

enum class Fault {
    None,
    NotFound,
    ServerError,
    Cut,      // closes the connection after half of the body
    Stall,    // sends half of the body, and the rest only when the fault is lifted
    Trickle,  // sends a byte a second, and the rest only when the fault is lifted
    Endless,  // sends the body again and again, without a length, until the fault is lifted
    FlippedByte,
};

// How the host sends its files when no fault is set.
enum class Compression {
    None,
    WhenAsked,  // gzip to a request that accepts it
    Always,     // gzip to every request, as some hosts do
};

// The codings that a host may put on a body: "deflate" is meant to be zlib-wrapped, but some hosts send it raw.
enum class Packing { Gzip, Zlib, RawDeflate };

std::string Pack(std::string_view text, Packing packing);

class TestHost {
public:
    TestHost();
    ~TestHost();

    // "http://127.0.0.1:PORT/"
    const std::string& address() const;
    const std::filesystem::path& folder() const;

    void Put(const std::string& path, std::string_view content);
    void SetFault(const std::string& path, Fault fault);
    // An empty target ends the redirection.
    void Redirect(const std::string& path, const std::string& target);
    void SetCompression(Compression compression);
    // The file goes out as it is stored, also under a fault, with this Content-Encoding; an empty one ends that.
    void SetContentEncoding(const std::string& path, const std::string& coding);

    // How many responses went out compressed so far.
    int CompressedCount() const;

    // What was asked for so far, in order, as it was sent: "/Android/icon?v=17".
    std::vector<std::string> requests() const;
    int RequestCount(const std::string& path) const;

private:
    class State;

    std::unique_ptr<State> _state;
    std::unique_ptr<PatchHost> _host;
};

}  // namespace kavrix::test
