// One character model, put together from design ids: a char base, skinned parts, clip sets and up to two static models
// on hard points. A script owns it, polls `IsReady` once a frame, calls `Generate`, and at last `V_Destroy`.
#pragma once

#include <array>
#include <optional>

#include "presentation/characters/cha_model_generator.h"
#include "presentation/characters/hard_points.h"

namespace kavrix {

class ChaAvatar : public Object {
public:
    // Ignored while the avatar is configured, which it is until V_Destroy.
    void SetAvatarCharBaseID(int id, int baseAnimatorID, int charbaseID, int careerID, int heroID, int rideID,
                             bool showXRay, std::string materialExtraTag);
    void ResetSkinnedElement();
    void AddSkinnedElement(int id);
    // Also makes the next Generate attach the static models again.
    void ResetStaticElement();
    void SetStaticElement(int idx, int id, std::vector<std::string> boneNames, float fScale);

    bool IsReady();
    // Builds from what the last poll gathered; a model that exists is rebuilt in place.
    Handle<GameObject> Generate();
    // Hangs each static model on the hard point that its bone bind `idx` names, unless that was the last index used.
    void CheckStaticModelAttach(int idx, float fScale);

    std::shared_ptr<CachedHPData> GetCachedHP(std::string_view hpName) const;
    std::shared_ptr<CachedHPData> GetStaticElementCachedHP(int index, std::string_view hpName) const;
    // Bit i is set when static slot i is.
    int GetWeaponMode() const;
    void SetStaticElementVisiable(int index, bool isVisible);
    // Only amounts above 0 count.
    void UpdateStaticRotate(int index, float fRotateX, float fRotateY, float fRotateZ);
    void V_Destroy();

    Handle<GameObject> Obj() const { return _Obj; }

    static void Describe(Type<ChaAvatar>& type);

private:
    struct aStaticModelInfo {
        StaticModelDef ModelDef;
        float ModelScale = 1;
        Handle<GameObject> ModelInstanceRef;
        Handle<GameObject> holder;
        Pose origin;  // of the instance as it was made
        HardPoints CachedHP;

        void DestroyInstance();
    };

    // Null for a bad index, an empty slot and a slot without an instance.
    const aStaticModelInfo* FindGenerated(int index) const;
    void GenerateStaticModel(aStaticModelInfo& slot) const;

    std::optional<ChaModelGenerator> _gen;
    Handle<GameObject> _Obj;
    HardPoints _cachedHp;
    int _charBaseID = 0;
    int _baseAnimatorID = 0;
    int _charBaseClipID = 0;
    int _careerBaseID = 0;
    int _heroBaseID = 0;
    int _rideBaseID = 0;
    std::array<std::optional<aStaticModelInfo>, 2> _staticModelInfos;
    int _staticModeAttachIdx = -1;
    bool _showXRay = false;
    std::string _materialExtraTag;
};

}  // namespace kavrix
