/*
 * Finds out once per run whether a newer app or newer game data is on offer, from an XML
 * description kept on disk. checkNewVersion() first prompts from the copy saved by an earlier run,
 * then asks the server for a newer one. onResponse() saves that copy and lets parseUpdateXml()
 * request a data update from it at once, while the prompt for a newer app waits for the next run.
 * The stored Last-Modified date ties these steps together, as it lets the server skip a
 * description that has not changed.
 */
#include "app/VersionCheck.h"

#include "app/BuildConfig.h"
#include "app/DataUpdater.h"
#include "app/GlobalConfig.h"
#include "app/ServerRequest.h"
#include "app/bridges/Java.h"
#include "battle/BattleLoadingScene.h"
#include "battle/BattleScene.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/StringUtil.h"
#include "framework/SysUtil.h"
#include "framework/Xml.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kLastModifiedKey[] = "versionCheck_lastModified";
constexpr char kLastDisplayKey[] = "versionCheck_lastDisplay";
constexpr char kDisplayIntervalKey[] = "versionCheckDisplayIntervalKey";

std::string descriptionPath() { return files::getWritablePath() + "updata.xml"; }

// Any other root gives an empty element. Callers do not test for that; they stop when a field they
// need has no text.
xml::Element parseDescription(const std::string& text) {
    const xml::Element root = xml::parse(text);
    return root.name() == "root" ? root : xml::Element();
}

/// Of a name that repeats, the last counts.
xml::Element field(const xml::Element& parent, const std::string& name) {
    const auto found = parent.children(name.c_str());
    return found.empty() ? xml::Element() : found.back();
}

// versionCompare() returns 1 when its second argument is the newer one, hence the swapped order.
bool isNewer(const std::string& version, const std::string& than) {
    return VersionCheck::versionCompare(than, version) == 1;
}

// A stored time of 0 counts as never shown, so a prompt is due. If the device's clock is set back
// to before the last prompt, the difference is negative and nothing is due until the clock has
// caught up.
bool isPromptDue(long interval) {
    const long last = toInt64(CVUserDefault::getStringForKey(kLastDisplayKey));
    if (last == 0) return true;
    const bool due = SysUtil::currentTimeSeconds() - last > interval;
    cvlog(due ? "VersionCheck::display interval > %ld need display"
              : "VersionCheck::display interval < %ld do not display",
          interval);
    return due;
}

bool isInBattle() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    return dynamic_cast<const BattleScene*>(scene) || dynamic_cast<const BattleLoadingScene*>(scene);
}

void promptForNewerApp(const xml::Element& description) {
    const std::string version = field(description, "new_version").text();
    const std::string interval = field(description, "prompt_interval").text();
    if (version.empty() || interval.empty()) return;
    CVUserDefault::setStringForKey(kDisplayIntervalKey, interval);
    if (!isNewer(version, SysUtil::getVersion()) || !isPromptDue(toInt64(interval)) || isInBattle()) return;

    const std::string locale = KslPrefs::getLocale();
    if (locale != "cn" && locale != "us") return;
    const std::string title = field(field(description, locale), "title").text();
    const std::string content = field(field(description, locale), "content").text();
    if (title.empty() || content.empty()) return;

    // Set only when a prompt is about to be shown, so one held back by a battle or a missing text
    // does not use up the interval.
    CVUserDefault::setStringForKey(kLastDisplayKey, longToString(SysUtil::currentTimeSeconds()));
    if (BuildConfig::getInstance()->isGooglePlayChannel()) {
        // The texts are filed under us, but the dialog gets en as its language; cn is passed as it
        // is.
        VersionCheck::showUpdateDialog(title, content, locale == "us" ? "en" : locale,
                                       field(description, "final").text());
    } else {
        platform::showMessageBox(content, title);
    }
}

void onResponse(const HttpResponse& response) {
    if (!response.succeeded) return cvlog("VersionCheck::onResponse response error, responseCode = %ld", response.code);
    if (response.code == 304) return cvlog("VersionCheck::onResponse response 304, do nothing");
    if (response.body.empty()) return;

    cvlog("VersionCheck::onResponse header : \n%s", response.headers);
    const std::string lastModified = response.header("Last-Modified");
    if (lastModified.empty()) return;
    cvlog("VersionCheck::onResponse %s -> %s", kLastModifiedKey, lastModified);
    if (lastModified == CVUserDefault::getStringForKey(kLastModifiedKey)) return;

    // The file is written before the date is saved. If writing fails, the old date stays and a
    // later request can fetch the description again.
    if (!files::write(descriptionPath(), response.body)) return;
    cvlog("VersionCheck::update file");
    CVUserDefault::setStringForKey(kLastModifiedKey, lastModified);
    VersionCheck::parseUpdateXml(response.body);
    CVUserDefault::flush();
}

void requestDescription() {
    // Given the date of the saved copy, the server can answer 304 and send no body.
    const std::string lastModified = CVUserDefault::getStringForKey(kLastModifiedKey);
    http::send(
        {.url = BuildConfig::getInstance()->getFinalUrl(GlobalConfig::getInstance()->getValue("versionCheckUrl")),
         .headers = {"If-Modified-Since:" + lastModified},
         .connectTimeoutSeconds = ServerRequest::kConnectTimeoutSeconds},
        onResponse);
    cvlog("VersionCheck::checkNewVersion %s = %s", kLastModifiedKey, lastModified);
}

} // namespace

// Compares part by part as numbers and returns 1 if b is newer, -1 if a is, and 0 if they are
// equal. For 1.9 and 1.10 the second parts give 9 < 10, so the result is 1; compared as texts they
// would come out the other way. The shorter list is filled up with empty parts, so each index
// exists in both.
int VersionCheck::versionCompare(const std::string& a, const std::string& b) {
    auto left = strutil::split(a, ".");
    auto right = strutil::split(b, ".");
    left.resize(std::max(left.size(), right.size()));
    right.resize(left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (toInt(left[i]) != toInt(right[i])) return toInt(left[i]) < toInt(right[i]) ? 1 : -1;
    }
    return 0;
}

void VersionCheck::checkNewVersion() {
    static bool hasRun = false;
    if (std::exchange(hasRun, true)) return;

    if (const auto stored = files::read(descriptionPath())) promptForNewerApp(parseDescription(*stored));
    // Newer data was requested, and is neither in use nor waiting: its download or its unpacking failed.
    if (DataUpdater::shouldUpdate() && !DataUpdater::isUpdateReady()) {
        // Both dates must go before the request below. Otherwise the server could answer 304,
        // parseUpdateXml() would not run, and the failed update would not be tried again.
        forgetLastModified();
        DataUpdater::forgetLastModified();
    }
    requestDescription();
}

void VersionCheck::parseUpdateXml(const std::string& text) {
    const xml::Element description = parseDescription(text);
    const std::string leastApp = field(description, "min_app_version_require").text();
    const std::string offered = field(description, "data_version").text();
    const std::string md5 = field(description, "data_md5").text();
    // All three fields must be present, and the installed app must be at least the version that
    // this data requires.
    if (leastApp.empty() || offered.empty() || md5.empty() || isNewer(leastApp, SysUtil::getVersion())) return;

    const std::string current = DataUpdater::getCrruentDataVersion();
    if (current == DataUpdater::kNoVersion || !isNewer(offered, current)) return;
    if (DataUpdater::hasFailed(offered, md5)) {
        return cvlog("VersionCheck::the archive of app_data %s failed lately, do not fetch it again", offered);
    }
    cvlog("VersionCheck::need update app_data from %s to %s", current, offered);
    DataUpdater::setNewDataVersion(offered);
    DataUpdater::requestUpdate(md5);
}

void VersionCheck::showUpdateDialog(const std::string& title, const std::string& content, const std::string& language,
                                    const std::string& final) {
    java::call(java::kMXUtil, "showUpdateDialog", {title, content, language, final});
    cvlog("VersionCheck::showUpdateDialog() title = %s", title);
}

// An empty date cannot match a reply, since onResponse() drops replies without a Last-Modified, so
// the next description received is processed even if it is unchanged.
void VersionCheck::forgetLastModified() { CVUserDefault::setStringForKey(kLastModifiedKey, ""); }
