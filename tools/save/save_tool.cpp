// `chainworks-tools save ...`: look into, check, write and move the game's saved games.
#include "command_registry.h"

#include "persistence/save_commands.h"
#include "platform/data_folder_lock.h"
#include "platform/data_path.h"
#include "platform/disk_files.h"
#include "platform/stderr_log.h"
#include "platform/system_clock.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

// One instance is shared by all the subcommands of `save`. A field left empty means that the
// option was not given, and Given() turns that into nullopt.
struct SaveOptions {
    std::string DataDir;
    std::string File;
    std::string JsonFile;
    std::string Output;
    std::string Code;
};

// The file name of the game's save in its data folder.
constexpr const char* GameSaveName = "SavedGame.quel";

std::optional<std::string> Given(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return value;
}

// Commands that write the game's save hold the data folder like a game does: a save written
// under a running game would be overwritten by its next save, and lost.
enum class Writes { Nothing, GameSave };

// Builds the files, log and clock that a command works with, runs it and returns its status. The
// default for writes takes no lock, so a command that changes the game's save must pass
// Writes::GameSave.
template <typename Command>
int Run(const SaveOptions& options, Command command, Writes writes = Writes::Nothing) {
    Game::Platform::DiskFiles files(Game::Platform::DefaultDataPath(Given(options.DataDir)));
    // Declared outside the if block so that the lock is held until the command has returned;
    // inside it, the lock would be gone before the save is written.
    std::optional<Game::Platform::DataFolderLock> lock;
    if (writes == Writes::GameSave) {
        std::string problem;
        lock = Game::Platform::DataFolderLock::TryAcquire(files.DataPath(), &problem);
        // Without the lock the command is not run at all, so the save stays as it was and the
        // status is 1.
        if (!lock) {
            std::cerr << "save: " << problem << "; quit it first\n";
            return 1;
        }
    }
    Game::Platform::StderrLog log;
    Game::Platform::SystemClock clock;
    Game::SaveCommands::Context context{files, log, clock, std::cout, std::cerr};
    return command(context);
}

const Tools::CommandRegistration registration([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<SaveOptions>();
    CLI::App* save = app.add_subcommand("save", "Decode, check, encode, export and import saved games");
    save->require_subcommand(1);
    save->fallthrough();
    save->add_option("--data-dir", options->DataDir,
                     "The game's data folder (default: $CHAINWORKS_DATA_DIR, $XDG_DATA_HOME/chainworks, "
                     "~/.local/share/chainworks)");

    CLI::App* decode = save->add_subcommand("decode", "Print a save's JSON (default: the game's save)");
    decode->add_option("FILE", options->File, "A save file");
    decode->callback([options, &exitCode] {
        exitCode = Run(*options, [&](auto& c) { return Game::SaveCommands::Decode(c, Given(options->File)); });
    });

    CLI::App* check = save->add_subcommand("check", "Exit 0 when a save is readable and sound");
    check->add_option("FILE", options->File, "A save file");
    check->callback([options, &exitCode] {
        exitCode = Run(*options, [&](auto& c) { return Game::SaveCommands::Check(c, Given(options->File)); });
    });

    CLI::App* encode = save->add_subcommand("encode", "Write a save from a record's JSON");
    encode->add_option("JSONFILE", options->JsonFile, "The record's JSON")->required();
    encode->add_option("-o,--output", options->Output, "The save file to write (default: the game's save)");
    encode->callback([options, &exitCode] {
        // An output that is a game's save file ("<folder>/SavedGame.quel", the data folder's
        // or any other) is written as the game writes it: refused while a game holds that
        // folder, else through the store (the previous save kept as the backup).
        SaveOptions effective = *options;
        if (const std::filesystem::path output(effective.Output); !effective.Output.empty() && output.filename() == GameSaveName) {
            effective.DataDir = output.has_parent_path() ? output.parent_path().string() : std::string(".");
            effective.Output.clear();
        }
        exitCode = Run(
            effective,
            [&](auto& c) { return Game::SaveCommands::Encode(c, effective.JsonFile, Given(effective.Output)); },
            effective.Output.empty() ? Writes::GameSave : Writes::Nothing);
    });

    CLI::App* exportCommand = save->add_subcommand("export", "Print the game's save as a text code");
    exportCommand->callback([options, &exitCode] {
        exitCode = Run(*options, [&](auto& c) { return Game::SaveCommands::Export(c); });
    });

    CLI::App* importCommand = save->add_subcommand("import", "Install a text code as the game's save");
    importCommand->add_option("CODE", options->Code, "The code, or - to read it from the standard input")->required();
    importCommand->callback([options, &exitCode] {
        exitCode = Run(
            *options, [&](auto& c) { return Game::SaveCommands::Import(c, options->Code, std::cin); },
            Writes::GameSave);
    });
});

}  // namespace
