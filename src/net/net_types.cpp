/*
 * Registers the network classes with the TypeRegistry in one chain of Add calls, each under a name
 * string that is independent of the C++ name. NetReceiverLua alone goes without the
 * Game.Core.KX9Net prefix, so a name used for lookup must match its string here.
 */
#include "net/net_types.h"

#include "engine/reflect/type.h"
#include "net/flash_request.h"
#include "net/net_agent.h"
#include "net/net_receiver_lua.h"
#include "net/server_bit_array.h"
#include "net/tcp_stream_web_socket.h"

namespace kavrix {

void RegisterNetTypes(TypeRegistry& types) {
    types.Add<NetAgent>("Game.Core.KX9Net.NetAgent")
        .Add<TcpStreamWebSocket>("Game.Core.KX9Net.TcpStreamWebSocket")
        .Add<FlashRequestBase>("Game.Core.KX9Net.FlashRequestBase")
        .Add<FlashRequestWithStr>("Game.Core.KX9Net.FlashRequestWithStr")
        .Add<FlashResponseBase>("Game.Core.KX9Net.FlashResponseBase")
        .Add<ResponseStream>("Game.Core.KX9Net.ResponseStream")
        .Add<ServerBitArray>("Game.Core.KX9Net.ServerBitArray")
        .Add<NetReceiverBase>("Game.Core.KX9Net.NetReceiverBase")
        .Add<NetReceiverLua>("NetReceiverLua");
}

}  // namespace kavrix
