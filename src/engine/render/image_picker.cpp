/*
 * Answers each request with a failure, posted through NativeMessages rather than raised inside the
 * call, so that listeners hear it after the request.
 */
#include "engine/render/image_picker.h"

#include "engine/base/service.h"
#include "engine/device/native_messages.h"

namespace kavrix {

void NoImagePicker::PickFromGallery() {
    NativeMessages::Post([] { Current().imagePicked.Invoke(nullptr); });
}

void NoImagePicker::SaveScreenshot() {
    NativeMessages::Post([] { Current().imageSaved.Invoke(std::nullopt); });
}

ImagePicker& ImagePicker::Current() { return *ServiceOr<ImagePicker, NoImagePicker>(); }

}  // namespace kavrix
