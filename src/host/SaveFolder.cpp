/*
 * Settles which folder holds the saves, makes it, and keeps a lock on a file in it for as long as
 * the object lives. The constructor throws with a reason when no place is known, the folder cannot
 * be written to, or the lock is held elsewhere.
 */
#include "host/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path playersFolder() {
    // A relative path in either variable counts as unset.
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "fenbrook";
    if (const fs::path home = pathFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/fenbrook";
    throw SaveFolder::Unusable(SaveFolder::Unusable::Reason::NoPlace, {}, 0,
                               "no place for saves: set XDG_DATA_HOME or give --save-dir");
}

} // namespace

SaveFolder::SaveFolder(const fs::path& path) : path_(path.empty() ? playersFolder() : fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (!error && access(path_.c_str(), W_OK) == 0) {
        lock_ = open((path_ / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    }
    if (lock_ < 0) {
        // When making the folder gave no error, errno is that of the failed access or open.
        if (!error) error.assign(errno, std::generic_category());
        throw Unusable(Unusable::Reason::CannotWrite, path_, error.value(),
                       "cannot write to the save folder " + path_.string() + ": " + error.message());
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws, so the file is closed here.
        close(lock_);
        throw Unusable(Unusable::Reason::InUse, path_, 0,
                       "the game is already running with the save folder " + path_.string());
    }
}

SaveFolder::~SaveFolder() { close(lock_); }
