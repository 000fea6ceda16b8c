#pragma once

#include <filesystem>
#include <stdexcept>

/// The folder that the game writes to, held against other instances for as long as this object lives.
class SaveFolder {
public:
    /// Why the folder cannot be had, with a line for standard error.
    struct Unusable : std::runtime_error {
        enum class Reason { NoPlace, CannotWrite, InUse };

        Unusable(Reason why, std::filesystem::path folder, int error, const std::string& line)
            : std::runtime_error(line), reason(why), path(std::move(folder)), errorNumber(error) {}

        Reason reason;
        std::filesystem::path path;
        /// The system's, when the folder cannot be written to.
        int errorNumber;
    };

    /// Makes the folder if need be; an empty path means the player's own, under `XDG_DATA_HOME`.
    /// Throws `Unusable` when it cannot be written to or is in use.
    explicit SaveFolder(const std::filesystem::path& path);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::filesystem::path& getPath() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};
