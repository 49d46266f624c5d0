/*
 * Turns WAV and Ogg bytes into 16-bit samples through libsndfile, which reads them from memory by
 * way of the Reader callbacks. Opening a SoundDecoder checks the container first, then lets
 * libsndfile parse the file, then holds the format against the limits below. FromFile opens such a
 * decoder and either decodes a short sound at once, dropping the file, or keeps the bytes of a
 * long one. Decoders share nothing but the mutex around the opening.
 */
#include "engine/audio/sound_data.h"

#include <sndfile.h>

#include <algorithm>
#include <boost/crc.hpp>
#include <boost/endian/conversion.hpp>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numeric>

#include "engine/base/format.h"

namespace kavrix {
namespace {

constexpr double kLongestUnstreamed = 10;  // seconds
constexpr double kLongest = 2 * 3600;
constexpr int kHighestFrequency = 192000;

// libsndfile keeps the error of a failed open in globals.
constinit std::mutex opening;

// Full scale is lopsided: -1.0 gives -32768, but 1.0 would give 32768 and is clamped to 32767. NaN
// needs its own case, because clamp lets it through and its conversion to an integer is undefined.
std::int16_t ToSample(float value) {
    return std::isnan(value) ? 0 : static_cast<std::int16_t>(std::clamp(value * 32768, -32768.0f, 32767.0f));
}

bool BeginsWith(ByteView bytes, std::string_view tag) {
    return bytes.size() >= tag.size() && std::memcmp(bytes.data(), tag.data(), tag.size()) == 0;
}

// Whether the pages of an Ogg file are whole up to the first that holds sound. libsndfile leaks where they are not.
bool HasIntactOggHeaders(ByteView rest) {
    // Offsets within the header of an Ogg page; the table of segment sizes follows the fixed 27
    // bytes.
    constexpr std::size_t kPosition = 6, kChecksum = 22, kSegmentCount = 26, kSegments = 27;
    // The first test must come first: it makes sure that the count byte read by the second exists.
    while (rest.size() >= kSegments && rest.size() >= kSegments + rest[kSegmentCount]) {
        const ByteView segments = rest.subspan(kSegments, rest[kSegmentCount]);
        // Header, table and content together: segments of 255 and 45 bytes make 27 + 2 + 300 =
        // 329.
        const std::size_t size = std::accumulate(segments.begin(), segments.end(), kSegments + segments.size());
        if (size > rest.size()) return false;
        Bytes page(rest.begin(), rest.begin() + size);
        // The checksum is taken with its own field set to zero, hence the copy of the page.
        std::fill_n(&page[kChecksum], 4, 0);
        if (boost::crc<32, 0x04C11DB7, 0, 0, false, false>(page.data(), size) !=
            boost::endian::load_little_u32(&rest[kChecksum])) {
            return false;
        }
        // Header pages have position 0 and a page on which no packet ends has -1, so both lead on
        // to the next page.
        if (boost::endian::load_little_s64(&rest[kPosition]) > 0) return true;
        rest = rest.subspan(size);
    }
    return false;
}

// libsndfile reads many more formats; content has no use for them.
void CheckContainer(ByteView file) {
    if (BeginsWith(file, "RIFF")) return;
    if (!BeginsWith(file, "OggS")) throw std::runtime_error("not a WAV or Ogg file");
    if (!HasIntactOggHeaders(file)) throw std::runtime_error("the sound is damaged");
}

}  // namespace

// The file in memory, as libsndfile wants to read it.
struct SoundDecoder::Reader {
    explicit Reader(const Bytes& file) : bytes(file) {}

    static Reader& Of(void* self) { return *static_cast<Reader*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // Keeps the position within the file, so that Read never computes a negative count. With
        // 100 bytes and the position at 40, an offset of 80 from there becomes 60 and ends at 100.
        return Of(self).position = base + std::clamp(offset, -base, Length(self) - base);
    }
    static sf_count_t Read(void* target, sf_count_t wanted, void* self) {
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, Length(self) - Tell(self));
        std::copy_n(Of(self).bytes.begin() + Tell(self), count, static_cast<Bytes::value_type*>(target));
        Of(self).position += count;
        return count;
    }

    const Bytes& bytes;
    sf_count_t position = 0;
    // Declared last and so destroyed first, while the members that its callbacks use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> sound{nullptr, sf_close};
};

SoundDecoder::SoundDecoder(const Bytes& file) : _reader(std::make_unique<Reader>(file)) {
    CheckContainer(file);
    SF_VIRTUAL_IO io{Reader::Length, Reader::Seek, Reader::Read, nullptr, Reader::Tell};
    SF_INFO info{};
    {
        // Held until the message is built, or a failed open on another thread could replace the
        // error before it is read.
        const std::scoped_lock lock(opening);
        _reader->sound.reset(sf_open_virtual(&io, SFM_READ, &info, _reader.get()));
        if (!_reader->sound) throw std::runtime_error(Format("the sound cannot be read: {0}", sf_strerror(nullptr)));
    }
    _format = {info.channels, info.samplerate, info.frames};
    if (info.channels < 1 || info.channels > 2) throw std::runtime_error("a sound has one or two channels");
    // Must precede the check of the length, which divides by this rate.
    if (info.samplerate < 1 || info.samplerate > kHighestFrequency) {
        throw std::runtime_error(Format("a sound has at most {0} samples a second", kHighestFrequency));
    }
    if (info.frames < 1 || _format.length() > kLongest) {
        throw std::runtime_error("the sound is empty, cut off or longer than two hours");
    }
}

// Defined here because unique_ptr can delete a Reader only where the type is complete.
SoundDecoder::~SoundDecoder() = default;

bool SoundDecoder::Seek(std::int64_t frame) { return sf_seek(_reader->sound.get(), frame, SEEK_SET) >= 0; }

// Read as floats, because libsndfile lets the peaks of lossy and floating-point files wrap around in 16 bits.
std::vector<std::int16_t> SoundDecoder::Read(std::int64_t frames) {
    std::vector<float> values(frames * _format.channels);
    const sf_count_t read = sf_readf_float(_reader->sound.get(), values.data(), frames);
    // Keeps only what was really read, and nothing after an error. If 1000 stereo frames are
    // wanted and 600 come, 1200 of the 2000 values are converted.
    std::vector<std::int16_t> samples(std::max<sf_count_t>(read, 0) * _format.channels);
    std::transform(values.begin(), values.begin() + std::ssize(samples), samples.begin(), ToSample);
    return samples;
}

std::shared_ptr<const SoundData> SoundData::FromFile(Bytes file) {
    auto data = std::make_shared<SoundData>();
    {
        // The decoder refers to the bytes of `file`, so its block ends before they are moved away.
        SoundDecoder decoder(file);
        data->format = decoder.format();
        if (data->format.length() <= kLongestUnstreamed) {
            data->samples = decoder.Read(data->format.frames);
            // The header may promise more frames than could be decoded; the format tells what is
            // there.
            data->format.frames = std::ssize(data->samples) / data->format.channels;
            // Without samples, streamed() would answer true for a sound that has kept no file.
            if (data->samples.empty()) throw std::runtime_error("the sound is damaged");
            return data;
        }
    }
    data->file = std::move(file);
    return data;
}

}  // namespace kavrix
