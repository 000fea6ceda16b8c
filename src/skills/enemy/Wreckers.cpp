/*
 * Turns bosses and other strong enemies against towers and heroes: one skill blows up a tower, one
 * dazes what stands around a stamp, and one ends the battle. The checks choose the moment, the
 * triggers start a cast, and the helpers above act when its step runs. Towers are remembered by ID
 * and looked up again after each delay, since they may have gone in the meantime. Both skills that
 * destroy towers go through the same explosion helper.
 */
#include "skills/enemy/Wreckers.h"

#include "framework/Random.h"
#include "hud/MenuController.h"
#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"
#include "tasks/AchievementAdapter.h"
#include "units/towers/TowerController.h"

using namespace engine;

namespace {

/// Shows the explosion, removes the tower in the midst of it and then takes the step. False when nothing explodes.
bool blowUp(const Tower& tower, Effect::Step afterRemoval) {
    // The tower is removed only if this effect could be made; otherwise it stays and the caller
    // learns of it through false.
    auto explosion = Effect("tower_destroy_explosion").at(tower.getPosition(), kEffectZ).playOnce();
    if (!explosion) return false;
    runOnField(0.2f, [id = tower.getID(), afterRemoval = std::move(afterRemoval)] {
        // A tower that went during the 0.2 seconds is not removed twice, and the step that follows
        // is dropped too, so nothing is counted for it.
        if (!towerById(id)) return;
        battle::towers().removeTower(id);
        afterRemoval();
    });
    return true;
}

void stamp(const Unit& giant, Vec2 impact, float range, float duration) {
    Effect("trample_down").at(impact, kGroundZ).mirrored(isFlipped(giant)).playOnce();
    Effect("trample_up").at(impact - toField({0, 1}), 4).mirrored(isFlipped(giant)).playOnce();
    for (const Tower* tower : shootersAround(impact, range, giant.getpvpFT()))
        Dizzy::create(duration)->applyTo(tower->getID());
    // Hidden heroes are dazed as well; only those flying or held are spared.
    for (const Hero* hero : heroesAround(impact, range, Hidden::Included, giant.getpvpFT())) {
        if (!hero->isFlying() && !hero->isHeld()) Dizzy::create(duration)->applyTo(hero->getID());
    }
    shakeGroundLightly();
    corvane::playEffect("skill_stun_floor");
}

void blowUpAllTowers(const Unit& boss) {
    // IDs are gathered before anything explodes, because the removals come later and a kept
    // pointer could outlive its tower.
    std::vector<int> towerIds;
    for (const Tower* tower : allTowers()) towerIds.push_back(tower->getID());
    corvane::makeOrderless(towerIds, battleRand);
    float wait = 0;
    for (const int id : towerIds) {
        // The waits add up, so the towers go one by one. Draws of 0.5, 0 and 0.5 give explosions
        // at 0.15, 0.25 and 0.4 seconds.
        wait += 0.1f + 0.1f * randomUnit();
        runAfter(boss.getNode(), wait, [id] {
            if (const Tower* tower = towerById(id)) blowUp(*tower, [] { corvane::playEffect("tower_exp"); });
        });
    }
}

bool bringDoom(Unit& boss) {
    constexpr float kFrenzy = 5;
    // The explosions are timed on the boss's node, so without one nothing is begun and no hero
    // dies.
    if (!boss.getNode()) return false;
    for (Hero* hero : allHeroes()) {
        if (!hero->isDead()) hero->die();
    }
    for (Enemy* enemy : allEnemies()) {
        if (enemy == &boss) continue;
        enemy->setAttackSpeedUpFactor(kFrenzy);
        enemy->setSpeedModifyFactor(kFrenzy);
    }
    blowUpAllTowers(boss);
    return true;
}

} // namespace

void TowerDestroyer::init(const PropertyMap& properties) {
    Skill::init(properties);
    range_ = properties.getFloat("range", 1);
    num_ = properties.getInt("num", 1);
}

bool TowerDestroyer::shouldAutoTriggle() {
    const Role* wrecker = ableRole();
    if (!wrecker) return false;
    const auto towers = towersAround(wrecker->getFootPoint(), range_, getpvpFT());
    // Picks the first tower in the list as the target; the trigger takes its tower from getEId().
    return !towers.empty() && aimAt(towers.front());
}

void TowerDestroyer::trigger() {
    Role* wrecker = alive(ownerRole());
    const Tower* chosen = towerById(getEId());
    if (!wrecker || !chosen) return;
    wrecker->face(chosen->getPosition());
    castDefault(*wrecker, [towerId = getEId()](Unit&) {
        // Looked up a second time, because the tower may have disappeared since the cast began.
        const Tower* tower = towerById(towerId);
        if (!tower) return false;
        // The achievement is passed on as the step after removal, so it counts only a tower that
        // was really taken down, while the sound starts with the explosion.
        if (blowUp(*tower, AchievementAdapter::towerDestroyed)) corvane::playEffect("skill_tower_destroy");
        return true;
    });
}

std::string TowerDestroyer::getDesc() const { return describe({{"num", num_}}); }

void StunFloor::init(const PropertyMap& properties) {
    Skill::init(properties);
    range_ = properties.getFloat("range", 1);
    duration_ = properties.getInt("duration");
}

bool StunFloor::shouldAutoTriggle() {
    const Role* giant = ableRole();
    // A giant in the middle of an attack is not interrupted. Otherwise a foe at hand, a tower or a
    // hero in range is enough.
    if (!giant || isInState(giant, RoleState::Attacking)) return false;
    return hasFoe(giant) || !towersAround(giant->getFootPoint(), range_, getpvpFT()).empty() ||
           !heroesAround(giant->getFootPoint(), range_, Hidden::Included, getpvpFT()).empty();
}

void StunFloor::trigger() {
    Role* giant = alive(ownerRole());
    if (!giant) return;
    // Fixed before the cast, so the stamp lands where the giant stood and faced at the start, even
    // if it is moved meanwhile.
    const Vec2 impact = giant->getFootPoint() + artOffset(facingOffset(*giant, {-20, 0}));
    cast(*giant,
         [impact, range = range_, duration = duration_](Unit& caster) { stamp(caster, impact, range, duration); });
}

std::string StunFloor::getDesc() const { return describe({{"range", range_}, {"duration", duration_}}); }

bool Doomsday::shouldAutoTriggle() {
    const Role* boss = ableRole();
    return !fired_ && isWorldBoss(boss) && isAtLeisure(boss);
}

void Doomsday::trigger() {
    Role* boss = ownerRole();
    if (!boss) return;
    // Set before the cast, so the check refuses a second doom even while the first is running.
    fired_ = true;
    // Switches off every skill in the boss's list before the last cast begins.
    for (const auto& [name, skill] : boss->getSkills()) skill->setEnabled(false);
    corvane::playEffect("BOSS_nightmare");
    cast(*boss, bringDoom);
    // The lives are taken 5 seconds after the skill has finished, and the callback captures
    // nothing, so it needs no boss by then.
    boss->setSkillFinishedCallback([](Unit*) {
        constexpr int kEveryLife = 99999;
        runOnField(5, [] { battle::menu().reduceLife(kEveryLife, false); });
        return false;
    });
}
