/*
 * Binds the fixed skill names of each main hero to the talent items that TalentModel hands out,
 * and answers questions about them by name. load fills the table; until then it is empty and
 * lookups find nothing. Queries and upgrades for a single skill go through findSkill, which
 * reports a missing hero and a missing skill alike as null.
 */
#include "ui/heroes/HeroFactory.h"

#include "app/StatisticAdapter.h"
#include "equipment/TalentItem.h"
#include "equipment/TalentModel.h"
#include "framework/Log.h"

using namespace corvane;

const std::map<std::string, std::vector<std::string>>& HeroFactory::getSkillNames() {
    static const std::map<std::string, std::vector<std::string>> names{
        {"Warrior", {"hammerWhirly", "necromastery", "battleHowl", "aura_of_courage"}},
        {"Assassin", {"batter", "shadow_attack", "loot", "aura_of_rage"}},
        {"Wizard", {"razor_thorns", "cannibalplants", "send_back", "arcane_wisdom"}},
        {"Priest", {"HolyLightGroup", "HolyLightStrike", "Revival", "LifeAura"}},
        {"DragonWarrior", {"StormSummoner", "FireBallSummoner", "IceBallSummoner", "dragon_flame"}},
        {"BombMan", {"land_mines", "stun_bomb", "self_destruct", "bomber_maniac"}},
    };
    return names;
}

void HeroFactory::load() {
    // createMap uses emplace, which keeps an entry that already exists, so without this a second
    // load would leave the old item pointers in place.
    heroes_.clear();
    for (const auto& [hero, skills] : getSkillNames()) {
        for (const auto& skill : skills) createMap(heroes_[hero], skill);
    }
}

void HeroFactory::createMap(SkillTable& table, const std::string& skill) {
    table.emplace(skill, TalentModel::getInstance()->produceTalent(skill));
}

const HeroFactory::SkillTable& HeroFactory::produceHeroSkills(const std::string& hero) const {
    if (const auto found = heroes_.find(hero); found != heroes_.end()) return found->second;

    cvlog("hero skill info not found,hero name ->%s", hero);
    // The result goes out by reference, so the empty table has to outlive the call.
    static const SkillTable none;
    return none;
}

TalentItem* HeroFactory::produceSkill(const std::string& hero, const std::string& skill) const {
    TalentItem* item = findSkill(hero, skill);
    if (!item) cvlog("can not find talent item,hero name->%s,skill name ->%s", hero, skill);
    return item;
}

// An unknown hero, an unknown skill and a null item all read as level 0, and nothing is logged.
int HeroFactory::getHeroSkillLevel(const std::string& hero, const std::string& skill) const {
    const TalentItem* item = findSkill(hero, skill);
    return item ? item->getCurrentLevel() : 0;
}

void HeroFactory::upgradeSkill(const std::string& hero, const std::string& skill, int level) {
    TalentItem* item = findSkill(hero, skill);
    if (!item) return;
    item->upgrade(level);
    // The level is read back from the item after the upgrade, because the argument may be -1.
    StatisticAdapter::heroSkill(item->getName(), item->getCurrentLevel());
}

TalentItem* HeroFactory::findSkill(const std::string& hero, const std::string& skill) const {
    const auto table = heroes_.find(hero);
    if (table == heroes_.end()) return nullptr;
    const auto item = table->second.find(skill);
    return item == table->second.end() ? nullptr : item->second;
}
