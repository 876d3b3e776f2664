#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace Game::Platform {

namespace fs = std::filesystem;

namespace {

// The file descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    // Closes now; false (errno set) when the close reports a failed write.
    bool Close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// Every byte of `content`, or false with errno set.
bool WriteEvery(int fd, const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncFolder(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

DiskFiles::DiskFiles(std::string dataPath) : _dataPath(std::move(dataPath)) {
    while (_dataPath.size() > 1 && _dataPath.back() == '/') _dataPath.pop_back();
    std::error_code ignored;
    fs::create_directories(_dataPath, ignored);
}

bool DiskFiles::Failed() const {
    _lastError = errno;
    return false;
}

bool DiskFiles::Exists(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool DiskFiles::IsPresent(const std::string& path) const {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return fs::status_known(status) && status.type() != fs::file_type::not_found;
}

std::optional<std::string> DiskFiles::ReadAll(const std::string& path) const {
    const auto failed = [this] {
        Failed();
        return std::nullopt;
    };
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) return failed();
    // Only regular files: a folder cannot be read, and a device could be read for ever.
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return failed();
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
        return failed();
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed();
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

// The file is created for this user only (a save is nobody else's to read), and a symbolic
// link planted at the path is refused rather than followed, so a write can never be
// redirected to another file.
bool DiskFiles::WriteAll(const std::string& path, const std::string& content) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Get() < 0) return Failed();
    if (!WriteEvery(fd.Get(), content) || ::fsync(fd.Get()) != 0) return Failed();
    if (!fd.Close()) return Failed();
    return true;
}

bool DiskFiles::WriteAllAtomic(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".tmp";
    if (!WriteAll(temporary, content)) {
        const int error = _lastError;
        std::remove(temporary.c_str());
        _lastError = error;
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Failed();
        std::remove(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

// Whole pieces or nothing: when the disk fills in the middle of a write, the file is cut back
// to where it was, so a log never ends in half a line.
bool DiskFiles::Append(const std::string& path, const std::string& content) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Get() < 0) return Failed();
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Failed();
    if (!WriteEvery(fd.Get(), content)) {
        const int error = errno;
        if (::ftruncate(fd.Get(), info.st_size) != 0) {
            // Nothing more can be done; the reader skips a line without its end.
        }
        errno = error;
        return Failed();
    }
    if (!fd.Close()) return Failed();
    return true;
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Failed();
    SyncFolder(to);
    return true;
}

bool DiskFiles::RenameWithoutFlush(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Failed();
    return true;
}

bool DiskFiles::Remove(const std::string& path) {
    if (std::remove(path.c_str()) != 0) return Failed();
    return true;
}

std::uint64_t DiskFiles::FreeBytes(const std::string& path) const {
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return IFiles::FreeBytes(path);
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

}  // namespace Game::Platform
