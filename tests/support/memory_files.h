#pragma once

#include <cerrno>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "platform/files.h"

namespace Game::Testing {

// Files in memory. A test can make the next write, the next atomic write's final rename, or
// the next rename fail, to show what a crash or a full disk at that step leaves behind; a
// failed write reports WriteError (a full disk by default), and a path in ReadErrors exists
// but cannot be read, with that error.
class MemoryFiles final : public Platform::IFiles {
public:
    explicit MemoryFiles(std::string dataPath = "/data") : _dataPath(std::move(dataPath)) {}

    std::string DataPath() const override { return _dataPath; }
    bool Exists(const std::string& path) const override { return Content.count(path) != 0; }
    std::optional<std::string> ReadAll(const std::string& path) const override {
        if (const auto error = ReadErrors.find(path); error != ReadErrors.end()) {
            _lastError = error->second;
            return std::nullopt;
        }
        const auto it = Content.find(path);
        if (it == Content.end()) {
            _lastError = ENOENT;
            return std::nullopt;
        }
        return it->second;
    }
    bool WriteAll(const std::string& path, const std::string& content) override {
        if (FailNextWrite || FailEveryWrite) {
            FailNextWrite = false;
            _lastError = WriteError;
            return false;
        }
        Content[path] = content;
        return true;
    }
    // Same steps as the disk version: temporary file, then rename. Each step can be failed.
    bool WriteAllAtomic(const std::string& path, const std::string& content) override {
        const std::string temporary = path + ".tmp";
        if (!WriteAll(temporary, content)) return false;
        if (CrashBeforeAtomicRename) {
            // The process "dies" here: the temporary file stays, the target is untouched.
            CrashBeforeAtomicRename = false;
            return false;
        }
        return Rename(temporary, path);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        if (FailNextRename) {
            FailNextRename = false;
            return false;
        }
        const auto it = Content.find(from);
        if (it == Content.end()) return false;
        Content[to] = it->second;
        Content.erase(from);
        return true;
    }
    bool Remove(const std::string& path) override { return Content.erase(path) != 0; }
    int LastError() const override { return _lastError; }
    std::uint64_t FreeBytes(const std::string&) const override { return Free; }

    std::map<std::string, std::string> Content;
    std::map<std::string, int> ReadErrors;
    bool FailNextWrite = false;
    bool FailEveryWrite = false;
    int WriteError = ENOSPC;
    std::uint64_t Free = std::numeric_limits<std::uint64_t>::max();
    bool FailNextRename = false;
    bool CrashBeforeAtomicRename = false;

private:
    std::string _dataPath;
    mutable int _lastError = 0;
};

}  // namespace Game::Testing
