// A picture laid on the ground as a grid of textured squares. The root owns all its children: a rebuild makes the
// blocks that are missing and destroys whatever is no block of the grid.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class Material;
class Mesh;
class Texture;

// One square, from its object's origin along x and z.
class BlockMapObj : public Behaviour {
public:
    // Gives the block a copy of `baseMat` that shows `baseTex`.
    void UpdateMaterialTexture(const Material& baseMat, std::shared_ptr<Texture> baseTex);
    void SetBlockSize(int size) { BlockSize = size; }
    // Rebuilds the quad if a setting has changed.
    void UpdateDirty();

    static void Describe(Type<BlockMapObj>& type);

    bool HorizontalFlip = false;
    bool VerticalFlip = false;
    int BlockSize = 10;
    std::shared_ptr<Material> BlockMaterial;

private:
    struct Settings {
        bool horizontalFlip = false;
        bool verticalFlip = false;
        int blockSize = 0;
        bool operator==(const Settings&) const = default;
    };

    void Update() override { UpdateDirty(); }
    void CreatePlane(Mesh& mesh) const;

    Settings _built;
    bool _isDirty = false;
};

class BlockMapRoot : public Behaviour {
public:
    // For changes that ProcessUpdate does not notice, such as other textures.
    void SetMarkDirty(bool dirty) { _dirty = dirty; }
    // Rebuilds the grid if its sizes or material have changed. Throws, once, for an absurd number of blocks.
    void ProcessUpdate();
    // Since the last call.
    bool IsBaseTextureChanged();

    static void Describe(Type<BlockMapRoot>& type);

    int WidthSize = 3;
    int HeightSize = 3;
    int BlockSize = 225;
    std::shared_ptr<Texture> BaseTexture;
    std::vector<std::shared_ptr<Texture>> BlockTextures;  // as a picture is read: the row farthest along z first
    std::shared_ptr<Material> BlockMaterial;

private:
    struct Settings {
        int width = 0;
        int height = 0;
        int blockSize = 10;
        std::shared_ptr<Material> material;
        bool operator==(const Settings&) const = default;
    };

    void Start() override;
    void Update() override { ProcessUpdate(); }
    void Rebuild();
    void SetUpBlock(GameObject& object, int row, int column) const;

    Settings _built;
    std::shared_ptr<Texture> _curBaseTexture;
    bool _dirty = false;
};

}  // namespace kavrix
