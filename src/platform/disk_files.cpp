#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game::Platform {

namespace fs = std::filesystem;

namespace {
bool WriteTo(const std::string& path, const std::string& content, int flags, bool sync) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (fd < 0) return false;
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written <= 0) {
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    const bool synced = !sync || ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool WriteAndSync(const std::string& path, const std::string& content) {
    return WriteTo(path, content, O_TRUNC, true);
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

bool DiskFiles::Exists(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> DiskFiles::ReadAll(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

bool DiskFiles::WriteAll(const std::string& path, const std::string& content) {
    return WriteAndSync(path, content);
}

bool DiskFiles::WriteAllAtomic(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, content)) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

bool DiskFiles::Append(const std::string& path, const std::string& content) {
    return WriteTo(path, content, O_APPEND, false);
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
    const bool renamed = std::rename(from.c_str(), to.c_str()) == 0;
    if (renamed) SyncFolder(to);
    return renamed;
}

bool DiskFiles::RenameWithoutFlush(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFiles::Remove(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace Game::Platform
