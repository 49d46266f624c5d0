// The ways in which an asynchronous operation fails.
#pragma once

#include <vector>

#include "core/exception_base.h"

namespace kavrix::Async {

// A new number needs its own case in ToMessage, or its message has no text.
struct AsyncOpExceptionNo {
    static constexpr int GENERATE_ID_ERROR = 1;
    static constexpr int EXECUTE_OP_ERROR = 2;
    static constexpr int TOO_MANY_OPS = 3;
    static constexpr int OP_TIMEOUT = 4;
};

class AsyncOpException : public ExceptionBase {
public:
    // ToMessage has to be static, because the base constructor calls it before this class's part
    // of the object exists.
    explicit AsyncOpException(int no, const std::vector<FormatArg>& args = {}) : ExceptionBase(ToMessage, no, args) {}

private:
    static std::string ToMessage(int no, Args args);
};

}  // namespace kavrix::Async
