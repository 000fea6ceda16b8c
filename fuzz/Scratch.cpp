#include "fuzz/Scratch.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace fuzz {
namespace {

std::string makeScratchFolder() {
    // A finding leaves lines enough in the sanitizer's report; the game's own log would only slow the search.
    engine::setLogSink(nullptr);
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fenbrook-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::files::setWritablePath(folder);
    return (folder / "").string();
}

} // namespace

const std::string& scratchFolder() {
    static const std::string folder = makeScratchFolder();
    return folder;
}

std::string asText(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

std::string writeScratch(const std::string& name, const std::string& bytes) {
    const std::string path = scratchFolder() + name;
    engine::files::write(path, bytes);
    return path;
}

} // namespace fuzz
