#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

#include <iosfwd>
#include <optional>
#include <string>

// The work behind `chainworks-tools save ...`, on injected files and streams so it can be
// tested. Each returns the exit code: 0 on success, 1 with one line on `err` otherwise.
// "The game's save" is "<files.DataPath()>/SavedGame.quel".
namespace Game::SaveCommands {

struct Context {
    Platform::IFiles& Files;
    Platform::ILog& Log;
    Game::Platform::IClock& Clock;
    std::ostream& Out;
    std::ostream& Err;
};

// Prints the deciphered JSON of FILE (default: the file the game would load, chosen as the
// game chooses), exactly as stored. A text
// that deciphers but is not a sound record is still printed, and the exit code is 1.
int Decode(Context& context, const std::optional<std::string>& file);

// Reads a record's JSON, checks it and writes it as a save: to `output` when given, else to
// the game's save, whose previous content is kept as the backup.
int Encode(Context& context, const std::string& jsonFile, const std::optional<std::string>& output);

// Exit 0 when FILE (default: the file the game would load) deciphers to a sound record; the
// values the game would bring into range on loading it are listed first.
int Check(Context& context, const std::optional<std::string>& file);

// Prints the save the game would load as its text code (the stored Base64 text), after
// checking it.
int Export(Context& context);

// Checks a text code ("-": read it from `in`) and installs it as the game's save; the
// current save is kept as the backup.
int Import(Context& context, const std::string& code, std::istream& in);

}  // namespace Game::SaveCommands
