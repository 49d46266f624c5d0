#include "engine/web/body_decoder.h"

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "support/test_host.h"

namespace kavrix::test {
namespace {

// A host sends a body in pieces of any size, down to a byte, and a small coded body may decode to many times the
// decoder's buffer, also through a stage that hands it on to another.
TEST(BodyDecoderTest, DecodesABodyCutIntoPiecesOfAnySize) {
    std::string text;
    for (int line = 0; text.size() < 300'000; ++line) text += Format("fx/fx_{0}:{1},", line, line * 7 % 1000);
    const std::pair<const char*, std::string> bodies[] = {
        {"gzip", Pack(text, Packing::Gzip)},
        {"deflate", Pack(text, Packing::Zlib)},
        {"deflate", Pack(text, Packing::RawDeflate)},
        {"deflate, gzip", Pack(Pack(text, Packing::Zlib), Packing::Gzip)},
    };
    for (const auto& [coding, body] : bodies) {
        for (const std::size_t pieceSize : {std::size_t{1}, body.size()}) {
            SCOPED_TRACE(Format("{0} in pieces of {1} bytes", coding, pieceSize));
            std::string decoded;
            BodyDecoder decoder(coding, [&](ByteView piece) { decoded += AsText(piece); });
            for (std::size_t at = 0; at < body.size(); at += pieceSize) {
                decoder.Write(AsBytes(body).subspan(at, std::min(pieceSize, body.size() - at)));
            }
            EXPECT_NO_THROW(decoder.Finish());
            EXPECT_EQ(decoded, text);
        }
    }
}

}  // namespace
}  // namespace kavrix::test
