#pragma once

#include <cstdint>

namespace engine {

// A count that moves whenever something a screen rectangle or an interface hit test reads may
// have changed: the tree (an object created, moved, shown, hidden or destroyed, a component
// added), a transform's position or scale, a rectangle's layout, a canvas's screen size, a
// graphic's or group's raycast flag. What is worked out from those (screen rectangles, the
// object under a point) is kept until the count moves, so a frame that changes nothing of the
// layout asks the tree once, however many times it asks.
//
// The scene runs on one thread, and one count serves every application alive.
class LayoutRevision {
public:
    static std::uint64_t Current() { return _value; }
    static void Changed() { ++_value; }

private:
    static inline std::uint64_t _value = 1;
};

}  // namespace engine
