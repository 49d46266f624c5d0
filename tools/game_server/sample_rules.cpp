#include "game_server/sample_rules.h"

#include <memory>

#include "net/protocol.h"

namespace kavrix::server {

namespace {

class SampleWorld {
public:
    void Join(Client& client) { _clients[client.id()] = &client; }
    void Leave(Client& client) { _clients.erase(client.id()); }

    // In: pass key (dword), text (UTF). Out, to everyone: sender, pass key, text.
    void PassInfo(Client& sender, Request& request) {
        const std::uint32_t passKey = request.Dword();
        Broadcast(Response(Protocol::PRT_PASSINFO_C2C).Dword(sender.id()).Dword(passKey).Utf(request.Utf()));
    }

private:
    void Broadcast(const Response& response) {
        for (const auto& [id, client] : _clients) client->Send(response);
    }

    std::map<std::uint32_t, Client*> _clients;
};

}  // namespace

GameRules MakeSampleRules() {
    const auto world = std::make_shared<SampleWorld>();
    return {
        .handlers = {{Protocol::CMD_PASSINFO_C2C, std::bind_front(&SampleWorld::PassInfo, world)}},
        .onJoin = std::bind_front(&SampleWorld::Join, world),
        .onLeave = std::bind_front(&SampleWorld::Leave, world),
    };
}

}  // namespace kavrix::server
