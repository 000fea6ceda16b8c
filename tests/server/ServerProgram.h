#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

/// `fenbrook-server` in a process of its own, as players who share a server run it.
class ServerProgram {
public:
    explicit ServerProgram(const std::filesystem::path& dataFolder)
        : output_(
              popen(("echo $$; exec '" SERVER_PROGRAM "' --port 0 --data '" + dataFolder.string() + "'").c_str(), "r"),
              pclose) {
        char url[64] = {};
        if (std::fscanf(output_.get(), "%d Serving at %63s", &process_, url) == 2) url_ = url;
        EXPECT_FALSE(url_.empty()) << "the server did not start";
    }
    ~ServerProgram() { kill(); }

    const std::string& url() const { return url_; }
    /// The most memory that it has held at once since it started, as the system counts it (its resident set).
    double peakMiB() const {
        std::ifstream status("/proc/" + std::to_string(process_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        }
        ADD_FAILURE() << "no memory figure for the server";
        return 0;
    }
    /// Ends it at once, with no chance to finish what it was doing.
    void kill() {
        if (process_ > 0) ::kill(std::exchange(process_, 0), SIGKILL);
    }

    static std::filesystem::path makeFolder(const std::string& name) {
        auto folder = std::filesystem::temp_directory_path() / ("fenbrook-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        return folder;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> output_;
    int process_ = 0;
    std::string url_;
};
