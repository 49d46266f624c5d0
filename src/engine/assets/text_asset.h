// A file's bytes as they are, to be read as text or as binary data.
#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/reflect/asset.h"

namespace kavrix {

class TextAsset : public Asset {
public:
    explicit TextAsset(Bytes bytes = {}) : _bytes(std::move(bytes)) {}

    const Bytes& bytes() const { return _bytes; }
    // Without a byte order mark.
    std::string text() const;

    static void Describe(Type<TextAsset>& type);

private:
    void OnUnload() override { _bytes = Bytes(); }

    Bytes _bytes;
};

}  // namespace kavrix
