/*
 * Gives a test a tmpfs of limited size to fill up or turn read-only. The constructor first splits
 * the process's mounts off from the system's, then mounts; if either step fails, its error text is
 * kept and the disk stays unmounted, so the destructor has nothing to undo.
 */
#include "support/SmallDisk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>

namespace fs = std::filesystem;

namespace {

constexpr char kBallast[] = ".ballast";

/// Mounts made after this stay in this process, and go with it, however it ends.
bool ownMountsOnly(std::string& problem) {
    // Leaving the shared mount namespace happens once per process, so a later disk gets the first
    // outcome again, failure included.
    static std::once_flag once;
    static std::string failure;
    std::call_once(once, [] {
        // Without the private flag, mounts could still spread to the parent namespace.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            failure = std::string("cannot have mounts of its own: ") + std::strerror(errno);
        }
    });
    problem = failure;
    return failure.empty();
}

std::string options(std::size_t bytes) { return "size=" + std::to_string(bytes) + ",mode=0755"; }

} // namespace

SmallDisk::SmallDisk(const fs::path& folder, std::size_t bytes) : folder_(folder), bytes_(bytes) {
    if (!ownMountsOnly(problem_)) return;
    fs::create_directories(folder_);
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options(bytes_).c_str()) == 0;
    if (!mounted_) problem_ = std::string("cannot mount a small disk: ") + std::strerror(errno);
}

SmallDisk::~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill(std::size_t spare) {
    struct statvfs room {};
    statvfs(folder_.c_str(), &room);
    const std::size_t free = room.f_bavail * room.f_frsize;
    // Appending lets a second fill add to the ballast of the first.
    std::ofstream ballast(folder_ / kBallast, std::ios::binary | std::ios::app);
    const std::string block(free > spare ? free - spare : 0, '\0');
    ballast.write(block.data(), static_cast<std::streamsize>(block.size()));
}

void SmallDisk::empty() { fs::remove(folder_ / kBallast); }

bool SmallDisk::setReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return mount("tmpfs", folder_.c_str(), "tmpfs", flags, options(bytes_).c_str()) == 0;
}
