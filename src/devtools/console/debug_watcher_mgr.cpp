/*
 * Samples performance and resource figures on every tick() and keeps the latest values for
 * display. init() builds the watchers, addWatcher() sorts them by IsJustShowInConsole() into two
 * lists, and tick() runs one list on each call and the other only while the console shows its
 * watched values. The frame rate and the renderer count go into the shared Watchers state, which
 * the static accessors and reflected properties read; the other watchers write to WatchType
 * members of their own. Several of those limit themselves through Due(), so a tick can leave their
 * values as they were.
 */
#include "devtools/console/debug_watcher_mgr.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/lua/lua_manager.h"
#include "app/process/proc_manager.h"
#include "app/settings/g_defines.h"
#include "content/resources/pool_mgr.h"
#include "core/vq_random.h"
#include "devtools/console/bundle_cache_state.h"
#include "devtools/console/debug_console_base_behaviour.h"
#include "devtools/console/watch_var.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/base/per_run.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/device/render_device.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace kavrix {
namespace {

using Watcher = DebugWatcherMgr::WatcherBase;

struct Watchers {
    bool st_is_initialized = false;
    std::vector<std::unique_ptr<Watcher>> st_watchers_in_console;
    std::vector<std::unique_ptr<Watcher>> st_watchers;

    // Returned by fpsv() until the first report; st_fps is still empty during that time.
    float _fps = 15;
    std::string st_fps;
    bool _bShowReal = false;
    int _drawcalls = 0;
    bool _bEnable = false;
};

Watchers& State() { return PerRun<Watchers>(); }

using IntVar = WatchType<int>;
using TextVar = WatchType<std::string>;

// Reports the mean of the per-frame rates, not frames divided by time: frames of 0.01 s and 0.03 s
// give (100 + 33.3) / 2, about 66.7, where two frames in 0.04 s would be 50.
class WatchFramesPerSecond final : public Watcher {
public:
    // A frame of no length has no rate, and is left out of the average.
    void update() override {
        const float now = Time::realtimeSinceStartup();
        // The first call measures from zero, so its length is all the time since startup. With
        // _timeleft also starting at zero, that call reports at once.
        const float elapsed = now - std::exchange(_lastSample, now);
        if (elapsed <= 0) return;
        ++_frames;
        _accum += 1 / elapsed;
        _timeleft -= elapsed;
        if (_timeleft > 0) return;
        // The frame counter was raised above, so the divisor is at least 1. Both sums restart here
        // for the next interval.
        Report(std::exchange(_accum, 0) / static_cast<float>(std::exchange(_frames, 0)));
        // Time past the end of the interval is dropped, so reports come slightly more than a
        // second apart.
        _timeleft = _updateInterval;
    }
    bool IsJustShowInConsole() const override { return false; }

private:
    static constexpr float _updateInterval = 1;
    static constexpr float kLowestShownRate = 45;

    static void Report(float rate) {
        if (!State()._bShowReal && rate < kLowestShownRate) {
            // Swaps the whole part for 45 plus the random draw and keeps the fraction: 30.4
            // becomes 45.4 plus the draw. Both fps() and fpsv() give this adjusted figure unless
            // bShowReal() is set.
            rate += kLowestShownRate - std::trunc(rate) + static_cast<float>(VqRandom::Random::Randrange(1, 2));
        }
        State()._fps = rate;
        State().st_fps = Format("{0:00.0}", rate);
    }

    float _lastSample = 0;
    float _timeleft = 0;
    float _accum = 0;
    int _frames = 0;
};

// Counts visible objects that have a renderer, which is not the device's own draw call counter;
// WatchRenderStats reads that one. The scan over all renderers runs on each tick while enabled,
// and the count is 0 otherwise.
class WatchDrawCallsPerSecond final : public Watcher {
public:
    void update() override {
        State()._drawcalls = State()._bEnable ? static_cast<int>(std::ranges::count_if(Renderer::All(), Counts)) : 0;
    }
    bool IsJustShowInConsole() const override { return false; }

private:
    // An object counts once, by its first renderer.
    static bool Counts(const Renderer* renderer) {
        const GameObject& object = renderer->gameObject();
        return object.activeInHierarchy() && object.FindComponent<Renderer>() == renderer && renderer->isVisible();
    }
};

// Runs `sample` when `period` frames have passed since the last time.
class EveryFrames {
public:
    explicit EveryFrames(int period) : _period(period) {}
    // Answering true also restarts the period, so call it once per update. After a long gap the
    // next call is due at once, and missed periods are not made up.
    bool Due() {
        if (Time::frameCount() - _lastFrameCount < _period) return false;
        _lastFrameCount = Time::frameCount();
        return true;
    }

private:
    int _period;
    int _lastFrameCount = 0;
};

// The same by seconds of game time.
class EverySeconds {
public:
    explicit EverySeconds(float period) : _period(period) {}
    bool Due() {
        // Exactly one period is not enough: with a period of 10, a call at 10.0 is refused and one
        // at 10.1 passes. Nothing is sampled before the first period has passed, because _lastTime
        // starts at zero.
        if (Time::time() - _lastTime <= _period) return false;
        _lastTime = Time::time();
        return true;
    }

private:
    float _period;
    float _lastTime = 0;
};

class WatchEffectPool final : public Watcher {
public:
    void update() override {
        if (!_every.Due()) return;
        const PoolMgr& pools = PoolMgr::Instance();
        _effects.SetValue(pools.effectPoolsNum());
        _roots.SetValue(pools.effectRootPoolsNum());
        _bullets.SetValue(pools.effectBulletRootPoolsNum());
        _decals.SetValue(pools.effectDecalRootPoolsNum());
    }

private:
    EveryFrames _every{30};
    IntVar _effects{"9.EffectPoolInfo", 0};
    IntVar _roots{"9.EffectRootPoolInfo", 0};
    IntVar _bullets{"9.EffectBulletRootPoolInfo", 0};
    IntVar _decals{"9.EffectDecalRootPoolInfo", 0};
};

class WatchApplicationStats final : public Watcher {
public:
    void update() override {
        if (!_every.Due()) return;
        _build.SetValue(std::string(gDefines::GameModeName()));
        const auto processes = GameProcMgr::Instance();
        // Without a process manager the value shown is the name of EProcID::None.
        _process.SetValue(EnumName(processes ? processes->eCurProcID() : EProcID::None));
        const Camera* camera = Camera::main();
        _camera.SetValue(camera ? camera->gameObject().name() : "UnKnown!");
        _renderPath.SetValue(camera ? "Forward" : "UnKnown!");  // the renderer has no other path
    }

private:
    EveryFrames _every{30};
    TextVar _build{"1.Build Conf", ""};
    TextVar _renderPath{"1.Render Path", ""};
    TextVar _process{"1.eProcID", ""};
    TextVar _camera{"1.Camera Name", ""};
};

// What the renderer did in the last frame.
class WatchRenderStats final : public Watcher {
public:
    void update() override {
        const RenderStats& stats = RenderDevice::Current().stats();
        // The device counters are treated as running totals, so the value is the growth since the
        // previous update: totals of 500 and then 620 show 120.
        _drawCalls.SetValue(static_cast<int>(stats.drawCalls - std::exchange(_lastDrawCalls, stats.drawCalls)));
        _indices.SetValue(static_cast<int>(stats.vertices - std::exchange(_lastIndices, stats.vertices)));
    }

private:
    // Starting from the current totals keeps earlier drawing out of the first difference. This
    // reads the render device during construction, so one must be current when init() runs.
    std::size_t _lastDrawCalls = RenderDevice::Current().stats().drawCalls;
    std::size_t _lastIndices = RenderDevice::Current().stats().vertices;
    IntVar _drawCalls{"1.Draw calls", 0};
    IntVar _indices{"1.Indices drawn", 0};
};

// Shows live counts of assets and scene objects, so that a figure that keeps climbing stands out.
// Each sample walks the full object tree, and its cost grows with the scenes.
class WatchDetectLeaks final : public Watcher {
public:
    void update() override {
        if (!_every.Due()) return;
        int objects = 0, components = 0;
        for (const Handle<GameObject>& root : Roots()) Count(*root, objects, components);
        const int textures = static_cast<int>(Texture::All().size());
        const int meshes = static_cast<int>(Mesh::All().size());
        const int materials = static_cast<int>(Material::All().size());
        const int clips = static_cast<int>(AudioClip::All().size());
        _all.SetValue(textures + meshes + materials + clips + objects + components);
        _textures.SetValue(textures);
        _meshes.SetValue(meshes);
        _materials.SetValue(materials);
        _objects.SetValue(objects);
        _components.SetValue(components);
        _clips.SetValue(clips);
    }

private:
    static std::vector<Handle<GameObject>> Roots() {
        // Persistent roots are added apart from the other scenes. The totals rely on Scene::All()
        // not listing that scene too, or its objects would count twice.
        std::vector<Handle<GameObject>> roots = Scene::Persistent().GetRootGameObjects();
        for (const Handle<Scene>& scene : Scene::All())
            std::ranges::copy(scene->GetRootGameObjects(), std::back_inserter(roots));
        return roots;
    }
    // Adds the object and everything below it, with no check for being active. A parent with 3
    // components and two children with 1 each adds 3 objects and 5 components.
    static void Count(const GameObject& object, int& objects, int& components) {
        ++objects;
        components += static_cast<int>(object.components().size());
        for (const auto& child : object.children()) Count(*child, objects, components);
    }

    EverySeconds _every{10};
    IntVar _all{"6.DetectLeaks.All", 0};
    IntVar _textures{"6.DetectLeaks.Texture", 0};
    IntVar _meshes{"6.DetectLeaks.Mesh", 0};
    IntVar _materials{"6.DetectLeaks.Material", 0};
    IntVar _objects{"6.DetectLeaks.GameObject", 0};
    IntVar _components{"6.DetectLeaks.Component", 0};
    IntVar _clips{"6.DetectLeaks.AudioClip", 0};
};

// The scripts' heap is the managed one. Its collector keeps no count, so a collection is seen as a shrinking heap.
class WatchMemAlloc final : public Watcher {
public:
    void update() override {
        if (!_every.Due()) return;
        const auto lua = LuaManager::Current();
        // With no script machine the heap reads as 0, so losing the machine after a sample above
        // zero also counts as a collection.
        const std::int64_t heap = lua && lua->machine() ? static_cast<std::int64_t>(lua->machine()->heapBytes()) : 0;
        if (heap < _lastAllocMemory) ++_collections;
        _peakAlloc = std::max(_peakAlloc, heap);
        // Must run before _lastAllocMemory is replaced. The rate is growth between samples, not
        // per second, and a shrinking heap leaves it alone: samples of 4096, 6144 and 5120 KB end
        // with a rate of 2048, a peak of 6144 and one collection.
        if (heap >= _lastAllocMemory) _allocRate = heap - _lastAllocMemory;
        _lastAllocMemory = heap;
        // Bytes in use by the C allocator, unlike the script heap figures in KB. The clamp makes 4
        // GiB or more show as the largest 32-bit value instead of wrapping.
        _used.SetValue(static_cast<std::uint32_t>(std::min<std::size_t>(mallinfo2().uordblks, UINT32_MAX)));
        _current.SetValue(static_cast<int>(heap / 1024));
        _peak.SetValue(static_cast<int>(_peakAlloc / 1024));
        _rate.SetValue(static_cast<int>(_allocRate / 1024));
        _lastCollect.SetValue(_collections);
    }

private:
    EverySeconds _every{3};
    std::int64_t _lastAllocMemory = 0, _peakAlloc = 0, _allocRate = 0;
    int _collections = 0;
    WatchType<std::uint32_t> _used{"7.Profiler usedHeapSize", 0};
    IntVar _current{"7.MemAlloc.Currently allocated(KB)", 0};
    IntVar _peak{"7.MemAlloc.Peak allocated(KB)", 0};
    IntVar _rate{"7.MemAlloc.Allocation rate(KB)", 0};
    IntVar _lastCollect{"7.MemAlloc.Last collect", 0};
};

class WatchCaching final : public Watcher {
public:
    void update() override {
        if (!_every.Due()) return;
        const BundleCacheState state = BundleCacheState::Read();
        _enabled.SetValue(state.enabled ? 1 : 0);
        _ready.SetValue(state.ready ? 1 : 0);
        _occupied.SetValue(state.spaceOccupied);
        _free.SetValue(state.spaceFree);
    }

private:
    EveryFrames _every{75};
    IntVar _enabled{"Caching/enabled", 0};
    IntVar _ready{"Caching/ready", 0};
    WatchType<std::int64_t> _occupied{"Caching/spaceOccupied", 0};
    WatchType<std::int64_t> _free{"Caching/spaceFree", 0};
};

}  // namespace

void DebugWatcherMgr::init() {
    // The flag is set before any watcher is built, so repeated calls add no duplicates.
    if (std::exchange(State().st_is_initialized, true)) return;
    addWatcher(std::make_unique<WatchFramesPerSecond>());
    addWatcher(std::make_unique<WatchDrawCallsPerSecond>());
    addWatcher(std::make_unique<WatchEffectPool>());
    addWatcher(std::make_unique<WatchApplicationStats>());
    addWatcher(std::make_unique<WatchRenderStats>());
    addWatcher(std::make_unique<WatchDetectLeaks>());
    addWatcher(std::make_unique<WatchMemAlloc>());
    addWatcher(std::make_unique<WatchCaching>());
}

void DebugWatcherMgr::addWatcher(std::unique_ptr<WatcherBase> watcher) {
    // The list is chosen before the move because the pointer is empty afterwards; it must not be
    // null on entry. tick() iterates over these vectors, so an update() must not add watchers, as
    // growth would invalidate the loop.
    auto& list = watcher->IsJustShowInConsole() ? State().st_watchers_in_console : State().st_watchers;
    list.push_back(std::move(watcher));
}

void DebugWatcherMgr::tick() {
    for (const auto& watcher : State().st_watchers) watcher->update();
    // Watchers in the second list keep their last values while another mode is shown.
    if (DebugConsoleBaseBehaviour::DisplayMode() != DebugConsoleBaseBehaviour::Mode::WatchVars) return;
    for (const auto& watcher : State().st_watchers_in_console) watcher->update();
}

// The reference is to the shared string, so its text changes with the next report; copy it to keep
// a reading.
const std::string& DebugWatcherMgr::fps() { return State().st_fps; }

float DebugWatcherMgr::fpsv() { return State()._fps; }

bool& DebugWatcherMgr::bShowReal() { return State()._bShowReal; }

// A dash tells a disabled count apart from a real zero. Just after enabling, the number stays 0
// until the next tick() counts.
std::string DebugWatcherMgr::drawcalls() { return bDrawCallEnable() ? ToText(drawcallsv()) : "-"; }

int DebugWatcherMgr::drawcallsv() { return State()._drawcalls; }

bool& DebugWatcherMgr::bDrawCallEnable() { return State()._bEnable; }

// The two switches return references, so lambdas wrap them into a getter by value and a setter.
// The other properties are read-only.
void DebugWatcherMgr::Describe(Type<DebugWatcherMgr>& type) {
    type.StaticProperty("fps", &fps)
        .StaticProperty("fpsv", &fpsv)
        .StaticProperty(
            "bShowReal", [] { return bShowReal(); }, [](bool on) { bShowReal() = on; })
        .StaticProperty("drawcalls", &drawcalls)
        .StaticProperty("drawcallsv", &drawcallsv)
        .StaticProperty(
            "bDrawCallEnable", [] { return bDrawCallEnable(); }, [](bool on) { bDrawCallEnable() = on; });
}

}  // namespace kavrix
