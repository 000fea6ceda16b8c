#pragma once

#include <string>

/// Facts about the device and the app. A text that cannot be had is empty.
class AndroidUtil {
public:
    static std::string getPackageName();
    /// The device's language or region, such as "us" or "cn". The first answer is kept.
    static std::string getLocale();
    static std::string getPhoneNumber();
    static std::string getAndroidId() { return getString("getAndroidId"); }
    static std::string getIMEI() { return getString("getIMEI"); }
    static std::string getWIFI() { return getString("getWIFI"); }
    static std::string getVersionName() { return getString("getVersionName"); }
    static std::string getVersionCode() { return getString("getVersionCode"); }
    static std::string getString(const std::string& method);

    static bool isInstall(const std::string& packageName);
    static void downloadAppFromMarket(const std::string& packageName);
    static void exitGame();

    /// The first answer of `getLocale`, for the rest of the process.
    static inline std::string _locale;
};

/// The system's own short message.
class ToastUtil {
public:
    static void show(const std::string& text);
};

/// The dialogs of the game's own Java class.
class MXJavaHelper {
public:
    static void showAbloutDialog();
};
