/*
 * Thin helpers over the engine's file functions that settle how empty input and unreadable files
 * are reported.
 */
#include "framework/FileUtil.h"

#include <sys/stat.h>

#include "engine/platform/FileUtils.h"
#include "framework/MD5.h"

using namespace engine;

namespace corvane {

// Makes only the last folder of the path; its parents must exist.
int FileUtil::makeDir(const std::string& path) { return mkdir(path.c_str(), 0755); }

bool FileUtil::writeToFile(const std::string& path, std::string_view bytes) {
    // The write comes first, so empty bytes still empty the file before false is returned.
    return files::writeInPlace(path, bytes) && !bytes.empty();
}

bool FileUtil::replaceFile(const std::string& path, const std::string& twinPath, std::string_view bytes) {
    // Here the check comes first, so empty bytes leave the old file untouched.
    return !bytes.empty() && files::write(path, bytes, twinPath);
}

std::string FileUtil::getFileContentMD5(const std::string& path) {
    const auto bytes = files::read(path);
    return bytes ? MD5String(*bytes) : "";
}

std::vector<std::string> searchAllFiles(const std::string& path, std::string_view filter) {
    const std::string folder = files::folderOf(path);
    std::vector<std::string> found;
    for (const std::string& name : files::list(folder)) {
        // An empty filter matches every name.
        if (name.find(filter) != std::string::npos) found.push_back(folder + name);
    }
    return found;
}

} // namespace corvane
