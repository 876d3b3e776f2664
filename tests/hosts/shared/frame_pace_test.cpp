#include "hosts/shared/frame_pace.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Hosts {
namespace {

// Frames as letters: d drew, i had input only, s was still (nothing drawn, no input), w is
// input between frames. The pace after them: resting or at the display's rate.
TEST(FramePace, RestsOnlyAfterSeveralStillFramesAndWakesAtAnyChangeOrInput) {
    const struct {
        std::string frames;
        bool resting;
    } cases[] = {
        {"", false},
        {"ss", false},
        {"sss", true},
        {"ssssssss", true},
        {"sssd", false},
        {"sssi", false},
        {"sssw", false},
        {"sssdss", false},
        {"sssdsss", true},
        {"ssdsssisss", true},
        {"sdsdsdsd", false},
    };
    for (const auto& sequence : cases) {
        FramePace pace;
        for (const char frame : sequence.frames) {
            if (frame == 'w')
                pace.Wake();
            else
                pace.Frame(frame == 'd', frame == 'i');
        }
        EXPECT_EQ(pace.Resting(), sequence.resting) << '"' << sequence.frames << '"';
    }
}

}  // namespace
}  // namespace Game::Hosts
