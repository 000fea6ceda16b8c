/*
 * Keeps the avenged fights in memory and stores them as a JSON list in the user defaults. init
 * replaces the list with the stored one, while adding and timing out change only the memory, so a
 * change lasts only if save is called afterwards. The same two tables of names and members drive
 * both reading and writing, which keeps the two in step.
 */
#include "arena/PvpReportMgr.h"

#include "framework/Log.h"
#include "framework/StoredRecords.h"

using namespace corvane;

namespace {

constexpr char kStoreKey[] = "pvp_revenge_list_info";

using Fight = ArenaHistoryItem;
constexpr std::pair<const char*, std::string Fight::*> kTexts[] = {{"aname", &Fight::aname},
                                                                   {"dname", &Fight::dname},
                                                                   {"adid", &Fight::adid},
                                                                   {"ddid", &Fight::ddid},
                                                                   {"eregion", &Fight::eregion}};
// The names are the stored form, and elevel is stored as "level". If a name changes, fights saved
// under the old one no longer read and are dropped by init.
constexpr std::pair<const char*, int Fight::*> kNumbers[] = {
    {"time", &Fight::time},           {"result", &Fight::result},
    {"rankdelta", &Fight::rankdelta}, {"scoredelta", &Fight::scoredelta},
    {"level", &Fight::elevel},        {"escore", &Fight::escore},
    {"epower", &Fight::epower}};

} // namespace

void PvpReportMgr::init() {
    revengeList_.clear();
    const std::string text = CVUserDefault::getStringForKey(kStoreKey);
    cvlog("%s", text);
    for (const json::Value& stored : json::parse(text).items()) {
        if (!stored.isObject()) continue;
        Fight fight;
        // The second half of each pair is a pointer to a member, so this one lambda serves both
        // the texts and the numbers.
        const auto read = [&](const auto& member) { return stored.read(member.first, fight.*member.second); };
        // A fight is kept only if every member can be read. One bad entry is logged and skipped,
        // and the rest still load.
        if (std::ranges::all_of(kTexts, read) && std::ranges::all_of(kNumbers, read)) {
            revengeList_.push_back(fight);
        } else {
            cvlog("PvpReportMgr report data error");
        }
    }
}

void PvpReportMgr::save() const {
    storeJsonList(kStoreKey, revengeList_, [](const Fight& fight) {
        json::Object stored;
        for (const auto& [name, member] : kTexts) stored.add(name, fight.*member);
        for (const auto& [name, member] : kNumbers) stored.add(name, fight.*member);
        return stored;
    });
}

bool PvpReportMgr::isRevenge(const ArenaHistoryItem& fight) const {
    return std::ranges::any_of(revengeList_, [&fight](const Fight& avenged) {
        return avenged.time == fight.time && avenged.adid == fight.adid && avenged.ddid == fight.ddid;
    });
}

bool PvpReportMgr::checkTimeout(int cutOff) {
    const std::size_t removed =
        std::erase_if(revengeList_, [cutOff](const Fight& fight) { return fight.time < cutOff; });
    for (std::size_t i = 0; i < removed; ++i) cvlog("PvpReportMgr removed timeout report");
    return removed > 0;
}
