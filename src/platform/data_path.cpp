/*
 * Chooses the data and content folders, taking the first source that gives an answer. The
 * environment is read again on each call, and the data folder is neither created nor checked here.
 */
#include "platform/data_path.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#ifndef CHAINWORKS_SOURCE_CONTENT_DIR
#define CHAINWORKS_SOURCE_CONTENT_DIR "content"
#endif

namespace Game::Platform {

namespace {
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so an empty XDG_DATA_HOME falls through to HOME
    // instead of giving "/chainworks".
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}
}  // namespace

std::string DefaultDataPath(const std::optional<std::string>& override) {
    if (override && !override->empty()) return *override;
    if (auto dir = Environment("CHAINWORKS_DATA_DIR")) return *dir;
    if (auto xdg = Environment("XDG_DATA_HOME")) return *xdg + "/chainworks";
    if (auto home = Environment("HOME")) return *home + "/.local/share/chainworks";
    return ".chainworks";
}

std::string DefaultContentPath() {
    if (auto dir = Environment("CHAINWORKS_CONTENT_DIR")) return *dir;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // From /opt/game/bin/app this tries /opt/game/bin, /opt/game, then /opt. The root must end
        // the loop, since its parent is itself.
        for (auto folder = exe.parent_path(); !folder.empty() && folder != folder.root_path();
             folder = folder.parent_path()) {
            if (std::filesystem::is_directory(folder / "content" / "Data", error))
                return (folder / "content").string();
        }
    }
    return CHAINWORKS_SOURCE_CONTENT_DIR;
}

}  // namespace Game::Platform
