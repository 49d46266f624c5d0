// On the object of a sequence, whose first child is the story with its timeline containers. When the object first
// wakes, it points the timelines of the reference cast at the real main characters and hangs extra objects on them.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/prefab.h"

namespace kavrix {

struct ChildObject {
    static void Describe(Type<ChildObject>& type);

    std::shared_ptr<Prefab> goChildObject;
    std::string sHPName;  // "HP_right", "HP_left" or "HP_back"
    Vector3 v3ChildObjPos;
    Quaternion qtChildObjRot;
    Vector3 v3ChildObjScale = Vector3::one();
};

class GetUSRootInfo_TA : public Behaviour {
public:
    std::vector<ChildObject> arrChildObj;

    static void Describe(Type<GetUSRootInfo_TA>& type);

private:
    void Awake() override;
};

}  // namespace kavrix
