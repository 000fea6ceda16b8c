#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"

namespace corvane {

/// Writes files and folders, given their full paths.
class FileUtil : public Singleton<FileUtil> {
public:
    /// 0, or -1 when the folder could not be made or was there already.
    static int makeDir(const std::string& path);
    /// True when there were bytes and all of them reached the disk. The file is emptied in any case.
    static bool writeToFile(const std::string& path, std::string_view bytes);
    /// Writes the twin and moves it over the file, so that the file is always whole: the old one or the new.
    static bool replaceFile(const std::string& path, const std::string& twinPath, std::string_view bytes);
    /// Empty when the file is unreadable.
    static std::string getFileContentMD5(const std::string& path);
};

/// The entries of the folder that `path` names a file in (up to its last "/") whose names contain the filter.
std::vector<std::string> searchAllFiles(const std::string& path, std::string_view filter);

} // namespace corvane
