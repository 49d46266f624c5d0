// The base of failures that carry a number. They travel as values: an operation's error, the argument of a callback.
#pragma once

#include <exception>
#include <span>
#include <string>

#include "engine/base/format.h"

namespace kavrix {

class ExceptionBase : public std::exception {
public:
    int No() const { return _no; }
    // "(0x0004) Async operation timeout"
    const std::string& Message() const { return _message; }
    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& ToString() const { return _message; }

protected:
    using Args = std::span<const FormatArg>;
    using Mapping = std::string (*)(int no, Args args);

    // A subclass hands in its static `ToMessage`. When that throws, the failure is logged and the text is empty.
    ExceptionBase(Mapping toMessage, int no, Args args);

private:
    int _no;
    std::string _message;
};

}  // namespace kavrix
