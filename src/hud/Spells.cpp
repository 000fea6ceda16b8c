/*
 * Casts the three spells for the player and for the arena opponent, and decides when the opponent
 * casts. A cast goes through cast to the method of its spell, which takes its strengths from the
 * HUDInfo of the casting side and, if asked to, charges that side through payFor. For the player,
 * checkReadiness raises a flag in ready_ once a spell can be cast, and payFor lowers it again.
 * Mana and clocks are not checked on the way, so the caller has to do that before casting.
 */
#include "app/GlobalConfig.h"
#include "battle/BattleAccess.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "equipment/TalentAdapter.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/TimeProfile.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "skills/StatusMarks.h"
#include "skills/buffers/ControlBuffers.h"
#include "tasks/AchievementAdapter.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/FireRainBullet.h"

using namespace engine;

namespace {

// Bosses up to and including level 3 can be frozen; level 4 and above can't.
constexpr int kHighestFreezableBoss = 3;

SpellSlot& slotOf(Spell spell) { return battle::scene().getMenuLayer()->getSpellSlot(spell); }

float tunable(const char* key) { return GlobalConfig::getInstance()->getFloatValue(key); }

void offerTutorial(Spell spell) {
    using namespace TutorialKey;
    const auto isDue = TutorialAdapter::needTutorial;
    Node* scene = &battle::scene();
    if (spell == Spell::CallSoldiers && isDue(kCallSolider))
        TutorialAdapter::add_call_solider(scene, BattleScene::kTutorialZ);
    if (spell == Spell::Freeze && isDue(kFreeze)) TutorialAdapter::add_freeze(scene, BattleScene::kTutorialZ);
    // Fire rain waits until the freeze lesson is no longer due, so the two hints don't compete
    // when both spells become ready together.
    if (spell == Spell::FireRain && !isDue(kFreeze) && isDue(kFireRain))
        TutorialAdapter::add_fire_rain(scene, BattleScene::kTutorialZ);
}

/// Where the opponent would cast the spell for one of its heroes: at the foremost enemy of a crowd around it.
const Enemy* opponentTarget(Spell spell, Vec2 hero, bool soldiersShoot) {
    const EnemyController& enemies = battle::enemies();
    const bool summons = spell == Spell::CallSoldiers;
    // Soldiers without a shooting range can't reach flyers, so flyers neither count towards the
    // crowd nor become the target.
    const bool groundOnly = summons && !soldiersShoot;
    const float radius = summons ? 120 : 100;
    const auto crowd = groundOnly ? enemies.searchEnemiesInRangeNoAir(hero, radius, !summons, PVPFaction::Red)
                                  : enemies.searchEnemiesInRange(hero, radius, !summons, PVPFaction::Red);
    // Summoning takes at least 4 enemies within 120 of the hero, the other spells 5 within 100.
    // This also guarantees that the crowd isn't empty for the random pick below.
    if (crowd.size() < (summons ? 4u : 5u)) return nullptr;
    const int preferences = EnemyController::kNearestToExit | (groundOnly ? EnemyController::kNoAir : 0);
    // Searched within 150, wider than the crowd's radius, so the target may be an enemy ahead of
    // the crowd. If the search finds none, a random member of the crowd serves.
    const Enemy* foremost = enemies.searchEnemyInRange(hero, 150, preferences, !summons, PVPFaction::Red);
    return foremost ? foremost : crowd[battleRand() % crowd.size()];
}

} // namespace

void MenuController::checkReadiness(Spell spell) {
    // The flag in ready_ makes the sound, the flash and the lesson come once per charge, however
    // often this is called. It stays up until payFor clears it.
    if (ready_[spell] || !slotOf(spell).isOffered() || !hud_.canCast(spell)) return;
    corvane::playEffect("ui_skill_ready");
    ready_[spell] = true;
    syncAnimation();
    Node* button = slotOf(spell).getBackground();
    Unit::addAutoRemoveAnimation("skill_button", button->getContentCenter(), button);
    offerTutorial(spell);
}

void MenuController::syncAnimation() {
    for (Spell spell : kSpells) {
        // Only starts glows and never stops one; that is left to payFor.
        if (ready_[spell]) slotOf(spell).startGlowing();
    }
}

void MenuController::cast(Spell spell, Vec2 point, bool pay, PVPFaction side) {
    switch (spell) {
        case Spell::CallSoldiers: return callSolider(point, pay, side);
        case Spell::Freeze: return freezeArea(point, pay, side);
        case Spell::FireRain: return callFireRain(point, pay, side);
    }
}

// Takes the cost without testing whether the mana covers it, and starts the cooldown again from 0.
void MenuController::payFor(Spell spell, PVPFaction side) {
    HUDInfo& payer = sideOf(side);
    payer.setMana(payer.getMana() - payer.getCost(spell));
    payer.clocks_[spell] = 0;
    // The ready flags and the slots belong to the player's control bar, so an opponent's cast must
    // leave them as they are.
    if (side == PVPFaction::Red) return;
    ready_[spell] = false;
    slotOf(spell).stopGlowing();
}

void MenuController::callSolider(Vec2 point, bool pay, PVPFaction side) {
    constexpr char kStopwatch[] = "MenuController::callSolider";
    corvane::TimeProfile::reset(kStopwatch);
    // Two soldiers stand side by side, 16 to the left and right of the point, and an extra warrior
    // makes a third, 8 above it.
    std::vector<Vec2> formation{{-16, 0}, {16, 0}};
    if (sideOf(side).getExtWarrior()) formation.emplace_back(0, 8);
    for (Vec2 place : formation) {
        const Vec2 offset = place * artOffset({1, 0}).x;
        Hero* soldier = battle::heroes().produceNPCHero(TalentAdapter::getWarriorName(side == PVPFaction::Red),
                                                        point + offset, 1, side);
        if (!soldier) continue;
        configureSoldier(side, *soldier);
        // The opposite of the offset used for placing, so position and standing offset add up to
        // the point itself. A soldier placed 16 to the right carries -16.
        soldier->setStandingOffset(-offset);
    }
    corvane::cvlog("MenuController::callSolider time cost = %ld", corvane::TimeProfile::deltaInMS(kStopwatch));
    if (!pay) return;
    payFor(Spell::CallSoldiers, side);
    corvane::playEffect("effect_callSolider");
    AchievementAdapter::callSolider();
}

void MenuController::configureSoldier(PVPFaction side, Hero& soldier) {
    const HUDInfo& caller = sideOf(side);
    const auto lifeTime = static_cast<float>(caller.getSoliderLifeTime());
    // Values up to 10 count as not set, and the configured default applies. An hp of 10 is
    // therefore replaced, while 11 is kept.
    const float hp = caller.getSoliderHp() > 10 ? caller.getSoliderHp() : tunable("soliderHp");
    soldier.setLifeTime(lifeTime > 0 ? lifeTime : tunable("soliderLifeTime"));
    soldier.setHP(hp);
    // Set along with the maximum so that the soldier starts at full health.
    soldier.setHPLeft(hp);
    soldier.setBaseAttack(caller.getSoliderBaseAttack());
    // Without a range from the caller the soldier keeps its own.
    if (caller.getSoliderAttackRange() > 0) soldier.setBaseAttackRange(caller.getSoliderAttackRange());
}

void MenuController::freezeArea(Vec2 point, bool pay, PVPFaction side) {
    freeze(battle::enemies().searchEnemiesInRange(point, tunable("freezeAreaRange"), true, side),
           sideOf(side).getFreezeDuration());
    // Without payment the enemies still freeze and the sound still plays, but the burst on the
    // ground is left out and mana, clock and ready flag stay untouched.
    if (pay) {
        Unit::addAutoRemoveAnimation("freeze_effect", point);
        payFor(Spell::Freeze, side);
    }
    corvane::playEffect("effect_freeze");
}

// Also serves the freezing prop. Enemies that are skipped aren't counted for the achievement, and
// each of the others gets a Freeze of its own.
void MenuController::freeze(const std::vector<Enemy*>& enemies, float seconds) {
    for (const Enemy* enemy : enemies) {
        if (enemy->getBossLevel() > kHighestFreezableBoss || findMark(*enemy, Mark::MagicResonance)) continue;
        Freeze::create(seconds)->applyTo(enemy->getID());
        AchievementAdapter::enemyFreezed();
    }
}

void MenuController::callFireRain(Vec2 point, bool pay, PVPFaction side) {
    constexpr float kSkyHeight = 626;
    constexpr float kSlant = 0.2679492f; // 15 degrees from the vertical
    if (pay) payFor(Spell::FireRain, side);
    if (auto* meteor = UnitFactory::getInstance()->createBullet<FireRainBullet>()) {
        const HUDInfo& caster = sideOf(side);
        meteor->setPVPFT(side);
        meteor->setBaseAttack(caster.getFireRainDamage());
        meteor->setBurnDamagePPS(caster.getFireRainBurnDamagePPS());
        meteor->setBurnDuration(caster.getFireRainBurnDuration());
        // The start is shifted right by the height still to fall times the slant. For a target at
        // (400, 226) that is 400 * 0.268, about 107, so the meteor falls from (507, 626).
        battle::bullets().addBullet(meteor, {point.x + (kSkyHeight - point.y) * kSlant, kSkyHeight}, point);
    }
    corvane::playEffect("effect_fireRain");
}

void MenuController::playOpponentTurn() {
    constexpr Spell kByPreference[] = {Spell::CallSoldiers, Spell::FireRain, Spell::Freeze};
    constexpr float kPauseBetweenSpells = 3;
    // The first spell in order of preference that has cooled down is the only one tried this turn.
    // If no hero has a crowd for it, nothing is cast and no other spell takes its place.
    const Spell* chosen =
        std::ranges::find_if(kByPreference, [this](Spell spell) { return hudArena_.hasCooledDown(spell); });
    if (!hudArena_.canAfford(Spell::FireRain) || chosen == std::end(kByPreference)) return;
    for (const Hero* hero : battle::heroes().getHeros()) {
        // Only the opponent's main heroes count, so its summoned soldiers don't draw spells to
        // themselves.
        if (hero->getpvpFT() != PVPFaction::Red || !HeroController::isMainHero(hero->getName())) continue;
        const Enemy* target = opponentTarget(*chosen, hero->getPosition(), hudArena_.getSoliderAttackRange() > 0);
        if (!target) continue;
        cast(*chosen, target->getPosition(), true, PVPFaction::Red);
        // The chosen spell's clock was just set to 0 by payFor. Setting the others back by 3
        // seconds, say from 20 to 17, keeps the opponent from casting them all in a row.
        for (Spell other : kSpells) {
            if (other != *chosen) hudArena_.clocks_[other] -= kPauseBetweenSpells;
        }
        return;
    }
}
