// The moments at which loaded content is let go of. Caches and pools of any floor subscribe to them.
#pragma once

#include <functional>

namespace kavrix {

enum class ContentEvent {
    MapChanged,        // a scene switch has unloaded the old map
    ManifestReloaded,  // every bundle is about to be dropped with its assets
    BundlesDropped,    // they have been, so what was cloned from them has lost its meshes and materials
};

// Calls its listener at each such event, for as long as it lives.
class ContentSubscription {
public:
    ContentSubscription(ContentEvent event, std::function<void()> listener);
    ContentSubscription(const ContentSubscription&) = delete;
    ~ContentSubscription();

    // Calls the listeners, the oldest first.
    static void Raise(ContentEvent event);

private:
    ContentEvent _event;
    int _id;
};

}  // namespace kavrix
