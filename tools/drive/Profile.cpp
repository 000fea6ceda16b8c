#include "drive/Profile.h"

#include "battle/LevelAdapter.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "equipment/TalentModel.h"
#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "framework/KslPrefs.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/heroes/UIHeroController.h"

namespace {

constexpr int kFullPurse = 100000;

void passLevels(int count) {
    for (int level = 1; level <= count; ++level) {
        LevelItem record = LevelTunables::getLevelInfoByGlobal(level);
        record.stars = 3;
        record.purpleCrystalsLeft = 0;
        record.passed = 1;
        LevelTunables::setLevelInfoByGlobal(record, level);
    }
}

void becomeVeteran() {
    passLevels(LevelAdapter::kLastHardLevel);
    for (CrystalType type : {CrystalType::Blue, CrystalType::Purple})
        CrystalManager::getInstance()->addCoin(type, kFullPurse);
    for (const std::string& hero : UIHeroController::getInstance()->getHeroList()) KslPrefs::setHeroHasBuy(hero, true);
}

} // namespace

void applyProfile(const std::string& profile) {
    if (profile == "fresh") return;
    const int level = corvane::toInt(profile);
    if (profile == "veteran") {
        becomeVeteran();
    } else if (LevelAdapter::isStory(level)) {
        passLevels(level - 1);
    } else {
        throw DriveError("there is no profile " + profile);
    }
    for (const char* key : TutorialKey::kAll) TutorialAdapter::finishTutorial(key);
    corvane::CVUserDefault::flush();
}
