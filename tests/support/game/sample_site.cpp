/*
 * Builds a running copy of the sample game from content packed once with placeholders. The
 * constructor starts the server first, because its port is written into the files that Install
 * puts in the application folder and on the host. The server runs the sample's rules, wrapped so
 * that a test can cut its connections.
 */
#include "support/game/sample_site.h"

#include <set>

#include "engine/base/text.h"
#include "game_server/sample_rules.h"
#include "pack/packer.h"
#include "sample_art/subjects.h"
#include "support/locations.h"

namespace kavrix::test {
namespace {

// Each site puts its own address and port in their places.
constexpr const char* kSomeAddress = "http://sample.invalid/";
constexpr const char* kSomePort = "GAME-PORT";

pack::PackedContent PackForAnySite(pack::FileSet sources) {
    return pack::Pack(std::move(sources), {.baseAddress = kSomeAddress, .variables = {{"GAME_PORT", kSomePort}}});
}

}  // namespace

SampleSite::SampleSite() : _server(std::in_place, MakeRules()), _serverPort(std::to_string(_server->port())) {
    static const pack::PackedContent packed = PackForAnySite(Sources());
    Install(_folder / "app", packed.app);
    Install(_host.folder(), packed.host);
}

const pack::FileSet& SampleSite::Sources() {
    static const pack::FileSet sources = [] {
        // The generated art needs its folder only until ReadFolders has taken it in.
        const TempDirectory generated;
        art::MakeSampleArt(art::ArtFolder(generated.path()));
        return pack::ReadFolders(std::array{SourceDirectory() / "sample", generated.path()});
    }();
    return sources;
}

void SampleSite::Publish(pack::FileSet sources) { Install(_host.folder(), PackForAnySite(std::move(sources)).host); }

ClientOptions SampleSite::clientOptions() const {
    return {.appDirectory = _folder / "app", .dataDirectory = _folder / "data", .display = ClientDisplay::None};
}

server::GameRules SampleSite::MakeRules() {
    const server::GameRules sample = server::MakeSampleRules();
    // The three handlers are copied with the rules, so they share one set through the pointer.
    const auto clients = std::make_shared<std::set<server::Client*>>();
    server::GameRules rules = sample;
    rules.onJoin = [=](server::Client& client) {
        clients->insert(&client);
        sample.onJoin(client);
    };
    rules.onLeave = [=](server::Client& client) {
        clients->erase(&client);
        sample.onLeave(client);
    };
    rules.onTick = [=, this](double seconds) {
        if (sample.onTick) sample.onTick(seconds);
        // Reads and clears the request in one step, so one DropConnections causes one round of
        // closing, at the next tick.
        if (!_dropWanted.exchange(false)) return;
        for (server::Client* client : *clients) client->Close();
    };
    return rules;
}

void SampleSite::Install(const std::filesystem::path& folder, pack::FileSet files) const {
    for (auto& [path, bytes] : files) {
        if (!path.ends_with(".xml") && !path.ends_with(".ini")) continue;
        bytes = Replace(Replace(bytes, kSomeAddress, _host.address()), kSomePort, _serverPort);
    }
    pack::WriteFolder(folder, files);
}

}  // namespace kavrix::test
