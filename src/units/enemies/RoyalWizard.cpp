/*
 * Shows a captive with a wizard whose wave entry asks for one, and gives lives when he is killed.
 * The cage is made first, because the captive's place is taken from one of its bones; update then
 * carries her along after each step. On death she is handed over to a farewell that ends in hearts
 * flying to the life counter. If she is still held when he turns Dead or his node is removed, she
 * just disappears.
 */
#include "units/enemies/RoyalWizard.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/level/LevelInfo.h"
#include "engine/Engine.h"
#include "hud/FieldStrikes.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "tasks/AchievementAdapter.h"

using namespace engine;

namespace {

constexpr int kLivesGiven = 3;
constexpr int kHeartZ = 100;
/// From the cage's bone down to the captive's feet, in art pixels.
constexpr Vec2 kCaptiveDrop{0, -25};

// Runs a fade, a scaling and a flight side by side on one heart. The flight lasts a second after
// the wait, so hearts 0, 1 and 2 arrive after 1.1, 1.2 and 1.3 seconds. Only the flight removes
// the heart, and the fade ends 0.1 seconds before that.
void sendHeart(Vec2 from, int index) {
    Sprite* heart = makePicture("ui_hp.png");
    heart->setPosition(toScreen(from));
    heart->setOpacity(156);
    heart->setScale(0.3f * artScale());
    battle::scene().getMenuLayer()->addChild(heart, kHeartZ);

    const float wait = 0.1f * index + 0.1f;
    const auto eased = [index](Action* action) { return easeOut(action, 1 + 0.2f * index); };
    const auto arrive = [index] { battle::menu().onGainLifeArrived(index, false); };
    runOnBattleClock(heart, fadeTo(1 + 0.1f * index, 255));
    runOnBattleClock(heart,
                     sequence(delay(wait), eased(scaleTo(0.6f, 0.5f * artScale())), eased(scaleTo(0.4f, artScale()))));
    runOnBattleClock(heart, sequence(delay(wait), eased(moveBy(0.6f, {0, 70})),
                                     eased(moveTo(0.4f, toScreen(strikes::kLifeCounter))), call(arrive), removeSelf()));
}

void giveThanks(Vec2 point) {
    // Saved before the layer is checked, so the achievement doesn't depend on the hearts being
    // shown.
    AchievementAdapter::saveMilkSister();
    if (!battle::scene().getMenuLayer()) return;
    for (int i = 0; i < kLivesGiven; ++i) sendHeart(point, i);
}

} // namespace

void RoyalWizard::init(const EnemyProto& proto, const EnemyInfo& info) {
    Enemy::init(proto, info);
    const auto entry = info.extProperty.find("withWoman");
    // Only the exact text "true" counts; a missing entry means no captive.
    withWoman_ = entry != info.extProperty.end() && entry->second == "true";
}

void RoyalWizard::born() {
    Enemy::born();
    if (!withWoman_) return;
    addCage();
    addCaptive();
}

void RoyalWizard::addCage() {
    const auto cage = makeSkeletonEffect("girl_imprisoned");
    if (!cage) return;
    attach(cage.node, node_, localFootPoint_, kAttachedEffectZ);
    cage.loop();
    prisonNode_ = cage.node;
    // Taken once, so she keeps this place and doesn't follow the bone as the cage's animation
    // loops.
    prisonBonePos_ = bonePosition(cage.node, "bone17");
}

void RoyalWizard::addCaptive() {
    const auto woman = makeFrameEffect("Woman_side_float");
    if (!woman) return;
    womanSprite_ = woman.node;
    womanSprite_->setScale(roleArtScale());
    battle::unitLayer()->addChild(womanSprite_, kHeroZ);
    woman.loop();
    carryCaptive();
}

void RoyalWizard::update(float dt) {
    Enemy::update(dt);
    // Follows the base step, so that she is placed by this frame's position.
    if (womanSprite_) carryCaptive();
}

Vec2 RoyalWizard::captivePoint(Vec2 pixels) const {
    return getFootPoint() + roleOffset(prisonBonePos_ + kCaptiveDrop + pixels);
}

void RoyalWizard::carryCaptive() const {
    womanSprite_->setPosition(toScreen(captivePoint()));
    womanSprite_->setSortOffset(static_cast<int>(1 - artOffset(prisonBonePos_ + kCaptiveDrop).y));
    womanSprite_->setFlippedX(isFlippedX());
}

void RoyalWizard::die() {
    Enemy::die();
    // Without a cage there is nothing to free her from; she then stays until removeCaptive.
    if (womanSprite_ && prisonNode_) freeCaptive();
}

void RoyalWizard::freeCaptive() {
    constexpr char kRelease[] = "Woman_side_release";
    constexpr char kKiss[] = "Woman_side_kiss";
    // Both members are emptied here, so that removeCaptive, which runs when the wizard turns Dead,
    // can't cut the farewell short.
    runOnBattleClock(std::exchange(prisonNode_, nullptr), fadeOut(0.4f));
    const RefPtr<Sprite> woman = std::exchange(womanSprite_, nullptr);
    // Ends the floating loop, which would go on changing her frames during the release.
    woman->stopAllActions();
    runOnBattleClock(woman,
                     sequence(loadAnimation(kRelease), keepLastFrame(loadAnimation(kKiss)), fadeOut(2), removeSelf()));
    // Fixed now and captured by value, as the wizard may be gone when the hearts set off.
    const Vec2 lips = captivePoint(Vec2(isFlippedX() ? 6 : -6, 16));
    // Waits for the whole release and for the kiss up to its key frame: 1 second and 0.5 would
    // make 1.5.
    runOnBattleClock(woman, sequence(delay(getAnimationDuration(kRelease) + getAnimationKeyFrame(kKiss)),
                                     call([lips] { giveThanks(lips); })));
}

void RoyalWizard::setRoleState(RoleState state) {
    Enemy::setRoleState(state);
    if (getRoleState() == RoleState::Dead) removeCaptive();
}

void RoyalWizard::removeNode() {
    removeCaptive();
    Enemy::removeNode();
}

void RoyalWizard::removeCaptive() {
    // She hangs on the unit layer, so she wouldn't go with the wizard's node and must be taken off
    // by hand.
    if (womanSprite_) womanSprite_->removeFromParent();
    womanSprite_ = nullptr;
    prisonNode_ = nullptr;
}
