// The console's texture page: every loaded texture with an estimate of what it takes, who uses it, and a way to put two
// of them side by side in the comparison window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "devtools/console/console_cmd.h"
#include "engine/base/math.h"

namespace kavrix {

class Material;
class Renderer;
class Texture;

class TextureCmd final : public ConsoleCmd {
public:
    TextureCmd() : ConsoleCmd("Texture State") {}

    void V_OnGUI() override;
    void V_OnClose() override { _textures.reset(); }

    // The sum over the mip levels of a picture texture; 0 for the other kinds.
    static std::int64_t CalculateTextureSizeBytes(const Texture& texture);
    static std::int64_t EstimateBytes(std::int64_t width, std::int64_t height, int bitsPerPixel, int levels);
    // By the format's number; 0 for a format that has no estimate.
    static int GetBitsPerPixel(int format);
    // "512k", "1.50Mb".
    static std::string FormatSizeString(std::int64_t memSizeKB);
    static std::vector<std::shared_ptr<Material>> FindMaterialsReferencedByTexture(const Texture* texture);
    static std::vector<Renderer*> FindObjsReferencedBy(const Material& material);

    // Null before "Refresh".
    const std::optional<std::vector<std::shared_ptr<Texture>>>& textures() const { return _textures; }
    void Refresh();
    void ClearList();
    // One row: the picture, its name and size, and its buttons.
    void ShowTextureInfo(const std::shared_ptr<Texture>& texture);
    static std::string InfoOf(const Texture& texture);
    static void LogUsers(const Texture& texture);

    float global_buttonScale = 1.4f;  // both buttons fit the console's window on the design screen

private:
    std::optional<std::vector<std::shared_ptr<Texture>>> _textures;
    Vector2 _textureListScrollPos;
    std::int64_t _totalTextureSize = 0;
};

}  // namespace kavrix
