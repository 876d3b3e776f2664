#pragma once

#include <string>

#include "platform/files.h"

namespace Game::Platform {

// Files on the local disk, with the data folder given at creation (created when missing).
class DiskFiles final : public IFiles {
public:
    explicit DiskFiles(std::string dataPath);
    std::string DataPath() const override { return _dataPath; }
    bool Exists(const std::string& path) const override;
    bool IsPresent(const std::string& path) const override;
    std::optional<std::string> ReadAll(const std::string& path) const override;
    bool WriteAll(const std::string& path, const std::string& content) override;
    bool WriteAllAtomic(const std::string& path, const std::string& content) override;
    bool Append(const std::string& path, const std::string& content) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool RenameWithoutFlush(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    int LastError() const override { return _lastError; }
    std::uint64_t FreeBytes(const std::string& path) const override;

private:
    // Keeps errno as the last error; always false, for `return Failed();`.
    bool Failed() const;

    std::string _dataPath;
    mutable int _lastError = 0;
};

}  // namespace Game::Platform
