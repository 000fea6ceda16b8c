#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class Session;

/// A script that does not parse.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Inputs and expectations, one to a line. docs/testing.md lists them.
class Script {
public:
    /// "-" is standard input. Throws a `ScriptError`.
    explicit Script(const std::filesystem::path& file) { read(file, 0); }

    /// Throws a `DriveError` that names the line that failed.
    void run(Session& session) const;

private:
    struct Step {
        std::string source;
        std::function<void(Session&)> run;
    };

    void read(const std::filesystem::path& file, int depth);

    std::vector<Step> steps_;
};
