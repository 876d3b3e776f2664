#pragma once

#include <optional>
#include <string>

namespace Game::Platform {

// An exclusive hold on a data folder, so two games (or a game and a tool that writes the save)
// never work on one folder at once. It is an flock on "<folder>/chainworks.lock": the system
// lets it go when the process ends in any way, so a crash never leaves the folder locked.
class DataFolderLock {
public:
    static constexpr const char* FileName = "chainworks.lock";

    // The lock, or nothing when another process holds it (or the lock file cannot be made;
    // `problem` then says which).
    static std::optional<DataFolderLock> TryAcquire(const std::string& folder, std::string* problem = nullptr);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd = -1;
};

// The line a game or a tool prints when the folder is held by another game.
std::string AnotherGameIsRunning(const std::string& folder);

}  // namespace Game::Platform
