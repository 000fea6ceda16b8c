/*
 * Gives bought skills a limited life. An updated skill starts a timed action on the tower's node,
 * and when the time is up the skill is initialised from the data of level 1 and switched off. A
 * tag for each kind of boost ties it to one timer.
 */
#include "units/towers/EnergyTower.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "skills/tower/TowerBoosts.h"

using namespace engine;

namespace {

constexpr int kOtherBoostTag = 1;
constexpr int kAttackBoostTag = 100;
constexpr int kSpeedBoostTag = 101;

} // namespace

void EnergyTower::onSkillUpdated(const std::string& name) {
    Skill* skill = getSkill(name);
    if (!node_ || !skill) return;
    float duration = 0;
    // A skill that is not a TowerBoostSkill keeps this tag and a duration of zero.
    int tag = kOtherBoostTag;
    if (const auto* boost = dynamic_cast<TowerBoostSkill*>(skill)) {
        const bool raisesAttack = dynamic_cast<ExtAttackSkill*>(skill) != nullptr;
        duration = boost->getDuration();
        tag = raisesAttack ? kAttackBoostTag : kSpeedBoostTag;
        showBoost(raisesAttack ? "attackup_s" : "attackspeed_s");
    }
    // Buying again restarts the time. If a boost of 30 seconds were renewed after 10, the old
    // timer would otherwise end it at 30 instead of 40.
    node_->stopActionByTag(tag);
    runOnBattleClock(node_, sequence(delay(duration), call(whileAlive(this, [this, name] { expire(name); }))), tag);
}

void EnergyTower::showBoost(const std::string& effect) const {
    reorder(addAutoRemoveAnimation(effect + "_down", localFootPoint_, node_), -1);
    addAutoRemoveAnimation(effect + "_up", position_);
}

void EnergyTower::expire(const std::string& skillName) const {
    Skill* skill = getSkill(skillName);
    const TowerProperty* firstLevel = UnitFactory::getInstance()->getTowerProperty(name_, 1);
    if (!skill || !firstLevel) return;
    const auto info = std::ranges::find(firstLevel->skillInfos, skillName, &SkillInfo::name);
    if (info == firstLevel->skillInfos.end()) return;
    skill->init(*info, 1);
    skill->setEnabled(false);
}
