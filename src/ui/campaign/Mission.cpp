/*
 * Keeps one chain's progress as a single number, the last finished level, plus a record for each
 * level. Loading reads the definition, sizes the records, derives their passed flags from that
 * number and then overlays the saved stars and crystals. Which level or map is open is computed
 * from the number on demand, while `isFinished_` is a cached answer that is refreshed on loading
 * and saving. Changes stay in memory until `save` hands them to the preferences and `flush` is
 * called.
 */
#include "ui/campaign/Mission.h"

#include <algorithm>
#include <map>

#include "framework/Format.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/QVValue.h"
#include "framework/StringUtil.h"
#include "framework/Xml.h"
#include "ui/campaign/GameMode.h"

using namespace corvane;
using namespace engine;

namespace {

using LevelField = QVValue<int> LevelItem::*;

constexpr char kPurpleKeySuffix[] = "_purple_perlevel";

// Writes one field of all levels as a comma-separated list, with index 0 in front: values 0, 3 and
// 2 become "0,3,2". `splitField` reads it back by position, so the order must not change.
std::string joinField(const std::vector<LevelItem>& levels, LevelField field) {
    std::string text;
    for (const auto& level : levels) text += (text.empty() ? "" : ",") + std::to_string(level.*field);
    return text;
}

/// Levels beyond the end of the text keep what they have.
void splitField(const std::string& text, std::vector<LevelItem>& levels, LevelField field) {
    if (text.empty()) return;
    const auto pieces = strutil::split(text, ",");
    // The saved list and the chain may differ in length. With 46 levels and 40 pieces, indices 40
    // to 45 are left alone; surplus pieces are ignored.
    for (std::size_t i = 0; i < std::min(pieces.size(), levels.size()); ++i) {
        levels[i].*field = toInt(pieces[i]);
    }
}

} // namespace

// The callback captures `this`, so the object has to stay at its address while it is subscribed.
Mission::Mission() : unlockRequest_(subscribe(Notify::kMissionUnlockLevel, [this] { autoUnlock(); })) {}

void Mission::load(const xml::Element& element) {
    name_ = element.getString("name");
    levelCount_ = std::max(0, element.getInt("levelCount"));
    isEnable_ = element.getBool("enable");
    latestLevelKey_ = element.getString("latestLevelKey");

    const xml::Element parent = element.child("parent").child("i");
    parent_ = parent.getString("name");
    request_ = parent.getInt("request");
    for (const auto& boss : element.child("bosslevel").children("i")) {
        bossLevels_.emplace_back(boss.getInt("level"), boss.getInt("sublevel"));
    }
    loadProgress();
}

void Mission::loadProgress() {
    lastFinishedLevel_ = KslPrefs::getLastFinishedLevel(latestLevelKey_);
    // One more than the level count, because index 0 is the placeholder; even a chain of no levels
    // has that entry.
    levels_.assign(levelCount_ + 1, {});
    markPassedLevels();

    const std::string stars = KslPrefs::getStarsPerLevel(name_);
    const std::string purple = KslPrefs::getPurpleCrystalPerLevel(name_ + kPurpleKeySuffix);
    splitField(stars, levels_, &LevelItem::stars);
    splitField(purple, levels_, &LevelItem::purpleCrystalsLeft);
    // On a first run one of the lists is empty, so the defaults are written out at once. `save`
    // also sets `isFinished_`, but it does not run on every load, hence the next line.
    if (stars.empty() || purple.empty()) save();
    isFinished_ = unlockSubLevel() > levelCount_;
}

void Mission::save() {
    KslPrefs::setLastFinishedLevel(latestLevelKey_, lastFinishedLevel_);
    KslPrefs::setStarsPerLevel(name_, joinField(levels_, &LevelItem::stars));
    KslPrefs::setPurpleCrystalPerLevel(name_ + kPurpleKeySuffix, joinField(levels_, &LevelItem::purpleCrystalsLeft));
    isFinished_ = unlockSubLevel() > levelCount_;
}

void Mission::flush() { KslPrefs::flush(); }

LevelItem Mission::getLevelInfo(int index) const { return hasLevel(index) ? levels_[index] : LevelItem{}; }

// Replaces the whole record except for a better old star rating, so the caller must fill in the
// other fields. It does not save: until `save` runs, the preferences and `isFinished_` still show
// the old state.
void Mission::setLevelInfo(LevelItem& record, int index) {
    if (!hasLevel(index)) return;

    record.stars = std::max<int>(record.stars, levels_[index].stars);
    levels_[index] = record;
    // Progress moves by one level at most. With 4 as the last finished level, winning 5 makes it
    // 5, winning 9 also makes it 5, and winning 3 again changes nothing.
    if (index >= unlockSubLevel()) lastFinishedLevel_ = unlockSubLevel();
}

int Mission::unlockLevel() const {
    // Last finished levels 0 to 2 give map 1, and 3 gives map 2. A finished campaign of 45 levels
    // gives 16, one past the last map, so callers must clamp before they index by it.
    if (name_ == GameMode::kNormal || name_ == GameMode::kHard) return lastFinishedLevel_ / kLevelsPerMap + 1;
    if (name_ == GameMode::kTask || name_ == GameMode::kEndless) return unlockSubLevel();
    return 0;
}

int Mission::unlockSubLevel() const { return lastFinishedLevel_ + 1; }

int Mission::treeStarLevelCount() const {
    return static_cast<int>(std::ranges::count_if(levels_, [](const LevelItem& level) { return level.stars == 3; }));
}

bool Mission::isBossLevel(int mapIndex, int subLevel) const {
    return std::ranges::count(bossLevels_, std::pair(mapIndex, subLevel)) > 0;
}

void Mission::autoUnlock() {
    static const std::map<std::string, int> levelsToFinish{
        {GameMode::kNormal, 15}, {GameMode::kTask, 14}, {GameMode::kEndless, 14}};
    const auto target = levelsToFinish.find(name_);
    if (target == levelsToFinish.end()) return;

    // The maximum keeps progress that is already further on. In the normal campaign 15 means that
    // maps 1 to 5 are done and map 6 is open; in the other two chains 14 opens level 15. Star
    // ratings are not touched, and chains outside the table ignore the request.
    lastFinishedLevel_ = std::max<int>(lastFinishedLevel_, target->second);
    markPassedLevels();
    save();
}

void Mission::markPassedLevels() {
    // The flag is derived from the last finished level and never stored, so it has to be
    // recomputed when that number jumps.
    for (int index = 0; hasLevel(index); ++index) levels_[index].passed = index <= lastFinishedLevel_ ? 1 : 0;
}

bool Mission::hasLevel(int index) const { return index >= 0 && index < std::ssize(levels_); }
