/*
 * Turns an exception number and its arguments into message text.
 */
#include "net/net_agent_exception.h"

namespace kavrix {

std::string NetAgentException::ToMessage(int no, Args args) {
    using enum NetAgentExceptionNo;
    // Arguments fill the placeholders by position: RECVD_FUNC_UNREGISTER with key 300 gives
    // "type(300) unregister recvd fun". A number without a case gives an empty text.
    switch (static_cast<NetAgentExceptionNo>(no)) {
        case CONNECT_FAIL: return Format("ip({0}:{1})connect failure, target reject connent", args);
        case RECVD_FUNC_UNREGISTER: return Format("type({0}) unregister recvd fun", args);
        case RECVD_FUNC_DUPLICATE: return Format("net cb fun duplicate , type is ({0})", args);
        case UNKNOWN_PROTOCOL: return Format("unknown protocol sub type ({0}), args[0]={1}, args[1]= {2}", args);
        default: return {};
    }
}

}  // namespace kavrix
