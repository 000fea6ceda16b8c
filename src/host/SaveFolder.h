#pragma once

#include <filesystem>

/// The folder that the game writes to, held against other instances for as long as this object lives.
class SaveFolder {
public:
    /// Makes the folder if need be; an empty path means the player's own, under `XDG_DATA_HOME`.
    /// Throws `std::runtime_error` when it cannot be written to or is in use.
    explicit SaveFolder(const std::filesystem::path& path);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::filesystem::path& getPath() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};
