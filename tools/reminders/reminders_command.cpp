// `chainworks-tools reminders`: list the reminders the game has scheduled, or show one whose time
// has come (`reminders fire`, what the reminder's timer runs).
#include <iostream>
#include <memory>

#include "command_registry.h"
#include "platform/data_path.h"
#include "platform/disk_files.h"
#include "platform/spawn_process_runner.h"
#include "platform/system_clock.h"
#include "reminders/reminder_fire.h"
#include "reminders/reminder_listing.h"

namespace {

constexpr const char* DataDirHelp =
    "The game's data folder (default: $CHAINWORKS_DATA_DIR, $XDG_DATA_HOME/chainworks, ~/.local/share/chainworks)";

// An empty string stands for an option that was not given, so an explicitly empty --data-dir also
// ends in the default lookup.
std::string DataFolder(const std::string& given) {
    return Game::Platform::DefaultDataPath(given.empty() ? std::nullopt : std::optional<std::string>(given));
}

const Tools::CommandRegistration registration([](CLI::App& app, int& exitCode) {
    // The installer returns before main() parses the arguments, so the option values live on the
    // heap and the callbacks share ownership of them; locals captured by reference would be gone
    // by then. exitCode can be captured by reference because it is a variable of main().
    auto dataDir = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("reminders", "List the reminders the game has scheduled");
    command->add_option("--data-dir", *dataDir, DataDirHelp);
    command->require_subcommand(0, 1);

    struct FireOptions {
        std::string dataDir;
        int id = 0;
    };
    auto fire = std::make_shared<FireOptions>();
    CLI::App* fireCommand =
        command->add_subcommand("fire", "Show a due reminder, unless a game is running on its data folder");
    fireCommand->add_option("--data-dir", fire->dataDir, DataDirHelp);
    fireCommand->add_option("ID", fire->id, "The reminder's number")->required()->check(CLI::Range(1, 2147483647));
    fireCommand->callback([fire, dataDir, &exitCode] {
        // "reminders --data-dir A fire --data-dir B 7" uses B; without the second option, the
        // folder given before "fire" applies.
        const std::string folder = DataFolder(fire->dataDir.empty() ? *dataDir : fire->dataDir);
        Game::Platform::DiskFiles files(folder);
        Game::Platform::SystemClock clock;
        Game::Platform::SpawnProcessRunner runner;
        exitCode = Tools::Reminders::FireReminder(
            files, clock, runner, fire->id, [&folder] { return Tools::Reminders::GameHoldsFolder(folder); }, std::cout,
            std::cerr);
    });

    command->callback([fireCommand, dataDir, &exitCode] {
        // CLI11 also runs the parent command's callback when a subcommand was parsed, so without
        // this return "fire" would print the listing too and have its exit code replaced.
        if (fireCommand->parsed()) return;
        Game::Platform::DiskFiles files(DataFolder(*dataDir));
        Game::Platform::SystemClock clock;
        exitCode = Tools::Reminders::ListReminders(files, clock, std::cout, std::cerr);
    });
});

}  // namespace
