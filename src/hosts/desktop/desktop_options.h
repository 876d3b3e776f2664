#pragma once

#include <optional>
#include <string>

namespace Game::Desktop {

// What a start with a window can be told on the command line.
struct DesktopOptions {
    bool autoplay = false;
    // The autoplayer plays only through the screens (its taps show in the window).
    bool autoplayThroughScreens = false;
    std::optional<std::string> dataDir;
    double autosave = 60.0;
    double playSeconds = 0.0;
    bool fullscreen = false;
    // Window size in screen coordinates; portrait 540 x 960 unless told otherwise.
    int windowWidth = 540;
    int windowHeight = 960;
    // Draw this many frames, write the last one to this PNG and quit.
    std::optional<std::string> screenshot;
    int frames = 60;
    // A timed list of pointer and key events to play.
    std::optional<std::string> script;
    // Where a script's clock starts ("2026-03-10T17:00:00Z"); the real time when not given.
    std::optional<std::string> clock;
};

// Whether this start is a person playing in a window, the only kind of run that makes real
// reminders: screenshots, scripts and the autoplayer (tests, demos) leave the desktop alone.
bool SchedulesRealReminders(const DesktopOptions& options);

// Reads "WxH" (both at least 64 pixels); false leaves the size as it was.
bool ParseWindowSize(const std::string& text, int& width, int& height);

}  // namespace Game::Desktop
