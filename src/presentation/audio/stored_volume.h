// A master volume that the user sets and the preference store keeps. Each kind of player has one for the run.
#pragma once

namespace kavrix {

class StoredVolume {
public:
    static constexpr float CMinVolume = 0;
    static constexpr float CMaxVoulume = 1;

    explicit StoredVolume(const char* key) : _key(key) {}

    float Get();
    // Clamps. False, with nothing written, when that leaves the volume as it was.
    bool Set(float volume);
    // Takes and writes the volume as it is.
    void Save(float volume);

private:
    const char* _key;
    bool _loaded = false;
    float _volume = 0.5f;
};

}  // namespace kavrix
