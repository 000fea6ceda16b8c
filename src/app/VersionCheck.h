#pragma once

#include <string>

/// Tells the player of a newer app, and fetches newer data tables, as the server's version description says.
class VersionCheck {
public:
    /// Compares dotted versions: 1 when `b` is newer, -1 when `a` is, else 0.
    static int versionCompare(const std::string& a, const std::string& b);

    /// Prompts from the description that an earlier run stored, then asks for a fresh one. Once in a process.
    static void checkNewVersion();
    /// Requests the data archive if the description announces one that this app may take.
    static void parseUpdateXml(const std::string& text);
    static void showUpdateDialog(const std::string& title, const std::string& content, const std::string& language,
                                 const std::string& final);
    /// Makes the next run fetch and act on the description again, changed or not.
    static void forgetLastModified();
};
