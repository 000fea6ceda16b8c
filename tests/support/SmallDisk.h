#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

/// A file system of a few kilobytes in memory, mounted on a folder for this process alone, so that a test can fill a
/// disk or make one read-only for real. Where the process may not mount (it needs to be root, or a user namespace),
/// `isMounted` is false and the test should skip. The first one gives the calling thread mounts of its own, so only it
/// and the threads it starts afterwards see them: a thread started earlier still sees the folder beneath.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool isMounted() const { return mounted_; }
    /// Why it is not.
    const std::string& getProblem() const { return problem_; }

    /// Takes up all the room but `spare` bytes, with a file that `empty` gives back.
    void fill(std::size_t spare = 0);
    void empty();
    bool setReadOnly(bool readOnly);

private:
    std::filesystem::path folder_;
    std::size_t bytes_ = 0;
    bool mounted_ = false;
    std::string problem_;
};
