/*
 * Runs the boss's body and ties it to the separate enemies that hold its corners' health. At birth
 * the stored health of the war is split into a body share and up to four legs, found again later
 * by unit id. Blows go to the corners first, and each update sums the five parts again into the
 * health that the life bar shows. The legs are drawn by skeletons attached to the body, so their
 * places follow its bones. The health of all parts leaves and enters through getHPsLeft and
 * setHPsLeft, which the war manager uses when it syncs.
 */
#include "worldboss/WDBoss.h"

#include <cmath>

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/level/EnemyInfo.h"
#include "battle/map/MapLayer.h"
#include "framework/Random.h"
#include "hud/MenuLayer.h"
#include "skills/Moves.h"
#include "skills/enemy/Nightmare.h"
#include "worldboss/WDBossLimbs.h"
#include "worldboss/WDBossMgr.h"

using namespace engine;

namespace {

// The leg skeletons take the tags -10000 to -10003 by depth, and getLegNode finds them by the same
// subtraction.
constexpr int kFirstLegNodeTag = -10000;
/// Back to front.
constexpr std::array kLegNodeOrder{Corner::LeftUp, Corner::RightUp, Corner::LeftDown, Corner::RightDown};
constexpr float kEndlessNightmare = 99999;

// Part 0 is the body, so LeftUp is part 1 and RightDown part 4.
size_t partIndex(Corner corner) { return static_cast<size_t>(corner) + 1; }
// Drawing depth differs from the enum's order: LeftDown has the value 1 but depth 2.
int depthOf(Corner corner) {
    return static_cast<int>(std::ranges::find(kLegNodeOrder, corner) - kLegNodeOrder.begin());
}
bool isUpper(Corner corner) { return corner == Corner::LeftUp || corner == Corner::RightUp; }

// Adds up as long and converts once, so that rounding to float happens only on the final total.
float sum(const WDBossParts& parts) {
    long total = 0;
    for (const auto& part : parts) total += part.getValue();
    return static_cast<float>(total);
}

float spanningScale(const Node& bar) { return toScreen({960, 0}).x / bar.getContentSize().width; }
int sortOffset(float designHeight) { return static_cast<int>(toScreen({0, designHeight}).y); }

} // namespace

std::string nameOf(Corner corner) {
    constexpr PerCorner<const char*> kNames{{"left_up", "left_down", "right_up", "right_down"}};
    return kNames[corner];
}

WDBoss* WDBoss::find(int id) { return dynamic_cast<WDBoss*>(enemyById(id)); }

void WDBoss::born() {
    corvane::playEffect("wdboss_birth");
    Enemy::born();
    hurtFlashEnabled_ = true;
    placeAt({480, 443.52});
    restoreSortOffset();
    moveLifeBarToTop();

    auto* war = WDBossMgr::getInstance();
    war->setWDBossId(getID());
    const WDBossParts left = war->getHpsLeftBefore();
    // Without health in the match info, what is left now also serves as the full health.
    const WDBossParts full = war->getMatchInfo().hp.value_or(left);
    setHP(sum(full));
    // The body's share is kept apart because the unit's own health holds the sum of all five
    // parts.
    bodyHpLeft = left[0];
    setHPLeft(sum(left));
    // A corner with no health left gets no leg unit, but addLegNodes still draws it, with skin
    // "2".
    for (const Corner corner : kCorners) {
        const size_t part = partIndex(corner);
        if (left[part].getValue() > 0) addLeg(corner, full[part].getValue(), left[part].getValue());
    }
    shakeMap(0.8f, 0.02f, 5, 4);
    addLegNodes(left);
}

void WDBoss::restoreSortOffset() {
    if (node_) node_->setSortOffset(sortOffset(-0.25f * bound_.size.height));
}

void WDBoss::moveLifeBarToTop() {
    Node* controls = battle::scene().getMenuLayer();
    if (!controls) return;
    for (Sprite* bar : {getLifebarBg(), getLifebar()}) {
        bar->removeFromParent();
        controls->addChild(bar);
        bar->setVisible(true);
        bar->setAnchorPoint({0, 1});
        bar->setPosition(toScreen({0, 576}));
        bar->setScaleX(spanningScale(*bar));
        bar->setScaleY(artScale());
    }
}

void WDBoss::addLeg(Corner corner, float health, float healthLeft) {
    EnemyInfo info;
    info.name = "WDBossLeg";
    info.position = getPosOfBone(nameOf(corner), {0, isUpper(corner) ? -4.0 : 0.0});
    auto* leg = dynamic_cast<WDBossLeg*>(battle::enemies().produceEnemy(info));
    if (!leg) return;
    leg->setWDBossId(getID());
    const int legId = leg->getID();
    // Only the id is kept, not the pointer. Every later access looks the leg up again, so one that
    // has left the battle comes back as null.
    switch (corner) {
        case Corner::LeftUp: left_up_leg_id = legId; break;
        case Corner::LeftDown: left_down_leg_id = legId; break;
        case Corner::RightUp: right_up_leg_id = legId; break;
        case Corner::RightDown: right_down_leg_id = legId; break;
    }
    // The upper legs stand behind the body, which draws them: their own figures would show through.
    if (Node* node = leg->getNode(); node && isUpper(corner)) {
        node->setOpacity(0);
        node->setSortOffset(sortOffset(corner == Corner::LeftUp ? -50 : -60));
    }
    leg->setHP(health);
    leg->setHPLeft(healthLeft);
}

void WDBoss::addLegNodes(const WDBossParts& health) {
    for (const Corner corner : kLegNodeOrder) {
        constexpr PerCorner<const char*> kSkeletons{{"spine/worldboss/left_up.json", "spine/worldboss/left_down.json",
                                                     "spine/worldboss/right_up.json",
                                                     "spine/worldboss/right_down.json"}};
        Node* leg = makeSkeleton(kSkeletons[corner], "spine/worldboss.atlas",
                                 health[partIndex(corner)].getValue() > 0 ? "1" : "2");
        if (!leg) continue;
        leg->setName(SkAnimate::kSubNodeName);
        leg->setTag(kFirstLegNodeTag - depthOf(corner));
        // The last argument runs from -4 for LeftUp to -1 for RightDown, which keeps the back to
        // front order.
        attach(leg, node_, {}, depthOf(corner) - static_cast<int>(kCorners.size()));
    }
}

Node* WDBoss::createDefaultNode() {
    Node* node = Enemy::createDefaultNode();
    const Size whole = bound_.size;
    // Keeps the middle 60% of the width: a bound 200 wide becomes 120 wide and starts 40 further
    // in. The local strike point below is taken before the height loses its 10.
    initBound({bound_.origin + Vec2(0.2 * whole.width, 0), {0.6 * whole.width, whole.height}});
    localStrikePoint_.y = bound_.minY() + 0.25f * whole.height;
    bound_.size.height -= 10;
    return node;
}

Vec2 WDBoss::getStrikePoint() const { return position_ + artOffset({0, 0.25 * bound_.size.height}); }

void WDBoss::removeNode() {
    Enemy::removeNode();
    for (Sprite* bar : {getLifebar(), getLifebarBg()}) {
        if (bar) bar->removeFromParent();
    }
}

void WDBoss::updateLifeBar() {
    Enemy::updateLifeBar();
    // Stretches the scale that the base method has just left, so that call has to come first.
    if (Sprite* bar = getLifebar()) bar->setScaleX(bar->getScaleX() * spanningScale(*bar));
}

void WDBoss::update(float dt) {
    // Comes before the base update, so that whatever runs there has the attack that fits the
    // present health.
    rageByLostHealth();
    Enemy::update(dt);
    if (!node_) return;
    for (const Corner corner : kCorners) {
        if (Enemy* leg = shown(getLeg(corner)))
            leg->placeAt(getPosOfBone(nameOf(corner), {0, corner == Corner::LeftUp ? -5.0 : 0.0}));
    }
    // Replaces the running total by the true sum, which takes in what the corners have lost by
    // blows aimed at them directly.
    setHPLeft(sum(getHPsLeft()));
    updateLifeBar();
}

void WDBoss::rageByLostHealth() {
    // The attack is remembered once, while the stored value is still negative. Each later call
    // multiplies this original, so the factors never build on one another.
    if (originAttack.getValue() < 0) originAttack = getBaseAttack();
    // Counts full tenths of health lost: with 650 left of 1000, 350 / 100 is cut to 3 and the
    // attack is tripled. Below two tenths the factor is 1, and at no health it is 10.
    const float tenthsLost = getHP() > 0 ? std::trunc((getHP() - getHPLeft()) / (getHP() / 10)) : 0;
    setBaseAttack(originAttack.getValue() * std::clamp(tenthsLost, 1.0f, 10.0f));
}

void WDBoss::hurt(float damage, HurtType type, HurtBy by, int attackerId) {
    if (damage <= 0) return;
    // The defenders are gathered before any is hurt, so a corner that falls during the loop does
    // not change the others' shares. A blow of 90 on three corners costs each 30.
    std::vector<Enemy*> defenders;
    for (const Corner corner : kCorners) {
        if (Enemy* defender = getDefender(corner)) defenders.push_back(defender);
    }
    for (Enemy* defender : defenders) defender->hurt(damage / defenders.size());

    // Until the next update the sum still counts corners that have just fallen, so the body's own share is used.
    if (defenders.empty()) setHPLeft(bodyHpLeft.getValue());
    const float before = getHPLeft();
    Enemy::hurt(damage, type, by, attackerId);
    // The corners have counted this damage for the war in their own hurt, so adding it here would
    // count it twice. The body's share stays untouched.
    if (!defenders.empty()) return updateLifeBar();

    // Reached only with no corner alive, when the unit's health was set to the body's share before
    // the blow. What remains is therefore the new share.
    bodyHpLeft = static_cast<long>(getHPLeft());
    addWarDamage(before - getHPLeft());
    beginEndlessNightmare();
}

void WDBoss::beginEndlessNightmare() {
    auto* nightmare = dynamic_cast<Nightmare*>(getSkill("Nightmare"));
    // Each blow on the bare body comes here. The duration doubles as the mark that the change is
    // made, so the skill's clock is moved forward only once.
    if (!nightmare || nightmare->getDuration() == kEndlessNightmare) return;
    nightmare->setDuration(kEndlessNightmare);
    nightmare->setElapsed(nightmare->getCoolDown());
}

void WDBoss::die() {
    Enemy::die();
    shakeMap(1.5f, 0.04f, 7, 5);
    // Reports the last damage at once instead of leaving it to the next timed sync.
    WDBossMgr::getInstance()->syncStatus(false);
}

void WDBoss::setRoleState(RoleState state) {
    // Attacking is never entered: only the countdown starts again, and the present state stays.
    if (state == RoleState::Attacking) {
        attackCountdown_ = getAttackInterval();
        return;
    }
    BufferController& buffers = battle::buffers();
    // A skill under way can't be broken by dizziness or frost. Their buffers are removed as well
    // as the state refused.
    if (isInState(this, RoleState::UsingSkill) && (state == RoleState::Dizzy || state == RoleState::Frozen)) {
        buffers.removeAllBuffersFromTarget(getID(), BufferUniqueType::Dizzy);
        buffers.removeAllBuffersFromTarget(getID(), BufferUniqueType::Freeze);
        return;
    }
    Enemy::setRoleState(state);
    if (!isInState(this, RoleState::UsingSkill)) return;
    // Reached when the boss is using a skill after the change. It strips the buffers from the body
    // and the legs, but not from the heads.
    buffers.removeAllBuffersFromTarget(getID());
    for (const Corner corner : kCorners) {
        if (const int legId = legIdOf(corner); legId != kNoUnit) buffers.removeAllBuffersFromTarget(legId);
    }
}

bool WDBoss::getCanUseSkill() const {
    return Unit::getCanUseSkill() && !dead_ && isInPlay() && !isHeld() && !isInState(this, RoleState::UsingSkill);
}

void WDBoss::useSkillOnce(const std::string& key, float interval, float timeScale) {
    // The key stays here after the skill has ended, which is why isPlayingSkill tests the state as
    // well.
    skillAnimation_ = key;
    Enemy::useSkillOnce(key, interval, timeScale);
}

bool WDBoss::isPlayingSkill(std::string_view animation) const {
    return isInState(this, RoleState::UsingSkill) && skillAnimation_ == animation;
}

void WDBoss::onProduceEnemy(EnemyInfo& info) {
    // Only enemies with point index 0 are redirected.
    if (info.pointIndex != 0) return;
    std::vector<int> roads;
    for (const Corner corner : kCorners) {
        if (const Enemy* head = alive(getHead(corner))) roads.push_back(head->getRoadIndex());
    }
    // One living head always gives its road, and two are chosen between at random. With none, or
    // more than two, the enemy keeps the road it had.
    if (roads.size() == 1 || roads.size() == 2) info.roadIndex = roads[battleRand() % roads.size()];
}

WDBossParts WDBoss::getHPsLeft() const {
    WDBossParts health;
    health[0] = bodyHpLeft;
    for (const Corner corner : kCorners) {
        const Enemy* defender = getDefender(corner);
        // A living head answers for its corner before the leg does, and a corner with neither
        // counts 0. Fractions are cut, so 99.7 is reported as 99.
        health[partIndex(corner)] = defender ? static_cast<long>(defender->getHPLeft()) : 0L;
    }
    return health;
}

void WDBoss::setHPsLeft(const WDBossParts& health) {
    bodyHpLeft = health[0];
    setHPLeft(sum(health));
    updateLifeBar();
    for (const Corner corner : kCorners) {
        // Health for a corner without a living defender is dropped, so nothing dead is revived.
        // The total set above may still include it until the next update, and a caller that needs
        // the real figures must read getHPsLeft again.
        if (Enemy* defender = getDefender(corner)) defender->setHPLeft(health[partIndex(corner)].getValue());
    }
}

int WDBoss::legIdOf(Corner corner) const {
    // PerCorner is indexed by the enum's value, so the ids must stand in the order of Corner.
    const PerCorner<int> ids{{left_up_leg_id, left_down_leg_id, right_up_leg_id, right_down_leg_id}};
    return ids[corner];
}

int WDBoss::headIdOf(Corner corner) const {
    const PerCorner<int> ids{{left_up_head_id, left_down_head_id, right_up_head_id, right_down_head_id}};
    return ids[corner];
}

Enemy* WDBoss::getLeg(Corner corner) const { return enemyById(legIdOf(corner)); }

Enemy* WDBoss::getHead(Corner corner) const { return enemyById(headIdOf(corner)); }

Enemy* WDBoss::getDefender(Corner corner) const {
    Enemy* head = alive(getHead(corner));
    return head ? head : alive(getLeg(corner));
}

int WDBoss::countLostLegs() const {
    // A leg that has died but not yet left the battle is not counted as lost.
    return static_cast<int>(std::ranges::count_if(kCorners, [this](Corner corner) { return !getLeg(corner); }));
}

bool WDBoss::isEngaged() const {
    return hasFoe(this) || std::ranges::any_of(kCorners, [this](Corner corner) { return hasFoe(getLeg(corner)); });
}

Vec2 WDBoss::getPosOfLeg(std::string_view name) const {
    for (const Corner corner : kCorners) {
        if (const Enemy* leg = getLeg(corner); leg && nameOf(corner) == name) return leg->getPosition();
    }
    return position_;
}

SkeletonAnimation* WDBoss::getLegNode(Corner corner) const {
    return node_ ? dynamic_cast<SkeletonAnimation*>(node_->getChildByTag(kFirstLegNodeTag - depthOf(corner))) : nullptr;
}

// Measured from the body rather than through the screen, so that a shaking map moves nothing.
Vec2 WDBoss::getPosOfBone(const std::string& bone, Vec2 offset) const {
    if (!node_) return position_;
    // The offset is added before scaling, so it is given in the skeleton's own units.
    return position_ +
           artOffset((boneWorldPosition(node_, bone) + offset) * (getBodyScale() * BattleMgr::s_role_scale));
}

void WDBoss::setLegStates(RoleState state) {
    for (const Corner corner : kCorners) {
        // Dead legs are passed over, so that restoreAllLegs can't set one standing again.
        if (Enemy* leg = alive(getLeg(corner))) leg->setRoleState(state);
    }
}

void WDBoss::showLowerLifeBars(bool shown) {
    for (const Corner corner : {Corner::LeftDown, Corner::RightDown}) {
        if (const Enemy* leg = alive(getLeg(corner))) fadeLifeBar(*leg, shown);
    }
}
