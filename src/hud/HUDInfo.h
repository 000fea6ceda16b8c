/*
 * Stores the numbers of one side and answers what follows from them, such as whether a spell can
 * be cast. Costs, cooldowns and clocks lie in parallel tables indexed by spell, and the accessors
 * named after a spell reach the same entries as the general ones. Setters store what they get
 * without clamping it or refreshing a display, so limits and labels are up to the caller. The
 * whole object can be copied, which is how the controller gives an arena opponent its starting
 * values.
 */
#pragma once

#include "framework/QVValue.h"
#include "hud/Spell.h"

/// One side's resources in a battle: mana, the three spells, wood, lives and the mission's counts. It only holds
/// them; `MenuController` decides with them, and alone changes the wood, the mission's target and the clocks.
class HUDInfo {
public:
    /// Advances the spells' clocks, each up to its cooldown.
    void update(float dt);
    // Once MenuController::startSide has run, this is the discounted cost, as it is written back
    // over the base one.
    float getCost(Spell spell) const { return costs_[spell]; }
    float getCooldown(Spell spell) const { return cooldowns_[spell]; }
    /// The seconds since the spell was last paid for.
    float getClock(Spell spell) const { return clocks_[spell]; }
    // Equality has to count, because update stops the clock exactly at the cooldown: with a
    // cooldown of 12, a clock of 11.9 is not ready and 12 is.
    bool hasCooledDown(Spell spell) const { return clocks_[spell] >= cooldowns_[spell]; }
    // The exact cost is enough: 40 mana pays for a spell of 40.
    bool canAfford(Spell spell) const { return getMana() >= getCost(spell); }
    bool canCast(Spell spell) const { return hasCooledDown(spell) && canAfford(spell); }

    float getManaLimit() const { return manaLimit_; }
    // Mana above a lowered limit stays until MenuController::setMana next clamps it.
    void setManaLimit(float value) { manaLimit_ = value; }
    float getManaIncreasePPS() const { return manaIncreasePPS_; }
    // Mana per second; MenuController::updateSide multiplies it by the seconds of the frame.
    void setManaIncreasePPS(float value) { manaIncreasePPS_ = value; }
    float getManaByCrystal() const { return manaByCrystal_; }
    void setManaByCrystal(float value) { manaByCrystal_ = value; }
    float getMana() const { return mana_; }
    // Takes any value. MenuController::setMana is the way in that keeps the limit and redraws the
    // bar and the spell slots.
    void setMana(float value) { mana_ = value; }

    /// Cooldowns are in seconds, and costs in mana.
    float getSoliderCd() const { return cooldowns_[Spell::CallSoldiers]; }
    // The clock is not touched, so a longer cooldown can make a ready spell wait again: a clock
    // stopped at 10 against a new cooldown of 15 needs 5 more seconds.
    void setSoliderCd(float value) { cooldowns_[Spell::CallSoldiers] = value; }
    float getFreezeCd() const { return cooldowns_[Spell::Freeze]; }
    void setFreezeCd(float value) { cooldowns_[Spell::Freeze] = value; }
    float getFireRainCd() const { return cooldowns_[Spell::FireRain]; }
    void setFireRainCd(float value) { cooldowns_[Spell::FireRain] = value; }
    float getCallSoliderCost() const { return costs_[Spell::CallSoldiers]; }
    // A cost set before MenuController::startSide still gets the discount; one set afterwards is
    // taken as final.
    void setCallSoliderCost(float value) { costs_[Spell::CallSoldiers] = value; }
    float getFreezeCost() const { return costs_[Spell::Freeze]; }
    void setFreezeCost(float value) { costs_[Spell::Freeze] = value; }
    float getFireRainCost() const { return costs_[Spell::FireRain]; }
    void setFireRainCost(float value) { costs_[Spell::FireRain] = value; }

    float getFreezeDuration() const { return freezeDuration_; }
    void setFreezeDuration(float value) { freezeDuration_ = value; }
    float getFireRainDamage() const { return fireRainDamage_; }
    void setFireRainDamage(float value) { fireRainDamage_ = value; }
    float getFireRainDamageRange() const { return fireRainDamageRange_; }
    void setFireRainDamageRange(float value) { fireRainDamageRange_ = value; }
    float getFireRainBurnDamagePPS() const { return fireRainBurnDamagePPS_; }
    void setFireRainBurnDamagePPS(float value) { fireRainBurnDamagePPS_ = value; }
    float getFireRainBurnDuration() const { return fireRainBurnDuration_; }
    void setFireRainBurnDuration(float value) { fireRainBurnDuration_ = value; }

    int getCallSoliderNum() const { return callSoliderNum_; }
    void setCallSoliderNum(int value) { callSoliderNum_ = value; }
    float getSoliderAttackRange() const { return soliderAttackRange_; }
    void setSoliderAttackRange(float value) { soliderAttackRange_ = value; }
    int getSoliderLifeTime() const { return soliderLifeTime_; }
    void setSoliderLifeTime(int value) { soliderLifeTime_ = value; }
    float getSoliderBaseAttack() const { return soliderBaseAttack_; }
    void setSoliderBaseAttack(float value) { soliderBaseAttack_ = value; }
    float getSoliderHp() const { return soliderHp_; }
    void setSoliderHp(float value) { soliderHp_ = value; }
    bool getExtWarrior() const { return extWarrior_; }
    void setExtWarrior(bool value) { extWarrior_ = value; }

    // May hold a fraction, which the label cuts off: 99.9 is shown as 99.
    float getWood() const { return wood_; }
    int getLife() const { return life_; }
    void setLife(int value) { life_ = value; }
    int getInitialLife() const { return initialLife_; }
    // Also the ceiling for lives gained in an arena battle, where MenuController::reduceLife caps
    // them at this number.
    void setInitialLife(int value) { initialLife_ = value; }
    int getGainLifeNum() const { return gainLifeNum_; }
    void setGainLifeNum(int value) { gainLifeNum_ = value; }
    int getMissionTargetCount() const { return missionTargetCount_; }
    int getMissionCount() const { return missionCount_; }
    void setMissionCount(int value) { missionCount_ = value; }

    /// The radius around a killed enemy within which heroes gain its experience.
    int getExpRange() const { return expRange_; }
    void setExpRange(int value) { expRange_ = value; }

    float getCannonHalfDamageRangeRatio() const { return cannonHalfDamageRangeRatio_; }
    void setCannonHalfDamageRangeRatio(float value) { cannonHalfDamageRangeRatio_ = value; }

    /// The fractions taken off the costs and the cooldowns of the spells.
    float getSkillPriceReducePT() const { return skillPriceReducePT_; }
    // A fraction of 1, not a percentage: 0.2 turns a cost of 50 into 40. It is read when startSide
    // works out the costs, so a later change leaves them as they are.
    void setSkillPriceReducePT(float value) { skillPriceReducePT_ = value; }
    float getSkillCdReducePT() const { return skillCdReducePT_; }
    void setSkillCdReducePT(float value) { skillCdReducePT_ = value; }

private:
    // Needed for the fields without a public setter, and for filling the opponent's whole cooldown
    // table in one step.
    friend class MenuController;

    QVValue<float> manaLimit_;
    QVValue<float> manaIncreasePPS_;
    QVValue<float> manaByCrystal_;
    QVValue<float> mana_;
    QVValue<float> freezeDuration_;
    QVValue<float> fireRainDamage_;
    float fireRainDamageRange_ = 0;
    float fireRainBurnDamagePPS_ = 0;
    QVValue<float> fireRainBurnDuration_;
    int callSoliderNum_ = 0;
    float soliderAttackRange_ = 0;
    QVValue<int> soliderLifeTime_;
    QVValue<float> soliderBaseAttack_;
    QVValue<float> soliderHp_;
    bool extWarrior_ = false;
    QVValue<float> wood_;
    QVValue<int> life_;
    QVValue<int> initialLife_;
    int gainLifeNum_ = 0;
    QVValue<int> missionTargetCount_;
    QVValue<int> missionCount_;
    int expRange_ = 0;
    // The one plain number here that doesn't start at zero, so it holds a usable ratio even if
    // nobody sets it.
    float cannonHalfDamageRangeRatio_ = 0.6f;
    float skillPriceReducePT_ = 0;
    float skillCdReducePT_ = 0;
    BySpell<QVValue<float>> costs_;
    BySpell<float> cooldowns_;
    BySpell<float> clocks_;
};
