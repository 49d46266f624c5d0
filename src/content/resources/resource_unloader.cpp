/*
 * Keeps a due time for the run and moves it on once it has passed, unless idle is set.
 */
#include "content/resources/resource_unloader.h"

#include "engine/base/frame_time.h"
#include "engine/base/per_run.h"

namespace kavrix {
namespace {

struct UnloadBeat {
    float dueTime = 0;
    bool idle = false;
};

}  // namespace

void ResourceUnloader::Start() { PerRun<UnloadBeat>().dueTime = Time::realtimeSinceStartup() + CPeriod_Unload; }

void ResourceUnloader::Update() {
    // The new period counts from now, not from the missed time: due at 30 and noticed at 34, the
    // next is 44.
    if (!idle() && Time::realtimeSinceStartup() > dueTime()) Start();
}

bool ResourceUnloader::idle() { return PerRun<UnloadBeat>().idle; }
void ResourceUnloader::SetIdle(bool idle) { PerRun<UnloadBeat>().idle = idle; }
float ResourceUnloader::dueTime() { return PerRun<UnloadBeat>().dueTime; }

}  // namespace kavrix
