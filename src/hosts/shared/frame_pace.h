#pragma once

#include <chrono>

namespace Game::Hosts {

// How soon a host's next frame comes. While the screen changes or the player touches it, every
// frame of the display; after a few frames in a row that drew nothing, the game rests: one frame
// a tenth of a second, so a still screen costs next to nothing (a browser's animation frames
// alone cost a phone's main thread a few per cent). The model advances by the real time between
// frames either way, so time stays right; what falls due while resting (a countdown, a cycle's
// end) shows at most a tenth of a second late, and then the frames come at the display's rate
// again. Any input ends the rest at once.
class FramePace {
public:
    // Frames in a row that drew nothing before the game rests: a short pause in an animation
    // (a tween's last frames at the same pixels) keeps the display's rate.
    static constexpr int StillFramesBeforeRest = 3;
    static constexpr std::chrono::milliseconds RestInterval{100};

    // The frame just run: whether it drew anything and whether input came with it.
    void Frame(bool drawn, bool input) {
        if (drawn || input) {
            _still = 0;
            return;
        }
        if (_still < StillFramesBeforeRest) ++_still;
    }
    // Input came between frames: the next frame comes at the display's rate.
    void Wake() { _still = 0; }
    bool Resting() const { return _still >= StillFramesBeforeRest; }

private:
    int _still = 0;
};

}  // namespace Game::Hosts
