#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/data_folder_lock.h"

namespace Game {

// What a host checks before any play: the cipher settings can key the saves (a settings file
// that is invalid, or missing while $CHAINWORKS_CIPHER_CONFIG names it, would otherwise stop
// the game at its first save or load), and no other game works on the same data folder. The
// lock is kept in `lock` for as long as the game runs. The problem, as one line, or nothing.
std::optional<std::string> CheckBeforePlay(const std::string& dataPath, std::optional<Platform::DataFolderLock>& lock);

// Runs a host's body so that no error ends the process unexplained: an error of any type that
// escapes it is written to `err` as one line "chainworks: <what>" and gives exit status 1.
int RunReportingErrors(std::ostream& err, const std::function<int()>& body);

}  // namespace Game
