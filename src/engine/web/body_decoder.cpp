#include "engine/web/body_decoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// Each stage holds a zlib state of some 40 KB and its buffer, and a host names as many codings as it likes.
constexpr std::size_t kMostCodings = 4;
constexpr std::size_t kPieceSize = 64 * 1024;

constexpr int kWindowBits = 15;
constexpr int kGzipWindow = kWindowBits + 16;
constexpr int kZlibWindow = kWindowBits;
constexpr int kRawWindow = -kWindowBits;

std::runtime_error Undecodable(std::string_view why) {
    return std::runtime_error(Format("The body's coding cannot be decoded: {0}", why));
}

// "deflate" means a zlib stream, but some hosts send the bare deflate data. A zlib stream opens with two bytes that
// name the method and a window of at most 32 KB, and that make a multiple of 31.
bool IsZlibHeader(std::uint8_t first, std::uint8_t second) {
    constexpr std::uint8_t kDeflateMethod = 8, kLargestWindowCode = 7;
    return (first & 0x0F) == kDeflateMethod && (first >> 4) <= kLargestWindowCode && ((first << 8) | second) % 31 == 0;
}

enum class Wrapping { Gzip, ZlibOrRaw };

struct Coding {
    std::string_view name;
    Wrapping wrapping;
};

// "x-gzip" is an old name of gzip.
constexpr Coding kCodings[] = {{"gzip", Wrapping::Gzip}, {"x-gzip", Wrapping::Gzip}, {"deflate", Wrapping::ZlibOrRaw}};

}  // namespace

// One coding, undone by zlib; what it decodes to goes on to the next stage, or out.
class BodyDecoder::Stage {
public:
    Stage(std::string_view name, Wrapping wrapping, Output out) : _name(name), _out(std::move(out)) {
        if (wrapping == Wrapping::Gzip) Start(kGzipWindow);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() {
        if (_started) inflateEnd(&_stream);
    }

    void Write(ByteView piece) {
        if (!_started) piece = Sniff(piece);
        if (!piece.empty()) Inflate(piece);
    }

    bool hasEnded() const { return _ended; }
    std::string_view name() const { return _name; }

private:
    // Keeps the first two bytes of a deflate body until they tell how it is wrapped.
    ByteView Sniff(ByteView piece) {
        const std::size_t taken = std::min(piece.size(), _head.size() - _headSize);
        std::copy_n(piece.begin(), taken, _head.begin() + _headSize);
        _headSize += taken;
        if (_headSize < _head.size()) return {};
        Start(IsZlibHeader(_head[0], _head[1]) ? kZlibWindow : kRawWindow);
        Inflate(_head);
        return piece.subspan(taken);
    }

    void Start(int window) {
        if (inflateInit2(&_stream, window) != Z_OK) throw std::runtime_error("Couldn't start decoding a body");
        _started = true;
    }

    void Inflate(ByteView piece) {
        if (_ended) throw Undecodable(Format("bytes follow the end of its {0} stream", _name));
        // Pieces come from the library's receive buffer or from the buffer of the stage before.
        _stream.next_in = const_cast<Bytef*>(piece.data());
        _stream.avail_in = static_cast<uInt>(piece.size());
        do {
            _stream.next_out = _buffer.data();
            _stream.avail_out = static_cast<uInt>(_buffer.size());
            const int status = inflate(&_stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that this piece has nothing more to give.
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                const std::string why = _stream.msg ? Format(" ({0})", _stream.msg) : "";
                throw Undecodable(Format("its {0} stream is damaged{1}", _name, why));
            }
            _ended = status == Z_STREAM_END;
            const std::size_t made = _buffer.size() - _stream.avail_out;
            if (made > 0) _out(ByteView(_buffer).first(made));
        } while (!_ended && _stream.avail_out == 0);
        if (_ended && _stream.avail_in > 0) throw Undecodable(Format("bytes follow the end of its {0} stream", _name));
    }

    std::string_view _name;
    Output _out;
    z_stream _stream{};
    bool _started = false;
    bool _ended = false;
    std::array<std::uint8_t, 2> _head{};
    std::size_t _headSize = 0;
    std::array<std::uint8_t, kPieceSize> _buffer;
};

BodyDecoder::BodyDecoder(std::string_view codings, Output out) : _first(std::move(out)) {
    for (const std::string& listed : Split(codings, ',', EmptyParts::Skip)) {
        const std::string_view name = Trim(listed);
        if (name.empty() || EqualsIgnoreCase(name, "identity")) continue;
        const auto known =
            std::ranges::find_if(kCodings, [&](const Coding& coding) { return EqualsIgnoreCase(coding.name, name); });
        if (known == std::end(kCodings)) throw Undecodable(Format("\"{0}\" is not a coding that it knows", name));
        if (_stages.size() == kMostCodings) throw Undecodable(Format("more than {0} codings", kMostCodings));
        // The coding applied last is undone first, and hands on to the one applied before it.
        Stage& stage = *_stages.emplace_back(std::make_unique<Stage>(known->name, known->wrapping, std::move(_first)));
        _first = [&stage](ByteView piece) { stage.Write(piece); };
    }
}

BodyDecoder::~BodyDecoder() = default;

void BodyDecoder::Finish() const {
    for (const auto& stage : std::views::reverse(_stages)) {
        if (!stage->hasEnded()) {
            throw std::runtime_error(
                Format("The coded body ended early, before the end of its {0} stream", stage->name()));
        }
    }
}

}  // namespace kavrix
