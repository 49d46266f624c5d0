// A run of sorting orders that a layout component needs for renderers of its own. The window's layer hands it out to
// every IWndComponent that also derives from this.
#pragma once

namespace kavrix {

struct SortingBlock {
    int iStartLayer = 0;  // the first order
    int iMaxLayer = 1;    // how many are needed
};

}  // namespace kavrix
