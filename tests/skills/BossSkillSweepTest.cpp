// The world boss's skills, each fired on the boss (or on its heads) in a real war, against a hero at a leg and towers
// around it: what the battle shows must differ from an equal time in which the boss only stands.
#include "battle/RoleProto.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "framework/KslPrefs.h"
#include "skills/Skill.h"
#include "skills/SkillInfo.h"
#include "skills/Targets.h"
#include "support/BossBattle.h"
#include "support/Player.h"
#include "units/heroes/HeroController.h"
#include "units/towers/TowerController.h"
#include "worldboss/WDBoss.h"
#include "worldboss/WDBossMgr.h"

using namespace engine;

namespace {

enum class Effect {
    Damage,  // the heroes lose health
    Dazed,   // the heroes are dazed
    Locked,  // towers can't shoot
    Summons, // enemies come onto the field
    Gone,    // heroes and towers are lost
};

struct Row {
    const char* skill;
    Effect effect;
    /// The leg at which the hero stands; "head" for beside the first head, and null for out of the fight, where it
    /// keeps the boss free for the skills that need that.
    const char* leg = "left_down";
    /// What the boss must have gone through before the skill can act.
    std::function<void(Session&)> prepare = {};
    float seconds = 4;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.skill; }

WDBoss& boss() { return *WDBoss::find(WDBossMgr::getInstance()->getWDBossId()); }

void fire(Skill& skill) {
    skill.setEnabled(true);
    skill.setElapsed(skill.getCoolDownTmp());
}

/// The boss of a running war stands alone on the field and uses only the skill that a trial fires.
class BossSkillSweepTest : public testing::TestWithParam<Row>, protected Player {
protected:
    BossSkillSweepTest() : Player("veteran") {
        KslPrefs::setEndlessPlayerName("Wren");
        session.wait(2);
        openBossLobby(session);
    }

    void SetUp() override {
        startBossFight(session);
        battle::towers().removeAllTowers();
        session.wait(3);
    }

    void TearDown() override { session.requireNothingMissing(); }

    /// A tough hero at the leg and a tower on every site.
    void placeVictims(const Row& row) {
        const std::string leg = row.leg ? row.leg : "";
        const Vec2 place = leg == "head" ? boss().getHead(Corner::LeftDown)->getPosition() - Vec2(15, 0)
                           : leg.empty() ? Vec2(60, 60)
                                         : boss().getPosOfLeg(leg);
        Hero* hero = battle::heroes().produceNPCHero("Warrior_NPC", place, 1, PVPFaction::None);
        hero->setHP(1e6f);
        hero->setHPLeft(1e6f);
        hero->setCanUseSkill(false);
        hero->setIsNeutral(false);
        hero->setAwareRange(50);
        heroes_.push_back(hero->getID());
        for (int site = 0; site < std::ssize(battle::level().towerLocations); ++site) {
            if (Tower* tower = battle::towers().buildTower("cannon", site, false)) towers_.push_back(tower->getID());
        }
    }

    float measure(Effect effect) const {
        float total = 0;
        switch (effect) {
            case Effect::Damage:
                for (const int id : heroes_) {
                    const Hero* hero = heroById(id);
                    total += hero && !hero->isDead() ? hero->getHP() - hero->getHPLeft() : 1e6f;
                }
                break;
            case Effect::Dazed:
                for (const int id : heroes_) {
                    const Hero* hero = heroById(id);
                    total += hero && hero->isHeld();
                }
                break;
            case Effect::Locked:
                for (const int id : towers_) {
                    const Tower* tower = towerById(id);
                    total += tower && tower->getTowerState() == TowerState::Stunned;
                }
                break;
            case Effect::Summons:
                for (const Enemy* enemy : allEnemies()) total += alive(enemy) != nullptr;
                break;
            case Effect::Gone:
                for (const int id : heroes_) total += !alive(heroById(id));
                for (const int id : towers_) total += !towerById(id);
                break;
        }
        return total;
    }

    /// How far the measure moves in the row's time, at its peak.
    float watch(const Row& row) {
        const float before = measure(row.effect);
        float peak = before;
        for (float left = row.seconds; left > 0; left -= 0.1f) {
            session.wait(0.1f);
            peak = std::max(peak, measure(row.effect));
        }
        return peak - before;
    }

    /// The skill of the boss, or else of the head by the hero.
    static Skill* skillOf(const std::string& name) {
        if (Skill* own = boss().getSkill(name)) return own;
        const Enemy* head = boss().getHead(Corner::LeftDown);
        return head ? head->getSkill(name) : nullptr;
    }

    std::vector<int> heroes_;
    std::vector<int> towers_;
};

TEST_P(BossSkillSweepTest, HasItsEffectOnTheBattle) {
    const Row& row = GetParam();
    if (row.prepare) row.prepare(session);
    placeVictims(row);
    session.wait(1);
    const float without = watch(row);

    Skill* skill = skillOf(row.skill);
    ASSERT_TRUE(skill) << "nobody has " << row.skill;
    fire(*skill);
    const float with = watch(row);
    EXPECT_GT(with, without) << row.skill << ": " << with << " with it, " << without << " without";
}

/// The brood comes only from where a leg was.
void loseALeg(Session& session) {
    boss().getLeg(Corner::LeftDown)->hurt(1e6f);
    ASSERT_TRUE(session.waitUntil([] { return boss().countLostLegs() == 1; }, 5));
}

/// Only the heads that the boss sends out trample on their own.
void summonHeads(Session& session) {
    Skill& summon = *boss().getSkill("WDBossSummon");
    fire(summon);
    ASSERT_TRUE(session.waitUntil([] { return boss().getHead(Corner::LeftDown) != nullptr; }, 5));
    summon.setEnabled(false);
    // Each stomp of the head dazes, where the data leaves it to chance.
    Skill& trample = *boss().getHead(Corner::LeftDown)->getSkill("WDBossTrample");
    PropertyMap terms =
        *UnitFactory::getInstance()->getRoleProto("WDBossHead")->getSkillInfos().front().getSkillProperty(1);
    terms["dizzyChance"] = "100";
    trample.init(terms);
    for (const Corner corner : kCorners) {
        if (const Enemy* head = boss().getHead(corner))
            for (const auto& [name, skill] : head->getSkills()) skill->setEnabled(false);
    }
}

const Row kRows[] = {
    {"WDBossFire", Effect::Damage},
    {"WDBossPoision", Effect::Damage, "left_down", {}, 8},
    {"WDBossTrample_LeftDown", Effect::Damage, "left_down"},
    {"WDBossTrample", Effect::Dazed, "head", summonHeads, 12},
    {"WDBossTrample_LeftUp", Effect::Damage, "left_up"},
    {"WDBossTrample_RightUp", Effect::Damage, "right_up"},
    {"WDBossTrample_RightDown", Effect::Damage, "right_down"},
    {"WDBossForbid", Effect::Locked, "left_down", {}, 6},
    {"WDBossForbidSingle", Effect::Locked, nullptr, {}, 6},
    {"WDBossDestroy", Effect::Locked},
    {"WDBossSummon", Effect::Summons},
    {"WDBossSpwan", Effect::Summons, nullptr, loseALeg},
    {"Doomsday", Effect::Gone, "left_down", {}, 8},
};

INSTANTIATE_TEST_SUITE_P(, BossSkillSweepTest, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.skill); });

} // namespace

std::vector<std::string> bossSkillsSwept() {
    std::vector<std::string> names;
    for (const Row& row : kRows) names.emplace_back(row.skill);
    return names;
}
