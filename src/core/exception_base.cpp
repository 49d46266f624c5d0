/*
 * Builds the whole message at construction, so that what(), which must not throw, only returns a
 * pointer to it.
 */
#include "core/exception_base.h"

#include "core/vq_debug.h"

namespace kavrix {

ExceptionBase::ExceptionBase(Mapping toMessage, int no, Args args) : _no(no) {
    std::string text;
    try {
        text = toMessage(no, args);
    } catch (const std::exception& error) {
        VQDebug::LogFormat("Error{0}", error.what());
    }
    _message = Format("(0x{0:X4}) {1}", no, text);
}

}  // namespace kavrix
