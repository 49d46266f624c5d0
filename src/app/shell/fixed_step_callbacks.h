// The engine hub's named callbacks, which run in every physics step in the order of their adding.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kavrix {

using CB_FixedUpdate = std::function<void()>;

class FixedStepCallbacks {
public:
    // A name that is taken, or unknown, gets a warning and changes nothing.
    void Add(const std::string& name, CB_FixedUpdate callback);
    void Remove(const std::string& name);
    bool Contains(const std::string& name) const;

    // A callback may add and remove others. One that throws ends the walk, and the next walk goes on behind it.
    void Run();

private:
    struct Entry {
        std::string name;
        CB_FixedUpdate callback;
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    void Replace(Entries entries);

    // Never changed in place, so that a walk can keep the list that it began with.
    std::shared_ptr<const Entries> _entries = std::make_shared<const Entries>();
    std::size_t _next = 0;
};

}  // namespace kavrix
