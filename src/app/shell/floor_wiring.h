// Where a floor must reach one above it, it owns a struct of named callbacks. This is where all of them are filled.
#pragma once

namespace kavrix {

// The engine hub calls it first of all.
void ConnectFloors();

}  // namespace kavrix
