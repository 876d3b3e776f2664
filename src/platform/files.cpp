#include "platform/files.h"

#include <cerrno>
#include <cstring>

namespace Game::Platform {

std::string DescribeFileError(int error) {
    switch (error) {
        case 0: return "the reason is not known";
        case ENOSPC:
        case EDQUOT: return "no space left";
        // The process's file-size limit: to the game, a disk as full as it will get.
        case EFBIG: return "no space left (the file-size limit is reached)";
        case EACCES:
        case EPERM: return "permission denied";
        case ENOENT: return "no such file";
        case EISDIR: return "it is a folder, not a file";
        case ENODEV: return "it is a device or another special file, not a regular file";
        case ELOOP: return "it is a symbolic link, which is not followed";
        case EROFS: return "the disk is read-only";
        default: return std::strerror(error);
    }
}

}  // namespace Game::Platform
