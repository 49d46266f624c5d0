// The run's watchers, which sample the running game for the developers' overlay and the console's watched values. The
// engine hub starts them right after it has made the console, and steps them once a frame.
#pragma once

#include <memory>
#include <string>

namespace kavrix {

template <class T>
class Type;

class DebugWatcherMgr {
public:
    class WatcherBase {
    public:
        virtual ~WatcherBase() = default;
        virtual void update() = 0;
        // Such a watcher samples only while the console shows the watched values.
        virtual bool IsJustShowInConsole() const { return true; }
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

    static void Describe(Type<DebugWatcherMgr>& type);
};

}  // namespace kavrix
