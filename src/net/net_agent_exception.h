// The numbered failures of the network layer. They are never thrown: their messages go to the receiver or the log.
#pragma once

#include <array>

#include "core/exception_base.h"

namespace kavrix {

enum class NetAgentExceptionNo {
    CONNECT_FAIL = 1,           // host, port
    RECVD_FUNC_UNREGISTER = 2,  // type or key
    RECVD_FUNC_DUPLICATE = 3,   // type or key
    UNKNOWN_PROTOCOL = 4,       // sub type and two arguments
    REQUIRE_FUNC_DUPLICATE = 5,
    UNKNOWN_REQ_TYPE = 6,
};

class NetAgentException : public ExceptionBase {
public:
    template <class... Arguments>
    explicit NetAgentException(NetAgentExceptionNo no, const Arguments&... args)
        : ExceptionBase(ToMessage, static_cast<int>(no), std::array<FormatArg, sizeof...(args)>{FormatArg(args)...}) {}

private:
    static std::string ToMessage(int no, Args args);
};

}  // namespace kavrix
