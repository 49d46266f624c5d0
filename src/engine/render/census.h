// Keeps the list of all living objects of a class, for the developer tools and for walks by the renderer.
// The class holds a `Census<T>` that it joins; leaving is automatic and takes constant time. A `Tag` tells several
// lists of one class apart. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/per_run.h"

namespace kavrix {

template <class T, class Tag = T>
class Census {
public:
    Census() = default;
    explicit Census(T& owner) { Join(owner); }
    ~Census() { Leave(); }
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;

    void Join(T& owner) {
        if (_roll) return;
        _roll = PerRun<Current>().roll;
        _place = _roll->members.size();
        _roll->members.push_back(&owner);
        _roll->entries.push_back(this);
    }

    void Leave() {
        if (!_roll) return;
        _roll->members[_place] = _roll->members.back();
        _roll->entries[_place] = _roll->entries.back();
        _roll->entries[_place]->_place = _place;
        _roll->members.pop_back();
        _roll->entries.pop_back();
        _roll.reset();
    }

    // In no particular order. Joining and leaving change it: walk a copy where they can happen.
    static const std::vector<T*>& All() { return PerRun<Current>().roll->members; }

private:
    struct Roll {
        std::vector<T*> members;
        std::vector<Census*> entries;
    };
    // Members share the roll, because some outlive the run.
    struct Current {
        std::shared_ptr<Roll> roll = std::make_shared<Roll>();
    };

    std::shared_ptr<Roll> _roll;
    std::size_t _place = 0;
};

}  // namespace kavrix
