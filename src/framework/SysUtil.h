#pragma once

#include <ctime>
#include <string>

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The device's clock, the local calendar and a few facts about files. Times are seconds since the epoch.
class SysUtil {
public:
    static long long currentTimeMillis();
    static long currentTimeSeconds();
    static std::tm localTime(long time);
    /// Year, month and day run together, without padding.
    static std::string formatTime(long time);
    /// From 0.
    static int getYday(long time);
    static int getMonthDay(long time);
    /// From 1.
    static int getMonth(long time);
    static bool isLeapYear(long time);

    static bool isFileExist(const std::string& path);
    /// 0 when the file cannot be opened.
    static long getFileSize(const std::string& path);
    static void mkdirs(const std::string& base, const std::string& relativePath);

    /// The app's version name.
    static std::string getVersion();
};
