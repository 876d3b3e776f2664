/*
 * Turns the arguments into one GameCommand that serves both the windowed and the headless host,
 * and looks for installed content relative to the running program. Options are bound to fields of
 * the result or to locals, CLI11 fills and checks them, and then the values that need more work
 * are derived and the shared ones copied to the headless options. When exitNow is set the function
 * has returned early, so the headless options are still at their defaults.
 */
#include "hosts/desktop/command_line.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/number_option.h"
#include "platform/scripted_clock.h"

namespace Game::Desktop {

namespace {

// Seconds on the command line: finite, from 0 to a few decades.
CLI::Validator Seconds() {
    // CLI11 takes an empty string from a validator as acceptance and other text as the error to
    // show.
    return CLI::Validator([](std::string& text) { return Game::CheckNumberOption(text, 0.0, 1e9); }, "SECONDS");
}

}  // namespace

void UseInstalledContent() {
    if (const char* set = std::getenv("CHAINWORKS_CONTENT_DIR"); set != nullptr && *set != '\0') return;
    std::error_code error;
    // The link names the program's real file, so starting it through PATH or a symlink still leads
    // to its install folder.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    // /usr/bin/chainworks finds its prefix /usr at the first step; a program in
    // /usr/libexec/chainworks tries /usr/libexec first and reaches /usr at the second.
    for (const auto& prefix : {exe.parent_path().parent_path(), exe.parent_path().parent_path().parent_path()}) {
        const auto installed = prefix / "share" / "chainworks" / "content";
        if (std::filesystem::is_directory(installed / "Data", error)) {
            setenv("CHAINWORKS_CONTENT_DIR", installed.c_str(), 0);
            return;
        }
    }
}

GameCommand ParseGameCommand(int argc, char** argv) {
    GameCommand command;
    DesktopOptions& options = command.desktop;
    bool& headless = command.headless;
    CLI::App cli{"Chainworks, an idle factory game"};
    std::string windowSize;
    cli.add_flag("--headless", headless, "Run without a window (servers, CI)");
    std::string autoplay;
    // The braces give the value of a bare --autoplay, so the string stays empty only when the flag
    // is absent.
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
    // Giving --clock without --script is a parse error.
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
        // Help and --version also arrive here as exceptions. exit() prints the text or the error
        // and returns the status, which is 0 for those two and nonzero for a mistake.
        command.exitNow = cli.exit(e);
        return command;
    }
    options.autoplay = !autoplay.empty();
    options.autoplayThroughScreens = autoplay == "ui";
    // Checked after parsing because one text fills two fields; without --window the default width
    // and height stay.
    if (!windowSize.empty() && !ParseWindowSize(windowSize, options.windowWidth, options.windowHeight)) {
        std::cerr << "chainworks: --window wants WIDTHxHEIGHT, each 64 to 16384 pixels, not \"" << windowSize
                  << "\"\n";
        command.exitNow = 2;
        return command;
    }
    // Copied whether or not --headless was given. A new option meant for both hosts needs a line
    // here too, or the headless one keeps its default.
    Game::Headless::HeadlessOptions& headlessOptions = command.headlessOptions;
    headlessOptions.autoplay = options.autoplay;
    headlessOptions.autoplayThroughScreens = options.autoplayThroughScreens;
    headlessOptions.dataDir = options.dataDir;
    headlessOptions.autosave = options.autosave;
    headlessOptions.playSeconds = options.playSeconds;
    headlessOptions.quitAfterFrames = quitAfterFrames;
    headlessOptions.script = options.script;
    headlessOptions.clock = options.clock;
    return command;
}

}  // namespace Game::Desktop
