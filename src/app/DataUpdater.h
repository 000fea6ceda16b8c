#pragma once

#include <string>

/// Replaces the data tables without a new release of the app. An archive is downloaded in one run, and unpacked into
/// the writable folder at the start of the next.
class DataUpdater {
public:
    /// What both versions read as until they are first stored.
    static constexpr char kNoVersion[] = "0";

    /// The version of the tables in use.
    static std::string getCrruentDataVersion();
    static void setCrruentDataVersion(const std::string& version);
    /// The version of the archive that was last requested.
    static std::string getNewDataVersion();
    static void setNewDataVersion(const std::string& version);
    static bool shouldUpdate();

    static std::string getDataFilePath();
    static bool isUpdateReady();
    static void requestUpdate(const std::string& md5);
    /// Makes the next request fetch the archive again, changed or not.
    static void forgetLastModified();

    /// Whether this archive failed to unpack lately, so that fetching it again would only fail again.
    static bool hasFailed(const std::string& version, const std::string& md5);
    /// Makes the packaged tables' version the current one, once the downloaded tables have been withdrawn, so that
    /// the update is fetched again.
    static void goBackToPackagedTables();

    /// Unpacks the waiting archive and, whatever came of that, deletes it. One that fails is remembered, and logged.
    static void didUpdate();
    /// Changes no table unless the whole archive is sound and lies within "data/". Tables that it lacks stay.
    static bool uncompress();
    /// True also when the folder was there already.
    static bool createDirectory(const std::string& path);
};
