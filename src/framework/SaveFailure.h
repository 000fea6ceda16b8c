#pragma once

#include <cerrno>

/// The key of the text that says why the disk refused a write, in words that a player can act on. The texts finish a
/// sentence that gives the reason, such as "..., as %s".
inline const char* saveFailureReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "save_failed_disk_full";
        case EROFS:
        case EACCES:
        case EPERM:
        case ENOENT:
        case ENOTDIR:
        case EISDIR: return "save_failed_read_only";
        default: return "save_failed_disk_error";
    }
}
