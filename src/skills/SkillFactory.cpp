/*
 * Turns skill definitions into live skills. init() fills a table from names to makers, and the
 * rest works from it: createSkill() looks up a definition's name, makes an object, passes on the
 * flags and lets Skill::init() read the parameters, while initUnitSkills() does this for a whole
 * list and gives the results to a unit. The table has to be filled first, since every name is
 * unknown while it is empty. A new kind of skill needs its header among the includes and a row in
 * init().
 */
#include "skills/SkillFactory.h"

#include <algorithm>

#include "battle/Unit.h"
#include "framework/Log.h"
#include "skills/enemy/BallSkills.h"
#include "skills/enemy/Devouring.h"
#include "skills/enemy/Escapes.h"
#include "skills/enemy/EyeOfDeath.h"
#include "skills/enemy/Fascinator.h"
#include "skills/enemy/MagicPortal.h"
#include "skills/enemy/Nightmare.h"
#include "skills/enemy/Spawners.h"
#include "skills/enemy/SupportSkills.h"
#include "skills/enemy/Wreckers.h"
#include "skills/hero/AuraSkills.h"
#include "skills/hero/BattleHowl.h"
#include "skills/hero/BlowSkills.h"
#include "skills/hero/FlameSkills.h"
#include "skills/hero/GodBlessing.h"
#include "skills/hero/HolyLight.h"
#include "skills/hero/MeleeSkills.h"
#include "skills/hero/Passives.h"
#include "skills/hero/Phantom.h"
#include "skills/hero/RapidFire.h"
#include "skills/hero/Recovery.h"
#include "skills/hero/SendBack.h"
#include "skills/hero/ShotSkills.h"
#include "skills/hero/Sniper.h"
#include "skills/hero/Summons.h"
#include "skills/hero/Throws.h"
#include "skills/hero/Transfer.h"
#include "skills/hero/WoodRain.h"
#include "skills/tower/AhrimanTwineSkill.h"
#include "skills/tower/CannonShots.h"
#include "skills/tower/EnergyShockSkill.h"
#include "skills/tower/FlaskSkills.h"
#include "skills/tower/MagicSteal.h"
#include "skills/tower/Miner.h"
#include "skills/tower/MissileLauncher.h"
#include "skills/tower/Research.h"
#include "skills/tower/SilenceSkill.h"
#include "skills/tower/ThoundergodsWrath.h"
#include "skills/tower/TowerBoosts.h"
#include "skills/tower/TowerBuffSkills.h"
#include "skills/tower/TrueSight.h"
#include "worldboss/skills/GroundSkills.h"
#include "worldboss/skills/TowerSkills.h"
#include "worldboss/skills/WDBossSummon.h"

namespace {

// Gives every class a maker of the same signature, so that all fit into one table. Each call makes
// a new object, so units with the same kind of skill do not share a clock. A class in the table
// must be buildable without arguments, derive from Skill and define trigger(), or its row does not
// compile.
template <class Kind>
Skill* createSkillFunc() {
    return engine::make<Kind>();
}

} // namespace

// The keys must equal the names in the definitions letter for letter, capitals and odd spellings
// included; after a change to "spwanBomb" here, a definition that still says so would find no
// maker. A key need not resemble its class: "soulScream" makes a SilenceSkill and "longsight" an
// ExtRange.
void SkillFactory::init() {
    // Assignment replaces the whole table, so a second call does no harm. Several names may share
    // a class: "WDBossTrample" and its four directions all make a WDBossTrample, and what sets
    // those skills apart is the name and parameters that Skill::init() takes from each definition.
    creators_ = {
        {"rejuvenation", createSkillFunc<Rejuvenation>},
        {"critHit", createSkillFunc<CritHit>},
        {"poisionArea", createSkillFunc<PoisionAreaSkill>},
        {"midas", createSkillFunc<Midas>},
        {"spwanBomb", createSkillFunc<SpwanBomb>},
        {"burnBomb", createSkillFunc<BurnBomb>},
        {"missileLauncher", createSkillFunc<MissileLauncher>},
        {"sniper", createSkillFunc<Sniper>},
        {"furyAura", createSkillFunc<FurySkill>},
        {"forceAura", createSkillFunc<ForceSkill>},
        {"ahrimanTwine", createSkillFunc<AhrimanTwineSkill>},
        {"energyShock", createSkillFunc<EnergyShockSkill>},
        {"flamethrower", createSkillFunc<Flamethrower>},
        {"grenadier", createSkillFunc<Grenadier>},
        {"miner", createSkillFunc<Miner>},
        {"longsight", createSkillFunc<ExtRange>},
        {"invisibility", createSkillFunc<Invisibility>},
        {"summonDead", createSkillFunc<SummonDead>},
        {"deathDivisive", createSkillFunc<DeathDivisive>},
        {"groupHealing", createSkillFunc<GroupHealing>},
        {"fascinator", createSkillFunc<Fascinator>},
        {"speedUp", createSkillFunc<SpeedUpSkill>},
        {"speedUpOnHit", createSkillFunc<SpeedUpOnHit>},
        {"defenseShield", createSkillFunc<DefenseShield>},
        {"eyeOfDeath", createSkillFunc<EyeOfDeath>},
        {"stunFloor", createSkillFunc<StunFloor>},
        {"lifeSteal", createSkillFunc<LifeSteal>},
        {"goldSteal", createSkillFunc<GoldSteal>},
        {"dodge", createSkillFunc<Dodge>},
        {"blade", createSkillFunc<Blade>},
        {"sputtering", createSkillFunc<Sputtering>},
        {"courageAuraSkill", createSkillFunc<CourageAuraSkill>},
        {"heroFurySkill", createSkillFunc<HeroFurySkill>},
        {"magicResonanceSkill", createSkillFunc<MagicResonanceSkill>},
        {"transfer", createSkillFunc<Transfer>},
        {"thoundergodsWrath", createSkillFunc<ThoundergodsWrath>},
        {"soulScream", createSkillFunc<SilenceSkill>},
        {"towerDestroyer", createSkillFunc<TowerDestroyer>},
        {"magicPortal", createSkillFunc<MagicPortal>},
        {"autoRepair", createSkillFunc<AutoRepair>},
        {"stunMoment", createSkillFunc<StunMoment>},
        {"magicSteal", createSkillFunc<MagicSteal>},
        {"hammerStrike", createSkillFunc<HammerStrike>},
        {"hammerWhirly", createSkillFunc<HammerWhirly>},
        {"ReduceRebornCD", createSkillFunc<ReduceRebornCD>},
        {"imprison", createSkillFunc<ImprisonSkill>},
        {"devourer", createSkillFunc<Devourer>},
        {"spwanWorm", createSkillFunc<SpwanWorm>},
        {"devour", createSkillFunc<Devour>},
        {"darkShadow", createSkillFunc<DarkShadow>},
        {"strength", createSkillFunc<Strength>},
        {"rapidFire", createSkillFunc<RapidFire>},
        {"phantom", createSkillFunc<Phantom>},
        {"woodRain", createSkillFunc<WoodRain>},
        {"fireBall", createSkillFunc<FireBall>},
        {"iceBall", createSkillFunc<IceBall>},
        {"summonSprite", createSkillFunc<SummonSprite>},
        {"holyLightTreatment", createSkillFunc<HolyLightTreatment>},
        {"sendBack", createSkillFunc<SendBack>},
        {"batter", createSkillFunc<Batter>},
        {"battleHowl", createSkillFunc<BattleHowl>},
        {"closeFight", createSkillFunc<CloseFight>},
        {"HolyLightGroup", createSkillFunc<HolyLightGroup>},
        {"HolyLightStrike", createSkillFunc<HolyLightStrike>},
        {"Revival", createSkillFunc<Revival>},
        {"LifeAura", createSkillFunc<LifeAuraSkill>},
        {"StormSummoner", createSkillFunc<StormSummoner>},
        {"FireBallSummoner", createSkillFunc<FireBallSummoner>},
        {"IceBallSummoner", createSkillFunc<IceBallSummoner>},
        {"DragonFlame", createSkillFunc<DragonFlame>},
        {"StunAttack", createSkillFunc<StunAttack>},
        {"ExpBullet", createSkillFunc<ExpBullet>},
        {"DeathExp", createSkillFunc<DeathExp>},
        {"BucketBombSkill", createSkillFunc<BucketBombSkill>},
        {"ExpAura", createSkillFunc<ExpAuraSkill>},
        {"DizzyBucketBomb", createSkillFunc<DizzyBucketBombSkill>},
        {"Nightmare", createSkillFunc<Nightmare>},
        {"WDBossDestroy", createSkillFunc<WDBossDestroy>},
        {"WDBossFire", createSkillFunc<WDBossFire>},
        {"WDBossForbid", createSkillFunc<WDBossForbid>},
        {"WDBossForbidSingle", createSkillFunc<WDBossForbidSingle>},
        {"WDBossPoision", createSkillFunc<WDBossPoision>},
        {"WDBossSpwan", createSkillFunc<WDBossSpwan>},
        {"WDBossSummon", createSkillFunc<WDBossSummon>},
        {"WDBossTrample", createSkillFunc<WDBossTrample>},
        {"WDBossTrample_LeftUp", createSkillFunc<WDBossTrample>},
        {"WDBossTrample_RightUp", createSkillFunc<WDBossTrample>},
        {"WDBossTrample_LeftDown", createSkillFunc<WDBossTrample>},
        {"WDBossTrample_RightDown", createSkillFunc<WDBossTrample>},
        {"Doomsday", createSkillFunc<Doomsday>},
        {"godBlessing", createSkillFunc<GodBlessing>},
        {"trueSight", createSkillFunc<TrueSight>},
        {"extWarrior", createSkillFunc<ExtWarrior>},
        {"extCrystal", createSkillFunc<ExtCrystal>},
        {"skillResearch", createSkillFunc<SkillResearch>},
        {"bombResearch", createSkillFunc<BombResearch>},
        {"extAttack", createSkillFunc<ExtAttackSkill>},
        {"extAttackSpeed", createSkillFunc<ExtAttackSpeedSkill>},
    };
    // The cast makes the argument fit %ld, as the type of size() is not long on every platform.
    corvane::cvlog("SkillFactory init, skills totalSize = %ld", static_cast<long>(creators_.size()));
}

// Gives null for a name that is not in the table, so callers have to test the result. A level
// beyond the definition's last still gives a skill, but without its parameters: level 4 of a
// definition with 3 levels leaves level_ at 1 and the cooldown at kNever, unless the class sets
// its own. The owner's id is not set here either.
Skill* SkillFactory::createSkill(const SkillInfo& info, int level) const {
    const auto creator = creators_.find(info.name);
    if (creator == creators_.end()) return nullptr;
    Skill* skill = creator->second();
    // Both flags are set before init(), so a kind's own init() can read them and has the last word
    // on them.
    skill->setHidden(info.hidden);
    skill->setEnabled(info.enabled);
    skill->init(info, level);
    return skill;
}

// One level serves the whole list, whatever the last level of each definition is. Skills reach the
// unit in the order of the list, and a definition listed twice gives two separate skills.
void SkillFactory::initUnitSkills(Unit* unit, const std::vector<SkillInfo>& infos, int level) const {
    if (!unit) return;
    for (const SkillInfo& info : infos) {
        if (Skill* skill = createSkill(info, level)) {
            unit->decorateSkill(skill);
        } else {
            corvane::cvlog("create skill error, cannot find skill name = %s", info.name);
        }
    }
}

std::vector<std::string> SkillFactory::getNames() const {
    std::vector<std::string> names;
    for (const auto& entry : creators_) names.push_back(entry.first);
    // Makes the result independent of the order in which creators_ keeps its entries. Strings
    // compare by character code, so capitals come first: "StunAttack" stands before "autoRepair".
    std::ranges::sort(names);
    return names;
}
