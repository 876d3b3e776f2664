// Chainworks, an idle factory game.
//
//   chainworks [--window WxH] [--fullscreen] [--data-dir DIR] [--screenshot FILE [--frames N]]
//              [--script FILE [--clock 2026-03-10T17:00:00Z]] [--autoplay] [--autosave SECONDS] [--play-seconds S]
//   chainworks --headless [--autoplay[=ui]] [--data-dir DIR] [--autosave SECONDS] [--play-seconds S]
//                         [--quit-after-frames N] [--script FILE [--clock 2026-03-10T17:00:00Z]]
//
// A window by default; --headless runs the same game with no window, for servers and CI.
//
// This program holds no window library: the game without a window, --version and --help start
// without loading SDL and its image, text and sound libraries (most of a window's shared
// libraries). For a window it becomes the window's program, chainworks-window, with the same
// command line.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/start_checks.h"
#include "hosts/desktop/command_line.h"
#include "hosts/headless/headless_host.h"
#include "platform/file_size_limit.h"

namespace {

// Beside this program (a build), or in <prefix>/libexec/chainworks (an installed game).
std::optional<std::string> WindowProgram() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    for (const auto& candidate : {exe.parent_path() / "chainworks-window",
                                  exe.parent_path().parent_path() / "libexec" / "chainworks" / "chainworks-window"})
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Game::Platform::TreatFileSizeLimitAsFullDisk();
    const Game::Desktop::GameCommand command = Game::Desktop::ParseGameCommand(argc, argv);
    if (command.exitNow) return *command.exitNow;
    if (command.headless) {
        Game::Desktop::UseInstalledContent();
        return Game::RunReportingErrors(std::cerr, [&] { return Game::Headless::RunHeadless(command.headlessOptions); });
    }
    const std::optional<std::string> window = WindowProgram();
    if (!window) {
        std::cerr << "chainworks: the window's program chainworks-window is missing beside this one; "
                     "--headless plays without a window\n";
        return 2;
    }
    ::execv(window->c_str(), argv);
    std::cerr << "chainworks: cannot start " << *window << ": " << std::strerror(errno) << "\n";
    return 2;
}
