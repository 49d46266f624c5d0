// The base of the game's own image effects, on a camera's object.
#pragma once

#include "engine/render/camera.h"

namespace kavrix {

class IFXBase : public Behaviour, public ImagePass {
public:
    // For whoever orders effects; the engine runs them in component order. 0 takes the effect's default.
    int renderImageQueue = 0;

    virtual int DefaultRenderImageQueue() const = 0;
    virtual std::string DefaultRenderImageName() const = 0;

    void Init();
    // While set, somebody else applies the effect, and its own turn only copies the picture.
    void SetUseRenderImageQueue(bool use) { _useRenderImage = use; }
    bool GetStart() const { return _Start; }

    static void Describe(Type<IFXBase>& type);

protected:
    virtual void OnImageFXAwake() {}
    virtual void OnImageFXEnable() {}
    virtual void OnImageFXDisable() {}
    virtual void OnImageFXRenderImage(const std::shared_ptr<RenderTexture>& source,
                                      const std::shared_ptr<RenderTexture>& destination) = 0;

private:
    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) final;

    bool _useRenderImage = false;
    bool _Start = true;
};

}  // namespace kavrix
