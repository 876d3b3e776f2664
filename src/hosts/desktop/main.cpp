// Chainworks, an idle factory game.
//
//   chainworks [--window WxH] [--fullscreen] [--data-dir DIR] [--screenshot FILE [--frames N]]
//              [--script FILE [--clock 2026-03-10T17:00:00Z]] [--autoplay] [--autosave SECONDS] [--play-seconds S]
//   chainworks --headless [--autoplay[=ui]] [--data-dir DIR] [--autosave SECONDS] [--play-seconds S]
//                         [--quit-after-frames N]
//
// A window by default; --headless runs the same game with no window, for servers and CI.

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/number_option.h"
#include "app/start_checks.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/headless/headless_host.h"
#include "platform/file_size_limit.h"
#include "platform/scripted_clock.h"

namespace {

// Seconds on the command line: finite, from 0 to a few decades.
CLI::Validator Seconds() {
    return CLI::Validator([](std::string& text) { return Game::CheckNumberOption(text, 0.0, 1e9); }, "SECONDS");
}

}  // namespace

namespace {

// An installed game keeps its content in <prefix>/share/chainworks/content beside <prefix>/bin;
// both hosts find it there unless told otherwise.
void UseInstalledContent() {
    if (const char* set = std::getenv("CHAINWORKS_CONTENT_DIR"); set != nullptr && *set != '\0') return;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    const auto installed = exe.parent_path().parent_path() / "share" / "chainworks" / "content";
    if (std::filesystem::is_directory(installed / "Data", error)) setenv("CHAINWORKS_CONTENT_DIR", installed.c_str(), 0);
}

}  // namespace

int main(int argc, char** argv) {
    Game::Platform::TreatFileSizeLimitAsFullDisk();
    CLI::App cli{"Chainworks, an idle factory game"};
    bool headless = false;
    Game::DesktopOptions options;
    std::string windowSize;
    cli.add_flag("--headless", headless, "Run without a window (servers, CI)");
    std::string autoplay;
    cli.add_flag("--autoplay{model}", autoplay,
                 "Let the autoplayer play; --autoplay=ui makes it play only through the screens")
        ->check(CLI::IsMember({"model", "ui"}));
    cli.add_option("--data-dir", options.dataDir, "Folder of the save and the settings");
    cli.set_version_flag("--version", std::string("Chainworks ") + CHAINWORKS_VERSION);
    cli.add_option("--autosave", options.autosave, "Seconds of play between periodic saves; 0 turns them off")
        ->check(Seconds());
    cli.add_option("--play-seconds", options.playSeconds,
                   "Quit (and save) after this many seconds of play; 0 (the default) plays until stopped")
        ->check(Seconds());
    cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 toggles)");
    cli.add_option("--window", windowSize, "Window size, e.g. 540x960");
    cli.add_option("--screenshot", options.screenshot, "Draw --frames frames, write the last one to this PNG, quit");
    cli.add_option("--frames", options.frames, "Frames to draw before the screenshot")->check(CLI::PositiveNumber);
    auto* scriptOption = cli.add_option("--script", options.script, "Play a timed list of pointer and key events");
    cli.add_option("--clock", options.clock,
                   "With --script: the script's clock starts at this UTC time, e.g. 2026-03-10T17:00:00Z")
        ->needs(scriptOption)
        ->check(CLI::Validator(
            [](std::string& text) {
                return Game::Platform::ParseUtcTime(text) ? std::string()
                                                          : std::string("wants a UTC time like 2026-03-10T17:00:00Z");
            },
            "TIME"));
    std::uint64_t quitAfterFrames = 0;
    cli.add_option("--quit-after-frames", quitAfterFrames,
                   "With --headless: quit after this many frames (1 times the start-up); 0 plays on")
        ->check(CLI::Validator([](std::string& text) { return Game::CheckCountOption(text); }, "FRAMES"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    options.autoplay = !autoplay.empty();
    options.autoplayThroughScreens = autoplay == "ui";
    if (!windowSize.empty() && !Game::ParseWindowSize(windowSize, options.windowWidth, options.windowHeight)) {
        std::cerr << "chainworks: --window wants WIDTHxHEIGHT, each 64 to 16384 pixels, not \"" << windowSize
                  << "\"\n";
        return 2;
    }
    UseInstalledContent();
    if (headless) {
        Game::HeadlessOptions headlessOptions;
        headlessOptions.autoplay = options.autoplay;
        headlessOptions.autoplayThroughScreens = autoplay == "ui";
        headlessOptions.dataDir = options.dataDir;
        headlessOptions.autosave = options.autosave;
        headlessOptions.playSeconds = options.playSeconds;
        headlessOptions.quitAfterFrames = quitAfterFrames;
        return Game::RunReportingErrors(std::cerr, [&] { return Game::RunHeadless(headlessOptions); });
    }
    return Game::RunReportingErrors(std::cerr, [&] { return Game::RunDesktop(options); });
}
