/*
 * Gives each failure number its text; only EXECUTE_OP_ERROR takes an argument, the what() of the
 * caught exception.
 */
#include "core/async/async_op_exception.h"

namespace kavrix::Async {

std::string AsyncOpException::ToMessage(int no, Args args) {
    switch (no) {
        case AsyncOpExceptionNo::GENERATE_ID_ERROR: return "Failed to generate an unique ID";
        case AsyncOpExceptionNo::EXECUTE_OP_ERROR: return Format("Failed to execute async operation: {0}", args);
        case AsyncOpExceptionNo::TOO_MANY_OPS: return "Too many async operations in managed pool";
        case AsyncOpExceptionNo::OP_TIMEOUT: return "Async operation timeout";
        // An unlisted number has no text, so 9 gives just the prefix "(0x0009) ".
        default: return {};
    }
}

}  // namespace kavrix::Async
