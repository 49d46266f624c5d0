/*
 * Measures the way of a packet from a local socket to a Lua handler. Batches of 1,000 equal,
 * enciphered packets go to the whole game client, driven by engine frames, and to a small client
 * that reads, checks and deciphers them by hand. Both end in the same handler script. A last run
 * sends a million packets through the game client to see whether its memory grows.
 */
#include <sys/socket.h>

#include <cstring>
#include <lua.hpp>

#include "app/lua/lua_manager.h"
#include "app/shell/game_types.h"
#include "engine/engine.h"
#include "engine/reflect/type.h"
#include "game_server/messages.h"
#include "game_server/wire_codec.h"
#include "net/flash_request.h"
#include "net/net_agent.h"
#include "support/bench.h"
#include "support/game/raw_socket.h"

namespace kavrix {
namespace {

using test::RawSocket;

constexpr int kBatch = 1000;
// The hand-written client knows the key from the start; the game client is sent it in a key
// packet.
constexpr std::array<std::uint8_t, 16> kKey = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};

// Each packet adds 1 + 2 + 3 = 6 to the sum. The global count is never reset, and GameClient polls
// it to learn that a batch has arrived.
constexpr const char* kHandler = R"(
    Net, receiver, handled = {}, {sum = 0}, 0
    function Net.OnMove(self, r)
        self.sum = self.sum + r:ReadUint() + r:ReadInt() + r:ReadShort()
        handled = handled + 1
    end
)";

server::WireCodec Codec() { return server::WireCodec(Bytes(kKey.begin(), kKey.end())); }

Bytes BatchOfPackets() {
    // The last 20 bytes are never read by the handler; they only give the packet some length to
    // receive and decipher.
    const Bytes packet = Codec().Packet(server::Response(93).Dword(1).Int(2).Word(3).Append(Bytes(20)).body());
    Bytes batch;
    for (int i = 0; i < kBatch; ++i) std::ranges::copy(packet, std::back_inserter(batch));
    return batch;
}

// The same work with nothing general about it: receive, check, decipher, and call the handler with a reader.
class HandWrittenClient {
public:
    HandWrittenClient() {
        lua_State* L = _lua.get();
        luaL_openlibs(L);
        luaL_newmetatable(L, kReader);
        lua_newtable(L);
        // The empty entry ends the list, and the null name below puts the functions into the table
        // on top of the stack.
        const luaL_Reg readers[] = {
            {"ReadUint", Read<std::uint32_t>}, {"ReadInt", Read<std::int32_t>}, {"ReadShort", Read<std::int16_t>}, {}};
        luaL_register(L, nullptr, readers);
        lua_setfield(L, -2, "__index");
        if (luaL_dostring(L, kHandler)) throw std::runtime_error(lua_tostring(L, -1));
    }

    void Receive(const Bytes& batch) {
        // The same thread sends the whole batch before it reads, so a batch must fit into the
        // buffers of the sockets.
        _server.Send(batch);
        std::size_t held = 0;
        for (int left = kBatch; left > 0;) {
            const auto count = recv(_client.descriptor(), _buffer.data() + held, _buffer.size() - held, 0);
            if (count <= 0) throw std::runtime_error("the reference lost its connection");
            held += static_cast<std::size_t>(count);
            const std::uint8_t* next = _buffer.data();
            // The size is worked out only once more than four bytes are held, so the header and
            // the first body byte can be read. Header bytes 1C 5A give 0x5A1C ^ 0x5A3C = 32, and
            // the packet waits until 36 bytes are there.
            for (std::size_t size; held > 4 && held >= 4 + (size = (next[0] | next[1] << 8) ^ 0x5A3C); --left) {
                // The check is made on the body as received, so it has to come before Deliver
                // deciphers it.
                if (next[4] != static_cast<std::uint8_t>(next[2] ^ size)) throw std::runtime_error("bad packet");
                Deliver(next + 4, size);
                next += 4 + size;
                held -= 4 + size;
            }
            // Moves the start of an unfinished packet to the front, where the next recv adds to
            // it; the two ranges may overlap.
            std::memmove(_buffer.data(), next, held);
        }
    }

private:
    static constexpr const char* kReader = "Reader";

    // Heads a Lua userdata block whose remaining bytes are the packet's body, so a single
    // allocation holds both and Lua frees them together.
    struct Reader {
        std::size_t size, position;
        std::uint8_t* body() { return reinterpret_cast<std::uint8_t*>(this + 1); }
    };

    template <class Number>
    static int Read(lua_State* L) {
        auto* reader = static_cast<Reader*>(luaL_checkudata(L, 1, kReader));
        Number value = 0;
        // A read past the end gives 0, yet the position still moves on.
        if (reader->position + sizeof value <= reader->size) {
            // Copied rather than cast, since the values start at offsets such as 2 and 6, which
            // need not suit their type.
            std::memcpy(&value, reader->body() + reader->position, sizeof value);
        }
        reader->position += sizeof value;
        lua_pushnumber(L, value);
        return 1;
    }

    void Deliver(const std::uint8_t* body, std::size_t size) {
        lua_State* L = _lua.get();
        lua_getglobal(L, "Net");
        lua_getfield(L, -1, "OnMove");
        lua_getglobal(L, "receiver");
        auto* reader = static_cast<Reader*>(lua_newuserdata(L, sizeof(Reader) + size));
        *reader = {size, 2};
        // The key starts anew with each packet and repeats every 16 bytes: byte 17 takes kKey[1].
        for (std::size_t i = 0; i < size; ++i) reader->body()[i] = body[i] ^ kKey[i % kKey.size()];
        luaL_getmetatable(L, kReader);
        lua_setmetatable(L, -2);
        if (lua_pcall(L, 2, 0, 0)) throw std::runtime_error(lua_tostring(L, -1));
        lua_pop(L, 1);
    }

    std::unique_ptr<lua_State, void (*)(lua_State*)> _lua{luaL_newstate(), lua_close};
    // The order of these members matters: the listener must exist before the client connects, and
    // the connection before it is accepted.
    RawSocket _listener = RawSocket::Listen();
    RawSocket _client = RawSocket::Connect(_listener.port());
    RawSocket _server = _listener.Accept();
    Bytes _buffer = Bytes(65536);
};

class GameClient {
public:
    GameClient() {
        RegisterGameTypes(TypeRegistry::Instance());
        _lua = GameObject::Create().AddComponent<LuaManager>().machine();
        _lua->DoString(kHandler);
        // Runs after the handler script, because it adds to the Net table and passes the receiver
        // made there.
        _lua->DoString(R"(
            function Net.OnInit() NetReceiverLua.SetNetCallbackFuncLua(93, "OnMove") end
            function Net.OnSvrConnectSuccess() end
            Game.Core.KX9Net.NetAgent.SetCbNetReceiverLua("Net", receiver)
        )");
        NetAgent::Instance().Connect("127.0.0.1", _listener.port(), std::make_shared<FlashRequestWithStr>(4));
        _engine.Tick();
        _server = _listener.Accept();
        // The key goes ahead of every batch, as the batches are enciphered with it.
        _server.Send(Codec().KeyPacket());
    }

    void Receive(const Bytes& batch) {
        _server.Send(batch);
        // Both counts run over the client's whole life, so the second batch waits for 2,000
        // handled packets.
        _sent += kBatch;
        for (int frames = 0; _lua->GetGlobal("handled").ToNumber() < _sent; ++frames) {
            // Ends the case with an error if packets are lost, where the loop would otherwise
            // never finish.
            if (frames > 1'000'000) throw std::runtime_error("the packets did not reach their handler");
            _engine.Tick();
        }
    }

private:
    // Declared first, so the engine is there before the other members and outlives them.
    Engine _engine;
    std::shared_ptr<LuaMachine> _lua;
    RawSocket _listener = RawSocket::Listen();
    RawSocket _server;
    double _sent = 0;
};

const bench::Case kPackets("net/packets", [](bench::Report& report) {
    const Bytes batch = BatchOfPackets();
    GameClient ours;
    HandWrittenClient reference;
    report.Ratio(
        "packet to a Lua handler", 2, [&] { ours.Receive(batch); }, [&] { reference.Receive(batch); });

    const double growth = bench::PeakGrowthMegabytes([&] {
        for (int packets = 0; packets < 1'000'000; packets += kBatch) ours.Receive(batch);
    });
    report.Figure("memory growth over a million packets", growth, 4, "MB");
});

}  // namespace
}  // namespace kavrix
