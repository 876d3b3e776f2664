/*
 * Tells a person's run from an automated one and reads a window size from text.
 */
#include "hosts/desktop/desktop_options.h"

#include <charconv>

namespace Game::Desktop {

bool SchedulesRealReminders(const DesktopOptions& options) {
    return !options.screenshot && !options.script && !options.autoplay;
}

// Each number must fill its side of the first x completely: "540x960" passes, while "540x960px",
// "x960" and "540x9x60" fail. Numbers too large for an int fail as well. The outputs are written
// only after the last check.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [wEnd, wError] = std::from_chars(begin, begin + x, w);
    if (wError != std::errc() || wEnd != begin + x) return false;
    const auto [hEnd, hError] = std::from_chars(begin + x + 1, end, h);
    if (hError != std::errc() || hEnd != end) return false;
    // Smaller than this the interface cannot be read; larger than this no screen shows it.
    constexpr int minSide = 64;
    constexpr int maxSide = 16384;
    if (w < minSide || h < minSide || w > maxSide || h > maxSide) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace Game::Desktop
