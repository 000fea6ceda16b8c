/*
 * Holds the activity list for the store this build belongs to and answers which entries can be
 * used now. Loading prefers the copy downloaded earlier, falls back to the packaged one, and then
 * requests a newer list and the missing pictures. Validity is worked out anew on each query, so an
 * entry can appear once its picture arrives or vanish when its window closes. The pointers handed
 * out lead into the vector, and a successful loadWithFile makes them invalid.
 */
#include "tasks/ActivityMgr.h"

#include <algorithm>

#include "app/BuildConfig.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "framework/FileDownloader.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "framework/ResourceUtil.h"
#include "framework/Xml.h"
#include "tasks/MessageCenter.h"

using namespace corvane;
using namespace engine;

namespace {

std::string listFileName() {
    if (BuildConfig::getInstance()->isGooglePlayChannel()) return "activity_gp.xml";
    return BuildConfig::getInstance()->isIOS() ? "activity_ios.xml" : "activity.xml";
}

bool isValid(const ActivityItem& activity) {
    return activity.checkImageIfDownloaded() && activity.checkIfDisplayTimeValid() && activity.getValid();
}

} // namespace

void ActivityMgr::loadWithUrl(const std::string& url) {
    // If no activity could be loaded the list is still empty, so a later call tries again.
    if (!activities_.empty()) return;

    auto* downloader = FileDownloader::getInstance();
    const std::string downloaded = files::getWritablePath() + listFileName();
    if (!files::exists(downloaded) || !loadWithFile(downloaded)) {
        loadWithFile("data/" + listFileName());
        // Otherwise the server would answer that the copy which we cannot read is current.
        downloader->forgetLastModified(url);
    }
    // The download targets the file that was read above, so the read has to come first. The
    // activities in memory do not change when a newer list arrives.
    downloader->downloadFileWith304Check(url, downloaded);
    downloadAllActivityImages();
}

bool ActivityMgr::loadWithFile(const std::string& path) {
    cvlog("ActivityMgr::loadActivityMgrWithFile: %s begin...", path);
    const std::string text = ResourceUtil::loadFile(path).value_or("");
    cvlog("%s", text);
    const xml::Element root = xml::parse(text);
    if (!root) {
        cvlog("ActivityMgr::loadActivityMgrWithFile %s, fail", path);
        return false;
    }

    // Cleared after the parse has succeeded, so a broken file does not cost the list already in
    // use.
    activities_.clear();
    for (const auto& element : root.children()) {
        if (element.name() == "activity" || element.name() == "activity_v3.2") activities_.emplace_back().load(element);
    }
    cvlog("ActivityMgr::loadActivityMgrWithFile %s, success", path);
    return true;
}

void ActivityMgr::downloadAllActivityImages() const {
    for (const auto& activity : activities_) {
        // An empty address means that the picture is packaged or that none was given. Expired and
        // used-up activities are not left out here.
        if (activity.checkImageIfDownloaded() || activity.getImageUrl().empty()) continue;
        FileDownloader::getInstance()->downloadImage(activity.getImageUrl(), activity.getImageSavedFilePath(),
                                                     activity.getImageMD5());
    }
}

const ActivityItem* ActivityMgr::getActivity(const std::string& name) const {
    const auto found = std::ranges::find(activities_, name, &ActivityItem::getName);
    return found == activities_.end() ? nullptr : &*found;
}

// When several entries share a name, this passes over those that are not valid and finds a later
// one that is, whereas getActivity stops at the first.
const ActivityItem* ActivityMgr::getValidActivity(const std::string& name) const {
    const auto found = std::ranges::find_if(
        activities_, [&](const ActivityItem& activity) { return activity.getName() == name && isValid(activity); });
    return found == activities_.end() ? nullptr : &*found;
}

std::vector<const ActivityItem*> ActivityMgr::getValidActivities() const {
    std::vector<const ActivityItem*> valid;
    for (const auto& activity : activities_) {
        if (isValid(activity)) valid.push_back(&activity);
    }
    return valid;
}

int ActivityMgr::getValidActivitySize() const { return static_cast<int>(getValidActivities().size()); }

// The activity remains valid afterwards, so each further call hands over the award again until
// invalidActivity is called.
void ActivityMgr::sendAward(const std::string& name) const {
    const ActivityItem* activity = getValidActivity(name);
    if (!activity) return;
    MessageCenter::getInstance()->addAward(activity->getAwardItem());
    MessageCenter::getInstance()->flush();
}

void ActivityMgr::invalidActivity(const std::string& name) {
    const auto activity = std::ranges::find(activities_, name, &ActivityItem::getName);
    if (activity == activities_.end()) return;
    // The flag is stored by name, so this also ends other entries with the same name. It is set
    // before the notification so that listeners who query the list already see the change.
    activity->setValid(false);
    postNotification(Notify::kActivityInvalid);
}
