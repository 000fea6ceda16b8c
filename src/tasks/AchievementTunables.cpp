/*
 * Tracks how far the player is with each achievement: the table comes from data/achievement.xml,
 * and the counters and claimed flags come from KslPrefs. Game events arrive through updateAndSave
 * or setValue, which cap the counter at its target, store it, and show a banner on the step that
 * reaches the target. The display order is a second vector of pointers into the table, so it has
 * to be rebuilt whenever the table is refilled. Until load has run the table is empty and lookups
 * by name or position find nothing.
 */
#include "tasks/AchievementTunables.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/QVLable.h"
#include "framework/ResolutionMgr.h"
#include "framework/StringTunables.h"
#include "framework/Xml.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kPickedKeySuffix[] = "_picked";
constexpr int kBannerZ = 9999;

std::vector<AchievementInfo> achievements;
std::vector<const AchievementInfo*> displayOrder;

// A name is used directly as a row number, so the entries of the XML file must stand in the order
// of the enum. The unsigned index makes one comparison enough, because a negative value would wrap
// to a huge one.
AchievementInfo* find(AchievementName name) {
    const auto index = static_cast<std::size_t>(name);
    return index < achievements.size() ? &achievements[index] : nullptr;
}

void addName(Node& banner, const std::string& title) {
    const bool tooLong = StringTunables::isLocalePortuguesa() && title == "ach_you_can_run...";
    QVLable* name = StringTunables::makeBMFWithKey(title, FntName::Button);
    if (!name) return;
    name->setAnchorPoint({0, 0.5f});
    name->setPosition({50, banner.getContentSize().height / 2});
    name->setScale(tooLong ? 2.0f / 3 : 5.0f / 6);
    name->setWidth(155);
    // Chinese text has no spaces to break at, so without this a long title could not wrap within
    // the width of 155.
    name->setLineBreakWithoutSpace(StringTunables::isLocaleChina() || StringTunables::isLocaleChinaComplex());
    banner.addChild(name);
}

Node* makeBanner(const std::string& title) {
    Node* banner = ResolutionMgr::getInstance()->makeSprite("ui_achievement_popup.png");
    for (const std::string& picture : {std::string("achiement_icon_bg.png"), title + ".png"}) {
        Node* icon = ResolutionMgr::getInstance()->makeSprite(picture);
        icon->setScale(1);
        icon->setPosition({0, banner->getContentSize().height / 2});
        banner->addChild(icon);
    }
    addName(*banner, title);
    return banner;
}

} // namespace

void AchievementTunables::load() {
    achievements.clear();
    parseXml();
    for (auto& achievement : achievements) {
        // A negative stored counter is taken by its size, so -7 reads as 7.
        achievement.value = std::abs(KslPrefs::getAchievement(achievement.title));
        achievement.picked = KslPrefs::getAchievementPicked(achievement.title + kPickedKeySuffix) ? 1 : 0;
    }
    // Comes last because growing the table can move its entries, which would leave earlier
    // pointers dangling.
    saveSort();
}

void AchievementTunables::parseXml() {
    for (const auto& element : xml::load("data/achievement.xml").children("achievement")) {
        // The size before the push is the row that the new entry will get: 0 for the first, 1 for
        // the second. find depends on this match.
        achievements.push_back({.index = static_cast<AchievementName>(achievements.size()),
                                .title = element.getString("title"),
                                .des = element.getString("des"),
                                .bonus = element.getInt("bonus"),
                                .request = element.getInt("request")});
    }
}

int AchievementTunables::getAchievementCount() { return static_cast<int>(achievements.size()); }

// The position is checked against the table but used on displayOrder. That holds because saveSort
// gives both the same length.
const AchievementInfo* AchievementTunables::getAchievementInfo(int position) {
    return position >= 0 && position < getAchievementCount() ? displayOrder[position] : nullptr;
}

void AchievementTunables::diplaySort() {
    saveSort();
    // Starting from file order and partitioning stably keeps file order within both groups: with
    // rows 1 and 3 of four claimable, the result is 1, 3, 0, 2. A target of 0 counts as finished
    // from the start (0 >= 0), so the request test keeps such entries out of the front group.
    std::ranges::stable_partition(displayOrder,
                                  [](const AchievementInfo* each) { return each->isClaimable() && each->request > 0; });
}

void AchievementTunables::saveSort() {
    displayOrder.clear();
    for (const auto& achievement : achievements) displayOrder.push_back(&achievement);
}

bool AchievementTunables::isFinished(AchievementName name) { return find(name) && find(name)->isFinished(); }

int AchievementTunables::canRecieveCount() {
    return static_cast<int>(std::ranges::count_if(achievements, &AchievementInfo::isClaimable));
}

void AchievementTunables::updateAndSave(AchievementName name, int count) {
    if (const AchievementInfo* achievement = find(name)) {
        // Limiting the step to the room left, before adding, also keeps a huge count from
        // overflowing the sum. At 8 of 10 a count of 5 is cut to 2, and the counter ends at 10.
        const int room = achievement->request - achievement->value;
        setValue(name, achievement->value + std::min(std::abs(count), room));
    }
}

void AchievementTunables::setValue(AchievementName name, int count) {
    AchievementInfo* achievement = find(name);
    // Turning finished achievements away here is what limits the banner to the moment of
    // completion.
    if (!achievement || achievement->isFinished()) return;

    // Just the upper end is capped, so a smaller count lowers a counter that is not finished yet.
    achievement->value = std::min<int>(count, achievement->request);
    updateSave(name);
    if (achievement->isFinished()) showFinishedUI(name);
}

void AchievementTunables::updateSave(AchievementName name) {
    if (const auto* achievement = find(name)) KslPrefs::setAchievement(achievement->title, achievement->value);
}

void AchievementTunables::pickedAndSave(AchievementName name) {
    if (auto* achievement = find(name)) achievement->picked = 1;
    pickedSave(name);
}

void AchievementTunables::pickedSave(AchievementName name) {
    const AchievementInfo* achievement = find(name);
    if (!achievement) return;
    KslPrefs::setAchievementPicked(achievement->title + kPickedKeySuffix, achievement->picked != 0);
    flush();
}

void AchievementTunables::flush() { KslPrefs::flush(); }

void AchievementTunables::showFinishedUI(AchievementName name) {
    const AchievementInfo* achievement = find(name);
    if (!achievement) return;
    playEffect("ui_achievement");
    cvlog("AchievementTunables finished: name->%s", achievement->title);

    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;

    const Vec2 hidden = toScreen({480, 609});
    Node* banner = makeBanner(achievement->title);
    banner->setPosition(hidden);
    // In 0.7 s the banner slides from y 609 to 520, rests for 1.5 s, returns in 0.5 s and then
    // removes itself, so nobody has to keep a pointer to it.
    banner->runAction(sequence(easeBackOut(moveTo(0.7f, toScreen({480, 520}))), delay(1.5f),
                               easeBackIn(moveTo(0.5f, hidden)), removeSelf()));
    scene->addChild(banner, kBannerZ);
}
