/*
 * Applies researches that change a whole side or the battle instead of a single tower. Each
 * trigger does nothing without an owner, then writes its result into the side's HUD data or the
 * battle manager, where it stays after the call.
 */
#include "skills/tower/Research.h"

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "skills/Moves.h"

void BombResearch::trigger() {
    constexpr float kWholeBlast = 1;
    if (!owner()) return;
    hudOf(getpvpFT()).setCannonHalfDamageRangeRatio(kWholeBlast);
    corvane::cvlog("BombResearch::trigger setCannonHalfDamageRangeRatio %f", kWholeBlast);
}

void SkillResearch::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    properties.read("cdReducePercent", cdReducePercent_);
}

void SkillResearch::trigger() {
    if (!owner()) return;
    corvane::cvlog("SkillResearch::trigger setSkillCdReducePT %f", cdReducePercent_);
    HUDInfo& hud = hudOf(getpvpFT());
    // The stored fraction doubles as the mark that a research was applied, so it is tested before
    // it is set. Without this, two researches of 0.2 would take a cooldown of 10 to 8 and then to
    // 6.4.
    if (hud.getSkillCdReducePT() != 0) return;
    hud.setSkillCdReducePT(cdReducePercent_);
    const float shareLeft = 1 - cdReducePercent_;
    hud.setSoliderCd(hud.getSoliderCd() * shareLeft);
    hud.setFreezeCd(hud.getFreezeCd() * shareLeft);
    hud.setFireRainCd(hud.getFireRainCd() * shareLeft);
}

std::string SkillResearch::getDesc() const { return describe({{"cdReducePercent", cdReducePercent_ * 100}}); }

void ExtCrystal::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    properties.read("dropRate", dropRate_);
}

void ExtCrystal::trigger() {
    if (!owner()) return;
    auto* battle = BattleMgr::getInstance();
    // Works on the current value, so every firing doubles again: 3 becomes 6, then 12. dropRate_
    // plays no part.
    battle->setExtCrystal(2 * battle->getExtCrystal());
    battle->updateExtCrystal();
}

std::string ExtCrystal::getDesc() const { return describe({{"dropRate", dropRate_ * 100}}); }

void ExtWarrior::trigger() {
    if (!owner()) return;
    hudOf(getpvpFT()).setExtWarrior(true);
    MenuLayer* controlBar = battle::scene().getMenuLayer();
    // Red's research sets the flag but leaves the control bar as it is.
    if (controlBar && getpvpFT() != PVPFaction::Red) controlBar->reInitCallSoliderRange();
    corvane::cvlog("ExtWarrior::trigger");
}
