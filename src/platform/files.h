#pragma once

#include <optional>
#include <string>

namespace Game::Platform {

// The application's persistent data folder and whole-file access inside any folder.
class IFiles {
public:
    virtual ~IFiles() = default;
    // The persistent data folder, without a trailing '/'.
    virtual std::string DataPath() const = 0;
    virtual bool Exists(const std::string& path) const = 0;
    // The whole content, or nothing when the file is missing or unreadable.
    virtual std::optional<std::string> ReadAll(const std::string& path) const = 0;
    // Replaces the whole file; false when it could not be written.
    virtual bool WriteAll(const std::string& path, const std::string& content) = 0;
    // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`,
    // so a crash leaves either the old or the new content, never a mix.
    virtual bool WriteAllAtomic(const std::string& path, const std::string& content) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
};

}  // namespace Game::Platform
