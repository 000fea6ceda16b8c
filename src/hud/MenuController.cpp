/*
 * Runs the resources of a battle and keeps the control bar in line with them. Tunables, talents
 * and the level's own values are combined in init, in an order that matters, and update then
 * advances clocks and mana, the displays and the opponent's turn. Each side has its own HUDInfo,
 * which sideOf picks by a flag, so the same methods serve both. Mana, wood and lives should be
 * changed through the methods here during a battle, because these also redraw what shows them.
 */
#include "hud/MenuController.h"

#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "arena/ArenaAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/LevelAdapter.h"
#include "battle/level/LevelInfo.h"
#include "economy/CrystalManager.h"
#include "equipment/TalentAdapter.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "hud/BuildingLayer.h"
#include "hud/HeroAvatar.h"
#include "hud/MenuLayer.h"
#include "hud/ScoreBoard.h"
#include "hud/TowerOffers.h"
#include "hud/UnitInfoBoard.h"
#include "hud/UpgradeLayer.h"
#include "hud/bar/BarKit.h"
#include "skills/WoodDrop.h"
#include "units/enemies/Enemy.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

using namespace engine;
using namespace ui;
using MissionKind = LevelMission::Kind;

namespace {

constexpr int kScorePerMissionCount = 100;

MenuLayer& controlBar() { return *battle::scene().getMenuLayer(); }

int levelIndex() { return BattleMgr::getInstance()->getLevelIndex(); }

// False for a level without a mission, so the mission can be read once this has returned true.
bool missionIs(MissionKind kind) { return battle::level().mission && battle::level().mission->kind == kind; }

float tunable(const char* key) { return GlobalConfig::getInstance()->getFloatValue(key); }

void showLoss(int lives) {
    Node* heart = controlBar().getHeartSprite();
    corvane::playEffect("ui_heartbeart");
    bar::pulse(heart);
    const Vec2 half = heart->getContentCenter() * minScale();
    const Spot spot =
        Spot(heart->getPosition(), minScale()).shifted(half.x, -half.y).scaled(5.0f / 6).anchored(0.5, 0).z(9);
    Label* label = addLabel(&controlBar(), "-" + std::to_string(lives), FntName::Content, spot);
    // The fade starts at 0.3 and ends at 0.5 seconds, just as the rise below ends and removes the
    // label.
    label->runAction(sequence(delay(0.3f), fadeOut(0.2f)));
    label->runAction(sequence(easeOut(moveBy(0.5f, {0, 15}), 2), removeSelf()));
}

} // namespace

MenuController::MenuController() {
    // Out of reach for any real count until startMission sets the target of a counted mission.
    hud_.missionTargetCount_ = INT_MAX;
    hud_.setFreezeDuration(3);
}

MenuController::~MenuController() = default;

void MenuController::init() {
    const LevelInfo& level = battle::level();
    // Set before the talents are applied, which depends on it.
    isPVP_ = LevelAdapter::isPVP(levelIndex());
    controlBar().getLevelLabel()->setString(
        levelIndex() == LevelAdapter::kFirstPlayLevel ? "" : LevelAdapter::getLevelName(levelIndex()));
    readTunables();
    // Has to follow the tunables, which would otherwise overwrite what the talents changed.
    applyTalents();
    // A level that names its lives overrides the number set so far; 0 or less keeps it.
    if (level.totalLife > 0) hud_.setLife(level.totalLife);
    if (hudArena_.getLife() <= 0) hudArena_.setLife(hud_.getLife());
    setInitialWood(level.initialWood > 0 ? static_cast<float>(level.initialWood) : hud_.getWood());
    controlBar().getSpellSlot(Spell::Freeze).setMarkerRadius(tunable("freezeAreaRange"));
    controlBar().getSpellSlot(Spell::FireRain).setMarkerRadius(hud_.getFireRainDamageRange());
    // Comes after talents and lives are settled, as it works out the final costs and records the
    // initial lives.
    startSide(false);
    if (isPVP_) startSide(true);
    // Starts the shown mana at the real value, so the bar doesn't creep up at the beginning; the
    // call with 0 seconds only draws it.
    displayMana_ = hud_.getMana();
    updateDisplayMana(0);
    updateHeroAvatar();
    controlBar().getManaPanel().showRefillPrice();
    startMission();

    for (int place = 0; place < HeroAvatar::kPlaces; ++place) {
        // Added in the order of the places, because HeroAvatar uses a place as the index into this
        // list.
        avatarsPosFrame_.push_back(
            addPicture(&controlBar(), "hero_head_selected.png", {HeroAvatar::getAvatarPos(place), minScale()}));
        avatarsPosFrame_.back()->setVisible(false);
    }
    // Last, because it replaces the wood set above.
    if (LevelAdapter::isPVPEdit(levelIndex())) chargeForStandingDefence();
}

void MenuController::readTunables() {
    // Drops the fraction: 4.9 becomes 4.
    const auto whole = [](const char* key) { return static_cast<int>(tunable(key)); };
    hud_.setSoliderCd(tunable("callSoliderCd"));
    hud_.setFreezeCd(tunable("freezeCd"));
    hud_.setFireRainCd(tunable("fireRainCd"));
    hud_.setCallSoliderCost(tunable("callSoliderCost"));
    hud_.setFreezeCost(tunable("freezeCost"));
    hud_.setFireRainCost(tunable("fireRainCost"));
    hud_.setCallSoliderNum(whole("callSoliderNum"));
    hud_.setExpRange(whole("expRange"));
    hud_.setManaLimit(tunable("manaLimit"));
    hud_.setManaIncreasePPS(tunable("manaIncreasePPS"));
    hud_.setManaByCrystal(tunable("manaByCrystal"));
    hud_.setGainLifeNum(whole("gainLifeNum"));
    hud_.setSoliderLifeTime(whole("soliderLifeTime"));
    hud_.setSoliderHp(tunable("soliderHp"));
    hud_.setSoliderBaseAttack(tunable("soliderBaseAttack"));
    // Wood that was set before init is kept.
    if (hud_.getWood() == 0) hud_.wood_ = tunable("initialWood");
}

void MenuController::applyTalents() {
    if (isPVP_) {
        // The opponent starts from the same tunables, but keeps what its own pets have given it.
        const float discount = hudArena_.getSkillPriceReducePT();
        // Copied before either side's talents are applied, so the player's own don't reach the
        // opponent.
        hudArena_ = hud_;
        hudArena_.setSkillPriceReducePT(discount);
    }
    TalentAdapter::applyTalent(*this, false);
    if (!isPVP_) return;
    TalentAdapter::applyTalent(*this, true);
    // All the opponent's spells get its shortest cooldown: 20, 30 and 40 seconds become 20 each.
    // This follows the talents so that their changes count.
    hudArena_.cooldowns_.values.fill(std::ranges::min(hudArena_.cooldowns_.values));
}

// To be run once for a side after its costs are read: the discount is written back into the cost,
// so at 0.25 a cost of 40 becomes 30, and a second run would make it 22.5.
void MenuController::startSide(bool opponent) {
    HUDInfo& side = sideOf(opponent);
    for (Spell spell : kSpells) {
        side.costs_[spell] = static_cast<float>((1.0 - side.getSkillPriceReducePT()) * side.getCost(spell));
        controlBar().getSpellSlot(spell).showPrice(side, opponent);
    }
    setInitialLife(side.getLife(), opponent);
    // The side starts with full mana. This follows the loop because setMana also shows which
    // spells are affordable, which needs the final costs.
    setMana(side.getManaLimit(), opponent);
}

void MenuController::startMission() {
    // Other kinds of mission keep the unreachable target and leave the label to the lives.
    if (!missionIs(MissionKind::Killer) && !missionIs(MissionKind::ProtectSurvivors)) return;
    hud_.missionTargetCount_ = battle::level().mission->count;
    if (missionIs(MissionKind::ProtectSurvivors)) hud_.setMissionCount(hud_.getMissionTargetCount());
    showMission();
}

void MenuController::chargeForStandingDefence() {
    int spent = 0;
    for (const Tower* tower : battle::towers().getTowers()) spent += arenaCostOf(*tower);
    // With 1000 wood for the level and towers worth 300 and 250 already standing, 450 is left.
    setInitialWood(static_cast<float>(ArenaAdapter::getArenaInitWoodByLevel() - spent));
}

void MenuController::update(float dt, bool skipBoardTicks) {
    // The two tower rings are stepped even before the battle starts, so their buttons follow the
    // wood while the player prepares.
    battle::scene().getBuildingLayer()->step(dt);
    battle::scene().getUpgradeLayer()->step(dt);
    if (!BattleMgr::getInstance()->getBattleStarted()) return;

    updateSide(false, dt);
    if (isPVP_) updateSide(true, dt);
    controlBar().getManaPanel().showCrystals();
    controlBar().getUnitInfoBoard()->update(dt);
    // A frame of a second or more leaves the shown mana alone, and the next shorter one eases on
    // from there.
    if (dt < 1) updateDisplayMana(dt);
    // Checked after the clocks and the mana have moved, so a spell that becomes ready in this
    // frame is noticed in it.
    for (Spell spell : kSpells) checkReadiness(spell);
    if (isPVP_) playOpponentTurn();
    updateHeroAvatar();
    showMission();
    updateBoards(dt, skipBoardTicks);
}

void MenuController::updateSide(bool opponent, float dt) {
    HUDInfo& side = sideOf(opponent);
    side.update(dt);
    gainMana(dt * side.getManaIncreasePPS(), opponent);
    for (Spell spell : kSpells) controlBar().getSpellSlot(spell).showCooldown(side, opponent);
    if (isPVP_) controlBar().getPvpBar()->easeLifeBar(side, !opponent, dt);
}

// Writes to the same label as showLives, so the call in each update puts the count back after a
// change of lives.
void MenuController::showMission() {
    Label* label = controlBar().getLifeLabel();
    if (missionIs(MissionKind::Killer))
        label->setString(corvane::format("%d/%d", hud_.getMissionCount(), hud_.getMissionTargetCount()));
    if (missionIs(MissionKind::ProtectSurvivors)) label->setString(std::to_string(hud_.getMissionCount()));
}

void MenuController::updateBoards(float dt, bool skipTicks) {
    if (ScoreBoard* board = controlBar().getScoreBoard()) {
        const bool countsMission = missionIs(MissionKind::Killer) || missionIs(MissionKind::ProtectSurvivors);
        // A count of 7 shows as a score of 700. Endless levels are left out, so their score isn't
        // overwritten here.
        if (countsMission && !LevelAdapter::isEndless(levelIndex()))
            board->setScore(static_cast<float>(hud_.getMissionCount() * kScorePerMissionCount));
        if (!skipTicks) board->update(dt);
    }
    if (!isPVP_) return;
    for (bool mine : {true, false}) {
        if (!skipTicks) controlBar().getPvpBar()->getScoreBoard(mine)->update(dt);
        controlBar().getPvpBar()->showCharge(mine);
    }
}

void MenuController::setMana(float value, bool opponent) {
    HUDInfo& side = sideOf(opponent);
    const float limit = side.getManaLimit();
    // The bounds are ordered for a limit of either sign, as clamp needs the lower one first: 100
    // gives 0 to 100, and -5 gives -5 to 0.
    side.setMana(std::clamp(value, std::min(limit, 0.0f), std::max(limit, 0.0f)));
    // The value is already stored; outside an arena battle the opponent just has nothing to
    // redraw.
    if (opponent && !isPVP_) return;
    controlBar().getManaPanel().showMana(side, opponent);
    for (Spell spell : kSpells) controlBar().getSpellSlot(spell).showAffordability(side, opponent);
}

void MenuController::gainMana(float amount, bool opponent) { setMana(sideOf(opponent).getMana() + amount, opponent); }

void MenuController::updateDisplayMana(float dt) {
    const float mana = hud_.getMana();
    // The bar falls faster than it rises: a frame of 0.03 seconds closes a tenth of the gap
    // upwards and three tenths downwards. The cap at 1 keeps a long frame from overshooting.
    const float easingSeconds = displayMana_ < mana ? 0.3f : 0.1f;
    displayMana_ = std::lerp(displayMana_, mana, std::min(dt / easingSeconds, 1.0f));
    bar::showShare(controlBar().getManaPanel().getManaBar(), displayMana_, hud_.getManaLimit());
}

// Serves later changes too, since gainWood passes its new total through here.
void MenuController::setInitialWood(float amount) {
    hud_.wood_ = amount;
    controlBar().getWoodLabel()->setString(std::to_string(static_cast<int>(hud_.getWood())));
}

void MenuController::gainWood(float amount) {
    if (isPVP_) return;
    setInitialWood(hud_.getWood() + amount);
    ScoreBoard* board = controlBar().getScoreBoard();
    // Spending arrives as a negative amount and must not lower the score of a collecting mission.
    if (amount > 0 && board && missionIs(MissionKind::WoodCollect)) board->setScore(board->getScore() + amount);
}

bool MenuController::spendWood(float amount) {
    // Zero and negative prices are refused, as a negative one would add wood. A price equal to all
    // the wood is covered.
    const bool covered = amount > 0 && amount <= hud_.getWood();
    if (covered) gainWood(-amount);
    return covered;
}

void MenuController::gainExtWood(Enemy* enemy, float amount) {
    if (!isPVP_ && amount > 0) dropWood(WoodDrop::Stolen, *enemy, amount);
}

void MenuController::gainExtCrystal(Enemy* enemy, float amount) {
    // Written as a negation so that an amount that is not a number is turned away too.
    if (isPVP_ || !(amount > 0)) return;
    const int crystals = static_cast<int>(amount);
    StatisticAdapter::blueC_get("drop", crystals);
    showCrystalDrop(*enemy, crystals);
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, crystals);
    CrystalManager::flush();
}

void MenuController::setInitialLife(int lives, bool opponent) {
    sideOf(opponent).setLife(lives);
    sideOf(opponent).setInitialLife(lives);
    showLives(opponent);
}

// A negative number gives lives, which is how an arriving heart adds one.
void MenuController::reduceLife(int lives, bool opponent) {
    if (lives > 0 && !isPVP_) showLoss(lives);
    HUDInfo& side = sideOf(opponent);
    const int left = side.getLife() - lives;
    if (left < 0) corvane::cvlog("game over -_-!");
    // In an arena battle a gain stops at the initial lives, so 20 of 20 plus 1 stays 20, while
    // elsewhere it becomes 21. Neither goes below 0.
    side.setLife(std::max(isPVP_ ? std::min(left, side.getInitialLife()) : left, 0));
    showLives(opponent);
}

void MenuController::onGainLifeArrived(int index, bool opponent) {
    reduceLife(-1, opponent);
    // Hearts come in groups, and only the first one makes the counter pulse.
    if (index == 0) bar::pulse(controlBar().getHeartSprite());
}

void MenuController::showLives(bool opponent) {
    if (PvpBar* pvpBar = controlBar().getPvpBar()) {
        pvpBar->showLives(sideOf(opponent), !opponent);
    } else {
        // Without an arena bar there is one label, and it shows the player's lives whichever side
        // was named.
        controlBar().getLifeLabel()->setString(std::to_string(hud_.getLife()));
    }
}

void MenuController::addHeroAvatar(int heroId) {
    constexpr int kPlaceByArrival[HeroAvatar::kPlaces] = {0, 1, 5, 3, 4, 2, 6, 7};
    auto* avatar = add(&controlBar(), HeroAvatar::createWithHeroID(heroId), onScreen(0, 0));
    // The size is read before this portrait joins the map, so the first hero takes entry 0 and the
    // third goes to place 5, on the right. The remainder keeps the index within the table beyond
    // eight heroes.
    avatar->placeAvatar(kPlaceByArrival[heroAvatars_.size() % HeroAvatar::kPlaces]);
    heroAvatars_[heroId] = avatar;
    updateHeroAvatar();
}

void MenuController::updateHeroAvatar() {
    for (const auto& [id, avatar] : heroAvatars_) avatar->refresh();
}
