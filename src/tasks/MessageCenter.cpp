/*
 * Keeps awards in memory and turns them to and from one JSON list in the encrypted user defaults.
 * Construction loads that list, additions go to the end and notify observers, removals go by id,
 * and changes reach the store through flush. Loading and saving walk the same member list, so both
 * sides agree on the names.
 */
#include "tasks/MessageCenter.h"

#include <algorithm>

#include "engine/core/NotificationCenter.h"
#include "framework/CVUserDefault.h"
#include "framework/Json.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "framework/StoredRecords.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kStoreKey[] = "MessageCenter_MessageInfos";

/// Visits the members of an award's stored form, in their order.
void forEachMember(auto& award, const auto& visit) {
    // These names are the keys of saved inboxes: renaming one makes init miss the value in lists
    // already stored.
    visit("freezeAllNum", award.freezeAll);
    visit("fireRainNum", award.fireRain);
    visit("callSolidersNum", award.callSoliders);
    visit("gainLifeNum", award.gainLife);
    visit("eggNum", award.eggNum);
    visit("eggStar", award.eggStar);
    visit("blueCrystal", award.blueCrystal);
    visit("purpleCrystal", award.purpleCrystal);
    visit("uId", award.uniqueId);
    visit("descKey", award.descKey);
    visit("petName", award.petName);
    visit("petLevel", award.petLevel);
}

json::Object encode(const AwardItem& award) {
    json::Object record;
    forEachMember(award, [&](const char* name, const auto& member) { record.add(name, member); });
    return record;
}

} // namespace

void MessageCenter::init() {
    const std::string text = CVUserDefault::getEncryptStringForKey(kStoreKey);
    if (text.empty()) return;

    for (const auto& record : json::parse(text).items()) {
        // An entry without a string id could not be found by getAward later, so it is left out.
        if (!record["uId"].isString()) continue;
        forEachMember(awards_.emplace_back(), [&](const char* name, auto& member) { record.read(name, member); });
    }
    cvlog("\nMessageCenter::init MessageInfos = %s\n", text);
}

void MessageCenter::addAward(AwardItem award) {
    awards_.push_back(std::move(award));
    postNotification(Notify::kAddAward);
}

void MessageCenter::getAward(const std::string& uniqueId) {
    const auto award = std::ranges::find(awards_, uniqueId, &AwardItem::uniqueId);
    // An unknown id changes nothing; of duplicates, the oldest goes.
    if (award != awards_.end()) awards_.erase(award);
}

void MessageCenter::flush() const {
    const std::string text = storeJsonList(kStoreKey, awards_, encode);
    if (!text.empty()) cvlog("MessageCenter::flush MessageInfos = %s", text);
    CVUserDefault::flush();
}
