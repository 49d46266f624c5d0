// The sample game as a team would run it: an installed application, a patch host and a game server, on loopback.
#pragma once

#include <atomic>
#include <optional>

#include "desktop/desktop_client.h"
#include "game_server/game_server.h"
#include "pack/file_set.h"
#include "support/temp_directory.h"
#include "support/test_host.h"

namespace kavrix::test {

class SampleSite {
public:
    // The sample is generated and packed once for the whole process.
    SampleSite();

    static const pack::FileSet& Sources();
    // Replaces what the host serves; the installed application stays.
    void Publish(pack::FileSet sources);

    // For a client without pictures, on this site's one data folder.
    ClientOptions clientOptions() const;
    TestHost& host() { return _host; }

    // The server cuts off everyone who is connected, and goes on.
    void DropConnections() { _dropWanted = true; }
    void StopServer() { _server.reset(); }

private:
    server::GameRules MakeRules();
    void Install(const std::filesystem::path& folder, pack::FileSet files) const;

    TempDirectory _folder;
    TestHost _host;
    std::atomic<bool> _dropWanted = false;
    std::optional<server::GameServer> _server;
    std::string _serverPort;
};

}  // namespace kavrix::test
