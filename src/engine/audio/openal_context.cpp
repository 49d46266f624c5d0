/*
 * Plays sounds through one OpenAL context. A sound that is not streamed has its samples in a
 * buffer that its voices share, whereas a streamed one is decoded piece by piece into a queue that
 * FeedStreams must keep filled, or it falls silent. Behind each voice is a Source, which holds the
 * context open and a copy of the voice token, so the token's use count tells how many voices
 * exist. Feed may run on another thread than Apply, finished and time, so a stream guards its
 * state with a mutex.
 */
#include "engine/audio/openal_context.h"

#include <AL/alext.h>

#include <deque>
#include <utility>

#include "engine/audio/sound_data.h"

namespace kavrix {
namespace {

// OpenAL Soft mixes 256 sources; the rest are held in reserve.
constexpr long kOrdinaryVoices = 224;

// alBufferData copies the samples, so the vector may go right after.
void Upload(ALuint buffer, const SoundFormat& format, const std::vector<std::int16_t>& samples) {
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), format.frequency);
}

std::int64_t FirstFrame(const VoiceRequest& request) {
    const SoundFormat& format = request.sound->format;
    // 1.5 seconds at 44100 Hz is frame 66150. The cap keeps a start near the end on the last frame
    // at most.
    return std::min(static_cast<std::int64_t>(request.from * format.frequency), format.frames - 1);
}

// Owns one OpenAL source.
class Source {
public:
    Source(std::shared_ptr<OpenAlContext> context, std::shared_ptr<void> token)
        : _context(std::move(context)), _token(std::move(token)) {
        _context->Use();
        alGenSources(1, &_id);
        // A failed alGenSources leaves the id at 0, which Play takes as no room.
        if (_id == 0) return;
        // Positions are relative to the listener, and OpenAL adds no fading of its own, as the
        // gain already contains the distance.
        alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(_id, AL_ROLLOFF_FACTOR, 0);
    }
    Source(Source&& other)
        : _context(other._context), _token(std::move(other._token)), _id(std::exchange(other._id, 0)) {}
    ~Source() {
        if (_id == 0) return;
        _context->Use();
        alDeleteSources(1, &_id);
    }

    explicit operator bool() const { return _id != 0; }
    // Use comes with the id, so a method that starts with id() may go on with plain `_id`.
    ALuint id() const { return _context->Use(), _id; }

    ALint Get(ALenum name) const {
        ALint value = 0;
        alGetSourcei(id(), name, &value);
        return value;
    }
    ALint state() const { return Get(AL_SOURCE_STATE); }

    void Place(const VoiceSettings& settings) const {
        const Vector3& direction = settings.direction;
        alSourcef(id(), AL_GAIN, settings.gain);
        alSourcef(_id, AL_PITCH, settings.pitch);
        alSource3f(_id, AL_POSITION, direction.x, direction.y, -direction.z);  // OpenAL is right-handed
        // A flat sound keeps OpenAL Soft's automatic choice, which leaves stereo as it is; a
        // direction makes it place stereo too.
        alSourcei(_id, AL_SOURCE_SPATIALIZE_SOFT, direction == Vector3::zero() ? AL_AUTO_SOFT : AL_TRUE);
    }

    void Run(bool running) const {
        // alSourcePlay on a source that already plays would start it over from the beginning.
        if (running == (state() == AL_PLAYING)) return;
        running ? alSourcePlay(_id) : alSourcePause(_id);
    }

private:
    std::shared_ptr<OpenAlContext> _context;
    std::shared_ptr<void> _token;
    ALuint _id = 0;
};

class BufferVoice : public AudioVoice {
public:
    BufferVoice(Source source, ALuint buffer, const VoiceRequest& request)
        : _sound(request.sound), _source(std::move(source)), _settings(request.settings), _from(request.from) {
        alSourcei(_source.id(), AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(_source.id(), AL_SAMPLE_OFFSET, static_cast<ALint>(FirstFrame(request)));
        Send();
        _source.Run(!_settings.paused);
    }

    void Apply(const VoiceSettings& settings) override {
        if (settings == _settings) return;
        const bool wasPaused = std::exchange(_settings, settings).paused;
        Send();
        // A voice that has stopped is left alone, since playing it would start the sound again.
        if (settings.paused != wasPaused && !finished()) _source.Run(!settings.paused);
    }
    bool finished() const override { return _source.state() == AL_STOPPED; }
    double time() const override {
        // A voice that began paused has not played yet, so it reports the requested start.
        if (_source.state() == AL_INITIAL) return _from;
        return static_cast<double>(_source.Get(AL_SAMPLE_OFFSET)) / _sound->format.frequency;
    }

private:
    void Send() {
        _source.Place(_settings);
        alSourcei(_source.id(), AL_LOOPING, _settings.loop);
    }

    std::shared_ptr<const SoundData> _sound;  // keeps its buffer
    // Declared after `_sound`, so the source is deleted before the sound, and with it the buffer,
    // can go.
    Source _source;
    VoiceSettings _settings;
    double _from;
};

}  // namespace

// A source that plays a short queue of buffers, which Feed keeps filled. Only Feed touches the decoder, and it holds no
// lock while it decodes.
class OpenAlStream {
public:
    OpenAlStream(Source source, const VoiceRequest& request)
        : _sound(request.sound), _source(std::move(source)), _settings(request.settings), _played(FirstFrame(request)) {
        _source.Place(_settings);
    }
    ~OpenAlStream() {
        alSourceStop(_source.id());
        // OpenAL refuses to delete a buffer that a source still uses, so the source lets go of its
        // queue first.
        alSourcei(_source.id(), AL_BUFFER, 0);
        for (const Chunk& chunk : _queue) alDeleteBuffers(1, &chunk.buffer);
    }

    void Apply(const VoiceSettings& settings) {
        const std::scoped_lock lock(_mutex);
        if (settings == _settings) return;
        _settings = settings;
        _source.Place(settings);
        // An empty queue has nothing to play, and a source that ran dry would replay its old
        // chunks; in both cases the next Enqueue starts it with these settings.
        if (!_queue.empty() && _source.state() != AL_STOPPED) _source.Run(!settings.paused);
    }
    bool finished() const {
        const std::scoped_lock lock(_mutex);
        return _finished;
    }
    double time() const {
        const std::scoped_lock lock(_mutex);
        const SoundFormat& format = _sound->format;
        // `_played` grows on through each loop, hence the remainder: with 100000 frames in the
        // sound, 98000 played and an offset of 5000, it is at frame 3000.
        return static_cast<double>((_played + _source.Get(AL_SAMPLE_OFFSET)) % format.frames) / format.frequency;
    }

    void Feed() {
        std::unique_lock lock(_mutex);
        while (!_finished && (DropPlayed(), _queue.size() < kChunks)) {
            // Copied under the lock, as Apply may change it during the decoding.
            const bool loop = _settings.loop;
            lock.unlock();
            const std::vector<std::int16_t> samples = Decode(loop);
            lock.lock();
            // More chunks may have played out during the decoding, and an empty read ends the
            // stream only once the whole queue has been heard.
            DropPlayed();
            if (samples.empty()) {
                _finished = _queue.empty();
                break;
            }
            Enqueue(samples);
        }
    }

private:
    static constexpr std::size_t kChunks = 4;
    static constexpr int kChunksPerSecond = 8;

    struct Chunk {
        ALuint buffer;
        std::int64_t frames;
    };

    std::vector<std::int16_t> Decode(bool loop) {
        if (!_decoder) {
            _decoder.emplace(_sound->file);  // cannot throw: the importer opened the same bytes
            // Read without the lock, yet only Feed changes `_played` once the stream exists.
            if (_played > 0) _decoder->Seek(_played);
        }
        // At 48000 Hz a chunk has 48000 / 8 + 1 = 6001 frames, so a full queue of four lasts about
        // half a second.
        const int frames = _sound->format.frequency / kChunksPerSecond + 1;
        std::vector<std::int16_t> samples = _decoder->Read(frames);
        if (samples.empty() && loop && _decoder->Seek(0)) samples = _decoder->Read(frames);
        return samples;
    }

    void DropPlayed() {
        for (int count = _source.Get(AL_BUFFERS_PROCESSED); count > 0 && !_queue.empty(); --count) {
            Chunk& chunk = _queue.front();
            alSourceUnqueueBuffers(_source.id(), 1, &chunk.buffer);
            alDeleteBuffers(1, &chunk.buffer);
            // Unqueueing moves the source's sample offset back by the chunk's frames; adding them
            // here keeps time() steady.
            _played += chunk.frames;
            _queue.pop_front();
        }
    }

    void Enqueue(const std::vector<std::int16_t>& samples) {
        // A source that ran dry counts whatever it is given as played, until it is rewound.
        if (_queue.empty()) alSourceRewind(_source.id());
        // Samples count each channel: 12002 of a stereo sound are 6001 frames.
        Chunk& chunk = _queue.emplace_back(Chunk{0, std::ssize(samples) / _sound->format.channels});
        alGenBuffers(1, &chunk.buffer);
        Upload(chunk.buffer, _sound->format, samples);
        alSourceQueueBuffers(_source.id(), 1, &chunk.buffer);
        _source.Run(!_settings.paused);
        _finished = _source.state() == AL_STOPPED && _queue.size() == 1;  // the sound card was unplugged
    }

    std::shared_ptr<const SoundData> _sound;
    std::optional<SoundDecoder> _decoder;

    mutable std::mutex _mutex;
    Source _source;
    VoiceSettings _settings;
    std::deque<Chunk> _queue;
    std::int64_t _played;  // frames before the queue
    bool _finished = false;
};

namespace {

// The player's share of a stream, which the feeder may hold for a moment longer.
class StreamVoice : public AudioVoice {
public:
    explicit StreamVoice(std::shared_ptr<OpenAlStream> stream) : _stream(std::move(stream)) {}

    void Apply(const VoiceSettings& settings) override { _stream->Apply(settings); }
    bool finished() const override { return _stream->finished(); }
    double time() const override { return _stream->time(); }

private:
    std::shared_ptr<OpenAlStream> _stream;
};

}  // namespace

std::shared_ptr<OpenAlContext> OpenAlContext::Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        return std::make_shared<OpenAlContext>(*device, *context);
    }
    alcCloseDevice(device);
    return nullptr;
}

OpenAlContext::~OpenAlContext() {
    Use();
    for (const auto& [sound, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    // A context has to stop being current before it is destroyed, and be destroyed before its
    // device can close. Each voice shares this object, so no sources are left by now.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void OpenAlContext::Use() const {
    if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
}

std::unique_ptr<AudioVoice> OpenAlContext::Play(const VoiceRequest& request) {
    // The context's own copy of the token counts too: with 223 voices one more ordinary one gets
    // in, with 224 it is refused. Important requests go on until alGenSources fails.
    if (!request.important && _voiceToken.use_count() > kOrdinaryVoices) return nullptr;
    // Constructing the Source also makes this context current, which BufferOf relies on.
    Source source(shared_from_this(), _voiceToken);
    if (!source) return nullptr;
    if (!request.sound->streamed()) {
        return std::make_unique<BufferVoice>(std::move(source), BufferOf(request.sound), request);
    }
    auto stream = std::make_shared<OpenAlStream>(std::move(source), request);
    const std::scoped_lock lock(_streamsMutex);
    _streams.push_back(stream);
    return std::make_unique<StreamVoice>(std::move(stream));
}

void OpenAlContext::FeedStreams() {
    std::unique_lock lock(_streamsMutex);
    std::erase_if(_streams, [](const auto& stream) { return stream.expired(); });
    // A copy, so that Play does not wait for `_streamsMutex` while streams decode.
    const auto streams = _streams;
    lock.unlock();
    for (const auto& each : streams) {
        if (const auto stream = each.lock()) stream->Feed();
    }
}

// The keys are weak, so the cache keeps no sound alive. A voice holds its sound while it exists,
// so a buffer freed below is in use by no source.
ALuint OpenAlContext::BufferOf(const std::shared_ptr<const SoundData>& sound) {
    if (const auto known = _buffers.find(sound); known != _buffers.end()) return known->second;
    // Each new buffer first makes room by freeing those of the sounds that are gone.
    std::erase_if(_buffers, [](const auto& entry) {
        if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
        return entry.first.expired();
    });
    ALuint& buffer = _buffers[sound];
    alGenBuffers(1, &buffer);
    Upload(buffer, sound->format, sound->samples);
    return buffer;
}

}  // namespace kavrix
