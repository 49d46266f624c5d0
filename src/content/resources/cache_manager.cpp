/*
 * Spreads the loading of shaders over frames. CacheShaders wraps the names in a ShaderLoader,
 * which is at once the job in the queue and the operation that the caller polls. Update gives the
 * jobs at the front one turn each, and a turn brings in at most one shader. What is found stays in
 * _cacheShaders, so later jobs pass over it.
 */
#include "content/resources/cache_manager.h"

#include "core/vq_debug.h"
#include "engine/reflect/type.h"
#include "engine/render/shader.h"

namespace kavrix {
namespace {

constexpr std::size_t kJobsPerFrame = 5;

struct CurrentCache {
    Handle<CacheManager> instance;
};

}  // namespace

class CacheManager::ShaderLoader : public IVQAsyncOperation, public ICacheRunner {
public:
    explicit ShaderLoader(std::deque<std::string> shaders) : _shaders(std::move(shaders)), _count(_shaders.size()) {}

    bool isDone() const override { return _shaders.empty(); }
    // With 10 names at the start and 4 left, this is 0.6. Missing and cached names count as
    // progress too.
    float progress() const override { return 1 - static_cast<float>(_shaders.size()) / static_cast<float>(_count); }

    // Passes over names that are cached or missing, up to the first shader that it has to bring in.
    bool RunOnce(CacheManager& instance) override {
        while (!_shaders.empty()) {
            const std::string name = std::move(_shaders.front());
            _shaders.pop_front();
            if (instance._cacheShaders.contains(name)) continue;
            if (auto shader = Shader::Find(name)) {
                instance._cacheShaders.emplace(name, std::move(shader));
                break;
            }
            VQDebug::LogWarning("Cache Shader not found:" + name);
        }
        // True in the very turn that takes the last name, so the job is not queued again for an
        // empty turn.
        return isDone();
    }

private:
    std::deque<std::string> _shaders;
    // Read from _shaders after the move, which works because that member is declared first. It is
    // never zero, as CacheShaders makes no loader for an empty list, so progress() can divide by
    // it.
    std::size_t _count;
};

Handle<CacheManager> CacheManager::Instance() { return PerRun<CurrentCache>().instance; }

void CacheManager::Start() { PerRun<CurrentCache>().instance = this; }

std::shared_ptr<IVQAsyncOperation> CacheManager::CacheShaders(std::deque<std::string> shaders) {
    for (const std::string& name : _shaders) {
        if (!name.empty()) shaders.push_back(name);
    }
    if (shaders.empty()) return nullptr;
    auto loader = std::make_shared<ShaderLoader>(std::move(shaders));
    _runners.push_back(loader);
    return loader;
}

void CacheManager::Update() {
    // The number of turns is fixed before the loop, so a job that is put back does not run twice
    // in a frame. Of seven jobs the first five run, and the unfinished ones line up behind the
    // other two.
    for (std::size_t left = std::min(_runners.size(), kJobsPerFrame); left > 0; --left) {
        std::shared_ptr<ICacheRunner> job = std::move(_runners.front());
        _runners.pop_front();
        if (!job->RunOnce(*this)) _runners.push_back(std::move(job));
    }
}

void CacheManager::Describe(Type<CacheManager>& type) {
    type.Extends<Behaviour>().Field("_shaders", &CacheManager::_shaders, Stored);
}

}  // namespace kavrix
