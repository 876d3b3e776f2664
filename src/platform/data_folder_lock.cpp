/*
 * Holds a data folder by keeping an flock on a file inside it. The open descriptor is the lock:
 * TryAcquire passes it to the object, a move hands it on and leaves -1 behind, and closing it lets
 * the folder go. The file itself stays on disk, so its presence alone does not mean the folder is
 * held.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files.h"

namespace Game::Platform {

std::optional<DataFolderLock> DataFolderLock::TryAcquire(const std::string& folder, std::string* problem) {
    const std::string path = folder + "/" + FileName;
    // O_CLOEXEC matters here: a program started by the game would otherwise inherit the descriptor
    // and keep the folder locked after the game ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (problem != nullptr) *problem = "the lock file " + path + " cannot be opened: " + DescribeFileError(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno.
        const int error = errno;
        ::close(fd);
        if (problem != nullptr)
            *problem = error == EWOULDBLOCK ? AnotherGameIsRunning(folder)
                                            : "the lock file " + path + " cannot be locked: " + DescribeFileError(error);
        return std::nullopt;
    }
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

std::string AnotherGameIsRunning(const std::string& folder) { return "another game is running on " + folder; }

}  // namespace Game::Platform
