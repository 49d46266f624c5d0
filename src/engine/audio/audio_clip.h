// A sound or a piece of music, from a WAV or Ogg file. It is an asset: shared, and alive while anybody uses it.
#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/render/census.h"

namespace kavrix {

struct SoundData;

class AudioClip : public Asset {
public:
    explicit AudioClip(std::shared_ptr<const SoundData> data) : _data(std::move(data)) {}

    // In seconds. An unloaded clip answers 0 for all four.
    float length() const;
    int samples() const;
    int channels() const;
    int frequency() const;

    // Null once unloaded.
    const std::shared_ptr<const SoundData>& data() const { return _data; }

    static std::vector<std::shared_ptr<AudioClip>> All();
    static void AddImporters();
    static void Describe(Type<AudioClip>& type);

private:
    void OnUnload() override { _data.reset(); }

    std::shared_ptr<const SoundData> _data;
    Census<AudioClip> _census{*this};
};

}  // namespace kavrix
