// The contents of a clip and the decoder of its file. Both are plain data that any thread may use.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/bytes.h"

namespace kavrix {

struct SoundFormat {
    int channels = 0;   // 1 or 2
    int frequency = 0;  // frames a second
    std::int64_t frames = 0;

    double length() const { return static_cast<double>(frames) / frequency; }
};

// A short sound is kept as samples; a long one as its file, which is decoded while it plays.
struct SoundData {
    SoundFormat format;
    std::vector<std::int16_t> samples;  // interleaved
    Bytes file;

    bool streamed() const { return samples.empty(); }

    // Throws for what is no WAV or Ogg file of one or two channels.
    static std::shared_ptr<const SoundData> FromFile(Bytes file);
};

class SoundDecoder {
public:
    // `file` must outlive the decoder. Throws as SoundData::FromFile does.
    explicit SoundDecoder(const Bytes& file);
    ~SoundDecoder();

    const SoundFormat& format() const { return _format; }
    bool Seek(std::int64_t frame);
    // Interleaved samples: fewer than asked for at the end, or where the file is damaged.
    std::vector<std::int16_t> Read(std::int64_t frames);

private:
    struct Reader;

    std::unique_ptr<Reader> _reader;
    SoundFormat _format;
};

}  // namespace kavrix
