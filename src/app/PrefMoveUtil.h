#pragma once

#include <string>

/// The hooks for taking over the save of an earlier edition of the app. This one has no such edition.
class PrefMoveUtil {
public:
    static void onLaunch(const std::string& /*packageName*/) {}
    static void showUpdateDialog() {}
    static void showAlreadyInstalledDialog() {}
    static void showPrefRestoreDialog() {}
};
