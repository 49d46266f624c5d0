// Undoes the content codings of a response body as its pieces arrive, and knows whether each coded stream reached its
// end, so that a body cut inside its coding, or with bytes after it, fails instead of passing for a whole one. The
// exchange that carries a transfer owns one, on its own thread. Private to this folder.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"

namespace kavrix {

class BodyDecoder {
public:
    // The codings that it undoes, as the client asks for them. "identity" is plain.
    static constexpr const char* kAccepted = "gzip, deflate";

    using Output = std::function<void(ByteView)>;

    // `codings` is the value of Content-Encoding: the codings in the order in which the host applied them, which are
    // undone in reverse. One that it does not know fails here. What the body decodes to goes to `out`, in pieces of a
    // fixed buffer.
    BodyDecoder(std::string_view codings, Output out);
    BodyDecoder(const BodyDecoder&) = delete;
    BodyDecoder& operator=(const BodyDecoder&) = delete;
    ~BodyDecoder();

    // A stream that does not parse, or bytes after its end, throw; so does `out`, with its own exception.
    void Write(ByteView piece) { _first(piece); }
    // The body has ended: throws unless each coded stream reached its end.
    void Finish() const;

private:
    class Stage;

    std::vector<std::unique_ptr<Stage>> _stages;
    Output _first;  // the stage that undoes the last coding, or `out` for a plain body
};

}  // namespace kavrix
