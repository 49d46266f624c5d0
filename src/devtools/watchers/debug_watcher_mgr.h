// The run's watchers, which sample the running game for the developers' overlay. The engine hub steps them.
#pragma once

#include <memory>
#include <string>

namespace kavrix {

class DebugWatcherMgr {
public:
    class WatcherBase {
    public:
        virtual ~WatcherBase() = default;
        virtual void update() = 0;
    };

    // Adds the standard watchers, once.
    static void init();
    static void addWatcher(std::unique_ptr<WatcherBase> watcher);
    static void tick();

    // The frame rate of the last second; the text is empty before the first. Unless `bShowReal` is set, a rate below
    // 45 reads as 46 and its fraction.
    static const std::string& fps();
    static float fpsv();
    static bool& bShowReal();

    // The number of visible renderers. They are counted only while `bDrawCallEnable` is set; the text is "-" otherwise.
    static std::string drawcalls();
    static int drawcallsv();
    static bool& bDrawCallEnable();
};

}  // namespace kavrix
