// The system's copy buffer for text. The host provides one (see service.h); without it, copied text stays in the run.
#pragma once

#include <string>

#include "engine/base/service.h"

namespace kavrix {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    static Clipboard& Current();
};

class MemoryClipboard : public Clipboard {
public:
    std::string text() const override { return _text; }
    void SetText(const std::string& text) override { _text = text; }

private:
    std::string _text;
};

inline Clipboard& Clipboard::Current() { return *ServiceOr<Clipboard, MemoryClipboard>(); }

}  // namespace kavrix
