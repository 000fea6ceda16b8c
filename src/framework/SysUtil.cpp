/*
 * Thin wrappers over the platform clock, the C calendar and the file system. The calendar getters
 * all go through `localTime`, so they follow the device's time zone and share its result for a
 * time that cannot be converted.
 */
#include "framework/SysUtil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "app/bridges/AndroidUtil.h"
#include "engine/platform/Platform.h"
#include "framework/FileUtil.h"
#include "framework/Log.h"
#include "framework/StringUtil.h"

using namespace corvane;

namespace {

int yearOf(long time) { return SysUtil::localTime(time).tm_year + 1900; }

} // namespace

long long SysUtil::currentTimeMillis() { return engine::platform::wallClockMicroseconds() / 1000; }
long SysUtil::currentTimeSeconds() { return engine::platform::wallClockSeconds(); }

std::tm SysUtil::localTime(long time) {
    std::tm calendar{};
    // A failed conversion gives a zeroed calendar, which the getters report as year 1900, month 1,
    // day 0.
    return localtime_r(&time, &calendar) ? calendar : std::tm{};
}

std::string SysUtil::formatTime(long time) { return format("%d%d%d", yearOf(time), getMonth(time), getMonthDay(time)); }
int SysUtil::getYday(long time) { return localTime(time).tm_yday; }
int SysUtil::getMonthDay(long time) { return localTime(time).tm_mday; }
int SysUtil::getMonth(long time) { return localTime(time).tm_mon + 1; }
bool SysUtil::isLeapYear(long time) { return std::chrono::year(yearOf(time)).is_leap(); }

// Asks for read permission, so a file that exists but cannot be read counts as missing.
bool SysUtil::isFileExist(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

long SysUtil::getFileSize(const std::string& path) {
    struct stat facts {};
    return isFileExist(path) && stat(path.c_str(), &facts) == 0 ? facts.st_size : 0;
}

void SysUtil::mkdirs(const std::string& base, const std::string& relativePath) {
    std::string folder = base;
    // `folder` grows by one part each turn, so parents come before children: "a/b" makes base/a,
    // then base/a/b.
    for (const std::string& part : split(relativePath, '/')) FileUtil::makeDir(folder.append("/").append(part));
}

std::string SysUtil::getVersion() {
    std::string version = AndroidUtil::getVersionName();
    cvlog("android version = %s", version);
    return version;
}
