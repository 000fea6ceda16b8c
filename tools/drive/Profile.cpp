#include "drive/Profile.h"

#include <algorithm>
#include <limits>

#include "battle/LevelAdapter.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "engine/Engine.h"
#include "equipment/TalentModel.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/Format.h"
#include "framework/KslPrefs.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/handbook/HandbookAdapter.h"
#include "ui/heroes/HeroFactory.h"
#include "ui/heroes/UIHeroController.h"

namespace {

constexpr int kFullPurse = 100000;
constexpr int kFirstLevelWithLineUp = 3;
constexpr int kFirstLevelWithPriest = 16;

/// Where a player stands when about to play a level.
struct Standing {
    int level;
    int heroLevel;
    int crystalsSpent; ///< blue ones, on talents and hero skills
};

constexpr Standing kCareer[] = {{1, 1, 0}, {10, 8, 2500}, {25, 16, 12000}, {45, 25, 31000}, {90, 38, 80000}};

void passLevels(int count) {
    for (int level = 1; level <= count; ++level) {
        LevelItem record = LevelTunables::getLevelInfoByGlobal(level);
        record.stars = 3;
        record.purpleCrystalsLeft = 0;
        record.passed = 1;
        LevelTunables::setLevelInfoByGlobal(record, level);
        HandbookAdapter::unlockTowersOf(level);
    }
}

Standing standingBefore(int level) {
    const auto next = std::ranges::find_if(std::next(std::begin(kCareer)), std::end(kCareer),
                                           [=](const Standing& each) { return each.level >= level; });
    const Standing& last = *std::prev(next);
    const auto between = [&](int Standing::*figure) {
        return last.*figure + ((*next).*figure - last.*figure) * (level - last.level) / (next->level - last.level);
    };
    return {level, between(&Standing::heroLevel), between(&Standing::crystalsSpent)};
}

/// Buys the cheapest level on sale, again and again, until the crystals run out.
void learnTalents(const Standing& standing, const std::vector<std::string>& heroes) {
    auto* model = TalentModel::getInstance();
    std::vector<TalentItem*> talents;
    for (auto* tree : {&model->getTowerTalents(), &model->getSkillTalents()}) {
        for (auto& [name, talent] : *tree) talents.push_back(&talent);
    }
    for (const std::string& hero : heroes) {
        for (const auto& [name, skill] : HeroFactory::getInstance()->produceHeroSkills(hero)) talents.push_back(skill);
    }
    const auto priceOf = [&](const TalentItem* talent) {
        const bool isOpen =
            talent->getTalentType() == TalentTree::kHero
                ? standing.heroLevel >= talent->getLimitHeroLevel()
                : model->isUnlock(talent->getName()) && (LevelAdapter::isHard(standing.level) ||
                                                         talent->getCurrentLevel() < talent->getLimitLevelInNormal());
        return isOpen && !talent->isFinished() ? talent->getCostCoins() : std::numeric_limits<int>::max();
    };
    for (int crystals = standing.crystalsSpent;;) {
        const TalentItem* cheapest = std::ranges::min(talents, {}, priceOf);
        if (priceOf(cheapest) > crystals) return;
        crystals -= priceOf(cheapest);
        model->upgradeTalent(cheapest->getName());
    }
}

void fieldHeroes(const Standing& standing, const std::vector<std::string>& heroes) {
    std::string lineUp;
    for (const std::string& hero : heroes) {
        KslPrefs::setHeroHasBuy(hero, true);
        KslPrefs::setHeroHasBattle(hero, true);
        FileStorage::setHeroLevel(hero, standing.heroLevel);
        lineUp += (lineUp.empty() ? "" : ",") + hero;
    }
    corvane::CVUserDefault::setStringForKey(UIHeroController::kBattleListKey, lineUp);
    learnTalents(standing, heroes);
}

/// Someone who has never paid, and who leaves equipment and pets alone.
void playUpTo(int level) {
    passLevels(level - 1);
    if (level < kFirstLevelWithLineUp) return;
    std::vector<std::string> heroes{"Warrior"};
    if (level >= kFirstLevelWithPriest) heroes.emplace_back("Priest");
    fieldHeroes(standingBefore(level), heroes);
}

void becomeVeteran() {
    playUpTo(LevelAdapter::kLastHardLevel);
    passLevels(LevelAdapter::kLastHardLevel);
    for (CrystalType type : {CrystalType::Blue, CrystalType::Purple})
        CrystalManager::getInstance()->addCoin(type, kFullPurse);
    for (const std::string& hero : UIHeroController::getInstance()->getHeroList()) {
        KslPrefs::setHeroHasBuy(hero, true);
        // A hero who has fought beside them has been met, and is not introduced as new again. The level profiles,
        // by which the campaign is measured, keep the introduction, so that their battles stay as they were tuned.
        if (KslPrefs::getHeroHasBattle(hero)) HandbookAdapter::unlockHero(hero);
    }
    // Such a player has been asked for a name on entering the ranked modes; a sign-in may have given one already.
    if (KslPrefs::getEndlessPlayerName().empty()) KslPrefs::setEndlessPlayerName("Wren");
}

} // namespace

void applyProfile(const std::string& profile) {
    if (profile == "fresh") return;
    const int level = corvane::toInt(profile);
    if (profile == "veteran") {
        becomeVeteran();
    } else if (LevelAdapter::isStory(level)) {
        playUpTo(level);
    } else {
        throw DriveError("there is no profile " + profile);
    }
    for (const char* key : TutorialKey::kAll) TutorialAdapter::finishTutorial(key);
    KslPrefs::finishFirstPlayAnimation();
    // The home screen was built for a newcomer.
    for (const auto& layer : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        layer->removeChildByTag(TutorialAdapter::kLayerTag);
    }
    corvane::CVUserDefault::flush();
}
