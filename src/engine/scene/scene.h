// A set of root objects that are loaded and unloaded together. The world owns the running scenes; a prefab owns a scene
// that never runs.
#pragma once

#include "engine/scene/game_object.h"

namespace kavrix {

class Scene final : public Object {
public:
    Scene(std::string name, bool running) : _name(std::move(name)), _running(running) {}

    // A new, empty, running scene.
    static Scene& Create(std::string name);
    // Where new root objects go. There always is one: when the last is unloaded, an unnamed one takes its place.
    static Scene& Active();
    static void SetActive(Scene& scene);
    // The scene of DontDestroyOnLoad; `All` and `Find` leave it out.
    static Scene& Persistent();
    static std::vector<Handle<Scene>> All();
    static Handle<Scene> Find(std::string_view name);

    // Destroys its objects at once.
    void Unload();

    const std::string& name() const { return _name; }
    bool running() const { return _running; }
    std::vector<Handle<GameObject>> GetRootGameObjects() const;
    // Makes the object a root of this scene, keeping its world pose.
    void Adopt(GameObject& object);

    static void Describe(Type<Scene>& type);

private:
    friend class GameObject;
    friend class World;

    std::string _name;
    bool _running;
    scene_pool::OwnerList<GameObject> _roots;
};

}  // namespace kavrix
