// Components that build a whole character, with weapons, mount and wings, from the templates that a scene names: for
// looking at art without design data or scripts. They build once, at their start.
#pragma once

#include "engine/scene/behaviour.h"
#include "presentation/characters/model_records.h"

namespace kavrix {

class Camera;
class Material;
class Prefab;
struct StringHolder;

struct PartModelData {
    std::shared_ptr<Prefab> _Model;
    std::shared_ptr<Material> _Material;
    std::shared_ptr<StringHolder> _BoneNames;

    static void Describe(Type<PartModelData>& type);
};

struct ModelData {
    std::shared_ptr<Prefab> _CharBaseModel;  // without one the model is not built
    std::shared_ptr<ClipsDataHolder> _CareerBase;
    std::shared_ptr<ClipsDataHolder> _HeroBase;
    std::vector<PartModelData> _PartDatas;

    static void Describe(Type<ModelData>& type);
};

struct StaticModelData {
    std::shared_ptr<Prefab> _Model;
    std::shared_ptr<Material> _Material;
    std::string _AttachBone;  // the exact name, on the body and on this model

    static void Describe(Type<StaticModelData>& type);
};

// What the two previews share.
class ModelPreview : public Behaviour {
public:
    static void Describe(Type<ModelPreview>& type);

protected:
    struct Style {
        bool addsClips;
        const char* riderPoint;
        const char* saddlePoint;
        bool marksUsedHandPoints;  // so that a later hand cannot take them for the body's
    };
    explicit ModelPreview(const Style& style) : _style(style) {}

private:
    void Start() override;

    void MakeHolders();
    static GameObject* Generate(const ModelData& data, const char* name, bool withClips);
    void SetStaticModel(GameObject& body);
    void SetHand(GameObject& body, GameObject& hand, std::string_view attachName, std::size_t index);
    void SetMount(GameObject* body, GameObject* mount);

    Style _style;
    bool _EditorMode = false;  // only places the camera
    bool _ShowDesignerUI = false;
    Handle<Camera> _MainCamera;
    ModelData _BodyData;
    std::vector<StaticModelData> _StaticModels;
    ModelData _MountData;
    ModelData _WingData;

    Handle<GameObject> _Root;
    Handle<GameObject> _HP_Mount;
    Handle<GameObject> _HP_Back;
    std::vector<Handle<GameObject>> _HP_HANDS;
};

class PreviewModelData : public ModelPreview {
public:
    PreviewModelData() : ModelPreview({true, "HP_man", "HP_horse", false}) {}
    static void Describe(Type<PreviewModelData>& type);
};

class TAPreviewModelData : public ModelPreview {
public:
    TAPreviewModelData() : ModelPreview({false, "HP_ride", "HP_ride", true}) {}
    static void Describe(Type<TAPreviewModelData>& type);
};

}  // namespace kavrix
