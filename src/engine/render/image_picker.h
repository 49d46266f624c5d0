// The device's gallery. Every request is answered by its event, between frames. The host provides one (see service.h);
// without it every request fails.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/event.h"
#include "engine/render/texture.h"

namespace kavrix {

class ImagePicker {
public:
    virtual ~ImagePicker() = default;

    virtual void PickFromGallery() = 0;
    virtual void SaveScreenshot() = 0;

    static ImagePicker& Current();

    // The picture, and the path of the saved file; null and nothing for a failure.
    Event<const std::shared_ptr<Texture2D>&> imagePicked;
    Event<const std::optional<std::string>&> imageSaved;
};

class NoImagePicker : public ImagePicker {
public:
    void PickFromGallery() override;
    void SaveScreenshot() override;
};

}  // namespace kavrix
