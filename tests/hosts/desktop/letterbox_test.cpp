/*
 * Checks how a window size becomes the drawn area, how a size argument is parsed and which options
 * count as real play. Each test calls one function on plain values, so no window is opened.
 */
#include "hosts/shared/letterbox.h"

#include <gtest/gtest.h>

#include "hosts/desktop/desktop_options.h"

using namespace Game::Desktop;

namespace Game::Desktop {
namespace {

using Hosts::PixelRect;

struct LetterboxCase {
    int w;
    int h;
    PixelRect expected;
};

TEST(Letterbox, FitsThePortraitReferenceCentredWithBarsOnTheLongSide) {
    // In the landscape case the height limits the scale: 1080 * 540 / 960 = 607.5, expected as
    // 608, and (1920 - 608) / 2 = 656 is the left bar.
    const LetterboxCase cases[] = {
        {540, 960, {0, 0, 540, 960}},      // the reference's own aspect: no bars
        {1080, 1920, {0, 0, 1080, 1920}},
        {800, 960, {130, 0, 540, 960}},    // too wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},   // too tall: bars above and below
        {1920, 1080, {656, 0, 608, 1080}}, // a landscape monitor
        {0, 960, {0, 0, 0, 0}},            // a minimised window has no area
    };
    for (const auto& c : cases) EXPECT_EQ(Hosts::Letterbox(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(WindowSize, ReadsWidthByHeightAndRefusesNonsense) {
    int w = 540;
    int h = 960;
    EXPECT_TRUE(ParseWindowSize("720x1280", w, h));
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    // w still holds 720 from the accepted parse, so a refusal that stored its width, such as 10
    // from "10x10", would show.
    for (const char* bad : {"", "720", "x1280", "720x", "10x10", "720x1280x3", "-720x1280", "99999x1280", "abcxdef"}) {
        EXPECT_FALSE(ParseWindowSize(bad, w, h)) << bad;
        EXPECT_EQ(w, 720) << "a refused size leaves the old one";
    }
}

TEST(DesktopOptions, OnlyAPersonPlayingInAWindowMakesRealReminders) {
    EXPECT_TRUE(SchedulesRealReminders(DesktopOptions{}));
    DesktopOptions screenshot;
    screenshot.screenshot = "shot.png";
    DesktopOptions script;
    script.script = "session.txt";
    DesktopOptions autoplay;
    autoplay.autoplay = true;
    // Each differs from the defaults in one field, so any one of them is enough to refuse.
    for (const DesktopOptions& options : {screenshot, script, autoplay}) EXPECT_FALSE(SchedulesRealReminders(options));
}

}  // namespace
}  // namespace Game::Desktop
