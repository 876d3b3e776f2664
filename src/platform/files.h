#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Game::Platform {

// The application's persistent data folder and whole-file access inside any folder.
class IFiles {
public:
    virtual ~IFiles() = default;
    // The persistent data folder, without a trailing '/'.
    virtual std::string DataPath() const = 0;
    // A regular file is at `path` (a link to one counts).
    virtual bool Exists(const std::string& path) const = 0;
    // Anything is at `path`: a file, a folder, a device, a link (even a broken one).
    virtual bool IsPresent(const std::string& path) const { return Exists(path); }
    // The whole content, or nothing when the file is missing or unreadable.
    virtual std::optional<std::string> ReadAll(const std::string& path) const = 0;
    // Replaces the whole file; false when it could not be written.
    virtual bool WriteAll(const std::string& path, const std::string& content) = 0;
    // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`,
    // so a crash leaves either the old or the new content, never a mix.
    virtual bool WriteAllAtomic(const std::string& path, const std::string& content) = 0;
    // Adds `content` at the end of the file (created when missing), without flushing it to
    // disk: for logs, where the last lines may be lost in a crash but nothing else may be.
    // All of `content` or none of it: a write cut short (a full disk) is taken back.
    // The default reads and rewrites the whole file; the disk version really appends.
    virtual bool Append(const std::string& path, const std::string& content) {
        return WriteAll(path, ReadAll(path).value_or(std::string()) + content);
    }
    // Renames and waits until the folder's new state is on the disk.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Renames without waiting for the folder to reach the disk: for a step that the next
    // Rename in the same folder makes lasting together with its own, and whose loss in a
    // crash leaves a sound state anyway. Saves one folder flush.
    virtual bool RenameWithoutFlush(const std::string& from, const std::string& to) { return Rename(from, to); }
    virtual bool Remove(const std::string& path) = 0;

    // The system error (an errno value) of the last call above that failed, so a caller can
    // say what happened ("no space left", "permission denied"); 0 when not known.
    virtual int LastError() const { return 0; }
    // Bytes still free for this user on the disk holding `path`; the largest value when not
    // known. Lets a log give way to the save when space runs short.
    virtual std::uint64_t FreeBytes(const std::string& path) const {
        (void)path;
        return std::numeric_limits<std::uint64_t>::max();
    }
};

// A few words for a system error of a file call: "no space left", "permission denied", "it is
// a folder, not a file", ...; the system's own text for the rest.
std::string DescribeFileError(int error);

}  // namespace Game::Platform
