/*
 * Drives a tower through building, idling, attacking, using a skill and being stunned. init()
 * loads the figures of one level, born() makes the node and its overlays, and update() then runs
 * the step of the current state. setTowerState() changes what is visible and starts the work of
 * the new state. An idle tower waits out its countdown, locks an enemy and begins a swing;
 * attack() is called at the strike, and its answer decides whether the tower has to wait again.
 * upgrade() passes through init() once more and rebuilds the art.
 */
#include "units/towers/Tower.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapLayer.h"
#include "battle/map/Portal.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "hud/UpgradeLayer.h"
#include "pets/PetAdapter.h"
#include "skills/SkillFactory.h"
#include "skills/buffers/StatBuffers.h"
#include "tasks/AchievementAdapter.h"
#include "tutorial/TutorialAdapter.h"
#include "units/enemies/Enemy.h"
#include "units/towers/BarracksTower.h"

using namespace engine;

namespace {

constexpr float kBuildTime = 1;

/// Scenery that is a tower only by its class, and is simply there when the battle opens.
bool appearsQuietly(const std::string& name) {
    return name == "trash" || name == "volcano" || name == "shooter_base" || name == "shooter_base_hard";
}

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void discard(RefPtr<Sprite>& sprite) {
    if (sprite) sprite->removeFromParent();
    sprite = nullptr;
}

} // namespace

Tower::Tower() : Unit(s_towerIDBegin++) {}

Tower::~Tower() = default;

void Tower::init(const TowerProto& proto, int level) {
    name_ = proto.name;
    setLevel(level);
    maxLevel_ = proto.getMaxLevel();
    soldEnable_ = proto.soldEnable;
    menuEnable_ = proto.menuEnable;
    isNeutral_ = proto.isNeutral;
    displayInfo_ = proto.displayInfo;

    const TowerProperty* property = proto.getProperty(level);
    // Without data for this level, the stats keep their earlier values although the name, level
    // and flags above are already set.
    if (!property) return;
    setHP(property->hp);
    setBaseAttack(property->baseAttack);
    setBaseAttackInterval(property->attackInterval);
    setCost(property->cost);
    upgradePrice_ = property->upgradePrice;
    sellPrice_ = property->sellPrice;
    setBaseAttackRange(property->range);
    // A width of zero means that the level brings no bounds, and the earlier ones stay.
    if (property->bound.size.width != 0) initBound(property->bound);
    attOffset_ = towerOffset(property->attOffset);
    SkillFactory::getInstance()->initUnitSkills(this, property->skillInfos, 1);
    SkillFactory::getInstance()->initUnitSkills(this, property->hiddenSkillInfos, 1);
}

const TowerProperty* Tower::getProperty() const {
    return UnitFactory::getInstance()->getTowerProperty(name_, getLevel(), getpvpFT());
}

void Tower::born() {
    Unit::born();
    // The node has to exist before the touch listener, the overlays and the building bars, which
    // are all put on it.
    createNode(BattleMgr::s_tower_scale);
    if (const auto site = battle::sitePosition(portalIndex_)) placeAt(*site);
    if (menuEnable_) node_->addTouchListener([this](const Touch& touch) { return onTouchBegan(touch); });
    addOverlays();
    // A tower that must be built leaves here without taking its site; completeBuilding() does that
    // later.
    if (needConstruct_) return setTowerState(TowerState::Building);
    if (!appearsQuietly(name_)) addAutoRemoveAnimation("upgradetower", position_);
    takeSite();
}

Node* Tower::createDefaultNode() {
    Sprite* body = Sprite::createWithSpriteFrame(getIdleFrame());
    // Without an idle frame there is no sprite, and the tower falls back to the plain node of
    // Unit.
    if (!body) return Unit::createDefaultNode();
    body->setScale(artScale());
    return body;
}

Sprite* Tower::addCentered(Sprite* sprite, int z) {
    attach(sprite, node_, node_->getContentCenter(), z);
    return sprite;
}

void Tower::addOverlays() {
    const auto overlayFor = [this](Action* animation) {
        return addCentered(Sprite::createWithSpriteFrame(firstFrameOf(animation)));
    };
    overlapSprite_ = overlayFor(getOverlapAnim());
    runOnBattleClock(overlapSprite_, looped(getOverlapAnim()));
    idleOverlaySprite_ = overlayFor(getIdleOverlapAnim());
    // Without this overlay, stepAttack() plays the swing on the tower's own node.
    attackOverlaySprite_ = animationKeys().isOverlayAttack ? overlayFor(getAttackAnim()) : nullptr;
    setShown(attackOverlaySprite_, false);
}

void Tower::removeOverlays() {
    for (auto* sprite : {&overlapSprite_, &idleOverlaySprite_, &attackOverlaySprite_}) discard(*sprite);
}

void Tower::takeSite() {
    setTowerState(TowerState::Idle);
    if (Portal* portal = battle::portal(portalIndex_)) portal->setPortalState(PortalState::Occupied);
    PetAdapter::addPetIconWhenBuild(this);
}

void Tower::upgrade() {
    if (getLevel() >= maxLevel_) return;
    setLevel(getLevel() + 1);
    if (const TowerProto* proto = UnitFactory::getInstance()->getTowerProto(name_, getpvpFT())) {
        // init() is virtual, so a subclass reads its own extra values for the new level here too.
        StatBuffer::beneath(*this, [&] { init(*proto, getLevel()); });
    }
    // These were loaded for the old level. They must be dropped before addOverlays(), which would
    // otherwise take its first frames from the old art.
    for (auto* animation : {&idleAnim_, &idleOverlapAnim_, &overlapAnim_, &attackAnim_}) animation->reset();
    removeOverlays();
    restoreIdleFrame();
    if (node_) addOverlays();
    setTowerState(TowerState::Idle);
    PetAdapter::removePetIconWhenUpgrade(this);
    PetAdapter::addPetIconWhenBuild(this);
    addAutoRemoveAnimation("upgradetower", position_);
    showInfo();
}

void Tower::setTowerState(TowerState state) {
    // Repeating a state does nothing, so a running swing or build isn't restarted. UsingSkill is
    // let through, so that a skill used during another still clears the callbacks.
    if (state == state_ && state != TowerState::UsingSkill) return;
    state_ = state;
    // The body is hidden by opacity and not by visibility, because the building bars are children
    // of this node and would vanish with it.
    if (node_) node_->setOpacity(state == TowerState::Building ? 0 : 255);
    setShown(overlapSprite_, state != TowerState::Building);
    setShown(attackOverlaySprite_, state == TowerState::Attacking);
    if (idleOverlaySprite_) {
        idleOverlaySprite_->setVisible(state == TowerState::Idle || state == TowerState::Stunned);
        // Back to the first frame with its animation stopped, so the next idle spell starts from
        // the beginning.
        idleOverlaySprite_->setSpriteFrame(firstFrameOf(getIdleOverlapAnim()));
        stop(getIdleOverlapAnim());
    }
    switch (state) {
        case TowerState::Building: beginBuilding(); break;
        case TowerState::Attacking: beginAttack(); break;
        case TowerState::UsingSkill: clearSkillCallbacks(); break;
        case TowerState::Stunned: restoreIdleFrame(); break;
        case TowerState::Idle:
        case TowerState::Unborn: break;
    }
}

void Tower::update(float dt) {
    // Skills advance in every state, even while building. They and the idle step get hasted time:
    // a dt of 0.02 at a haste of 1.5 counts as 0.03. Building gets the plain dt, so haste doesn't
    // shorten it.
    updateSkills(dt * haste());
    switch (state_) {
        case TowerState::Building: stepBuilding(dt); break;
        case TowerState::Idle: stepIdle(dt * haste()); break;
        case TowerState::Attacking: stepAttack(dt); break;
        case TowerState::UsingSkill: stepSkill(dt, 1); break;
        case TowerState::Stunned:
        case TowerState::Unborn: break;
    }
}

void Tower::beginBuilding() {
    // From here on node_ is used unchecked, so the Building state may be entered only once the
    // node exists, as in born().
    buildTimeLeft_ = kBuildTime;
    lifeBarBg_ = makePicture("lifebar_tower_bg.png");
    lifeBar_ = makePicture("lifebar_tower.png");
    // Centres the bars although they are anchored at their lower left corner. With the node's
    // centre at 50 and the bar's at 20, the corner lies at 30 and the bar spans 30 to 70.
    const Vec2 corner(node_->getContentCenter().x - lifeBar_->getContentCenter().x,
                      node_->getAnchorPointInPoints().y + 40);
    for (Sprite* bar : {lifeBarBg_.get(), lifeBar_.get()}) {
        bar->setAnchorPoint({0, 0});
        attach(bar, node_, corner, 1);
    }
    // Anchored on the left, the bar grows to the right as stepBuilding() raises this scale to 1.
    lifeBar_->setScaleX(0);
}

void Tower::stepBuilding(float dt) {
    // The step that uses up the time still draws the full bar, and the next one completes the
    // building.
    if (buildTimeLeft_ <= 0) return completeBuilding();
    buildTimeLeft_ = std::max(buildTimeLeft_ - dt, 0.0f);
    lifeBar_->setScaleX(1 - buildTimeLeft_ / kBuildTime);
}

void Tower::completeBuilding() {
    // Entering the idle state makes the body visible again before the bars are taken away.
    takeSite();
    discard(lifeBar_);
    discard(lifeBarBg_);
    addAutoRemoveAnimation("buildtower", position_);
    const bool isBarracks = dynamic_cast<BarracksTower*>(this) != nullptr;
    offerTutorial(isBarracks);
    if (isBarracks && getLevel() == 1) corvane::playEffect("effect_barracks_build");
    AchievementAdapter::buildTower();
}

void Tower::offerTutorial(bool isBarracks) {
    BattleScene& scene = battle::scene();
    // At most one of the two lessons is offered for a finished tower, and the barracks lesson is
    // tried first.
    if (isBarracks && portalIndex_ == 3 && TutorialAdapter::needTutorial(TutorialKey::kAssambleArmy)) {
        openMenu();
        TutorialAdapter::add_assamble_army(&scene, BattleScene::kTutorialZ);
    } else if (scene.getLevelIndex() == 1 && portalIndex_ == 1 &&
               TutorialAdapter::needTutorial(TutorialKey::kFirstUpgrade)) {
        openMenu();
        TutorialAdapter::add_first_upgrade(&scene, BattleScene::kTutorialZ);
    }
}

void Tower::playIdleAnimations(float overlayDt, float bodyDt) {
    Action* idle = getIdleAnim();
    if (!idle) return;
    play(getIdleOverlapAnim(), idleOverlaySprite_, overlayDt);
    playOnBody(idle, bodyDt);
}

void Tower::stepIdle(float dt) {
    playIdleAnimations(dt, dt);
    // The step that ends the countdown doesn't search yet: with 0.01 left, a step of 0.02 leaves
    // -0.01, and the next update looks for an enemy.
    if (attackCountdown_ > 0) {
        attackCountdown_ -= dt;
    } else if (findEnemy(position_, getAttackRange())) {
        setTowerState(TowerState::Attacking);
    } else {
        eId_ = kNoUnit;
    }
}

void Tower::beginAttack() {
    restartSwing();
    if (attackOverlaySprite_) attackOverlaySprite_->setSpriteFrame(firstFrameOf(getAttackAnim()));
}

void Tower::stepAttack(float dt) {
    if (!checkEnemy() && !findEnemy(position_, getAttackRange())) returnToIdle();
    // Called for its side effect: loading the animation fills attackFrames_, which the next test
    // reads.
    getAttackAnim();
    // An attack without frames strikes at once. If it fails, the countdown is left as it was and
    // the idle step may search again straight away.
    if (attackFrames_.duration() == 0) {
        hitDone_ = attack();
        if (hitDone_) attackCountdown_ = getAttackInterval();
        return returnToIdle();
    }
    const Swing swing = advanceSwing(attackOverlaySprite_ ? attackOverlaySprite_.get() : node_.get(), dt);
    if (swing.strikes) hitDone_ = attack();
    // A strike that hit nothing costs no waiting time.
    if (swing.strikes && !hitDone_) {
        attackCountdown_ = 0;
        returnToIdle();
    }
    if (swing.ends) {
        // The time spent on the swing counts towards the interval: 1.5 less 0.6 leaves 0.9. A
        // swing longer than the interval gives a negative value, and the idle step searches at
        // once.
        attackCountdown_ = getAttackInterval() - attackAnimElapsed_;
        returnToIdle();
    }
}

// Deals no damage itself; it just reports whether the locked enemy still exists. Subclasses supply
// the shot.
bool Tower::attack() { return target() != nullptr; }

// Looked up by id on each call, so an enemy that has left the list gives null and not a dangling
// pointer. Callers have to check for it.
Enemy* Tower::target() const { return battle::enemies().getEnemies().find(eId_); }

bool Tower::findEnemy(Vec2 center, float radius) { return lockEnemy(center, radius, EnemyController::kNearestToExit); }

bool Tower::checkEnemy() {
    // While this holds, stepAttack() doesn't search again, so the tower stays with its enemy even
    // if another gets nearer to the exit.
    const Enemy* enemy = target();
    return enemy && !enemy->isDead() && !enemy->getHiding() && canKeepInRange(*enemy);
}

std::vector<Enemy*> Tower::otherEnemiesInRange() const {
    auto enemies = battle::enemies().searchEnemiesInRange(position_, getAttackRange(), false, getpvpFT());
    // The locked enemy is left out, so that towers with several shots can give it the first and
    // spread the rest.
    std::erase(enemies, target());
    return enemies;
}

float Tower::getExtraAttackRange() const {
    const Portal* portal = battle::portal(portalIndex_);
    return portal ? portal->getExtRange() : 0;
}

bool Tower::getCanUseSkill() const {
    return Unit::getCanUseSkill() && state_ != TowerState::Building && state_ != TowerState::UsingSkill &&
           state_ != TowerState::Stunned;
}

void Tower::useSkillOnce(const std::string& key, float interval, float timeScale) {
    if (dead_) return;
    Unit::useSkillOnce(key, interval, timeScale);
    setTowerState(TowerState::UsingSkill);
}

const TowerAnimationKeys& Tower::animationKeys() const {
    // The result is a reference, so a tower without data needs an empty set that outlives the
    // call.
    static const TowerAnimationKeys none;
    const TowerProperty* property = UnitFactory::getInstance()->getTowerProperty(name_, getLevel());
    return property ? property->keys : none;
}

std::string Tower::getDefaultUseSkillAnimKey() const { return animationKeys().attack; }

SpriteFrame* Tower::getIdleFrame() { return firstFrameOf(getIdleAnim()); }

Action* Tower::getIdleAnim() {
    return idleAnim_.get([this] { return looped(loadAnimation(animationKeys().idle)); });
}

Action* Tower::getIdleOverlapAnim() {
    return idleOverlapAnim_.get([this] { return looped(loadAnimation(animationKeys().idleOverlap)); });
}

Action* Tower::getOverlapAnim() {
    return overlapAnim_.get([this] { return loadAnimation(animationKeys().overlap); });
}

Action* Tower::getAttackAnim() {
    return attackAnim_.get([this] {
        const std::string& key = animationKeys().attack;
        // Stored in the same load as the animation, so that the frame data and the art belong to
        // the same level.
        attackFrames_ = frameDataOf(key);
        return looped(loadAnimation(key));
    });
}

Action* Tower::getAnimation(TowerState state) {
    if (state == TowerState::Idle) return getIdleAnim();
    return state == TowerState::Attacking || state == TowerState::UsingSkill ? getAttackAnim() : nullptr;
}

bool Tower::containsTouch(const Touch& touch) const {
    const auto* body = dynamic_cast<Sprite*>(node_.get());
    // The plain fallback node is not a sprite and can't be touched.
    if (!body) return false;
    const Size size = body->getTextureRect().size;
    // The touch area is the frame's size centred on the anchor point. A frame of 60 by 80 with its
    // anchor at (30, 20) covers x from 0 to 60 and y from -20 to 60.
    return Rect(body->getAnchorPointInPoints() - size.center(), size).contains(body->convertTouchToNodeSpace(touch));
}

bool Tower::openMenu() {
    UpgradeLayer* menu = battle::scene().getUpgradeLayer();
    return menu && menu->displayTower(this);
}

bool Tower::onTouchBegan(const Touch& touch) {
    if (state_ == TowerState::Building || state_ == TowerState::Stunned || !containsTouch(touch)) return false;
    if (openMenu()) {
        runOnBattleClock(node_, hopAction(artScale() * BattleMgr::s_tower_scale));
        showInfo();
    }
    // A touch on the tower is reported as taken even if the menu didn't open.
    return true;
}
