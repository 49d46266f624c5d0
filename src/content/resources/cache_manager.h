// A component of the scene content that brings shaders in a few at a time, so that no frame bears them all.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/resources/pending_operation.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class CacheManager;
class Shader;

class ICacheRunner {
public:
    virtual ~ICacheRunner() = default;
    // True when the job is finished.
    virtual bool RunOnce(CacheManager& instance) = 0;
};

class CacheManager : public Behaviour {
public:
    static Handle<CacheManager> Instance();

    // Queues these shaders, followed by the component's own. Null when there are none at all.
    std::shared_ptr<IVQAsyncOperation> CacheShaders(std::deque<std::string> shaders = {});

    static void Describe(Type<CacheManager>& type);

private:
    class ShaderLoader;

    void Start() override;
    void Update() override;

    std::vector<std::string> _shaders;
    std::unordered_map<std::string, std::shared_ptr<Shader>> _cacheShaders;
    std::deque<std::shared_ptr<ICacheRunner>> _runners;
};

}  // namespace kavrix
