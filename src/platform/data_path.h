#pragma once

#include <optional>
#include <string>

namespace Game::Platform {

// The game's persistent data folder: the given override (a command-line option) if any, else
// $CHAINWORKS_DATA_DIR, else $XDG_DATA_HOME/chainworks, else ~/.local/share/chainworks.
std::string DefaultDataPath(const std::optional<std::string>& override = std::nullopt);

// The authored content folder: $CHAINWORKS_CONTENT_DIR, else `content/` beside the
// executable's folder or its parent, else the source tree's content folder of this build.
std::string DefaultContentPath();

}  // namespace Game::Platform
