/*
 * Builds effects by key, sizes them from the unit's body and plays them once or in a loop. The
 * public methods choose the key, place and size. `onField` puts the effect on the unit layer,
 * apart from the unit's node, while `onBody` hangs it on that node, with a tag by which a lasting
 * one can be removed. Both hand an empty effect on untouched.
 */
#include "battle/EffectAdapter.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/Role.h"
#include "battle/map/MapInfo.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

/// Effects grow with a body in whole steps: one for every `stepWidth` pixels that it is wide, up to `most`.
float sizeSteps(const Unit& unit, int stepWidth, float most) {
    // The whole-number division drops the fraction, and the 1 gives even the narrowest body a full
    // step. With a step of 25, a width of 60 gives 2 + 1 = 3, which a `most` of 2.5 cuts to 2.5.
    return std::min<float>(static_cast<int>(unit.getBound().size.width) / stepWidth + 1, most);
}

/// Where an effect that rises from the ground begins; a flyer has no ground.
Vec2 baseOf(const Role& role) { return role.isFlying() ? role.getLocalStrikePoint() : role.getLocalFootPoint(); }

bool isShown(const Unit* unit) { return unit && unit->getNode(); }

/// The two pass the effect on, to be played.
template <class Effect>
Effect onField(Effect effect, Vec2 point, float scale) {
    if (!effect) return effect;
    addToUnitLayer(effect.node, point, kEnemyZ);
    effect.node->setScale(roleArtScale() * scale);
    return effect;
}

template <class Effect>
Effect onBody(Effect effect, const Unit& unit, Vec2 point, int z, int tag, float scale) {
    if (!effect) return effect;
    attach(effect.node, unit.getNode(), point, z);
    effect.node->setTag(tag);
    effect.node->setScale(scale);
    return effect;
}

// The height is a share of the picture, counted from its bottom: 0.375 leaves 37.5% of it below
// the point where it is placed.
FrameEffect anchoredAt(float height, const std::string& key) {
    const FrameEffect effect = makeFrameEffect(key);
    if (effect) effect.node->setAnchorPoint({0.5, height});
    return effect;
}

void addSnare(const Role* role, const std::string& key, int z, int tag) {
    if (!isShown(role)) return;
    onBody(makeFrameEffect(key), *role, role->getLocalStrikePoint(), z, tag, sizeSteps(*role, 25, 3) * 0.333f).loop();
}

} // namespace

void EffectAdapter::addDeathBodyExplosionEffect(const Role* enemy) {
    if (!enemy) return;
    const auto remains =
        onField(anchoredAt(0.375f, "death_body_explosion"), enemy->getFootPoint(), sizeSteps(*enemy, 25, 1.3f));
    if (!remains) return;
    // The burst plays at the enemies' z-order. Only then do the remains drop to the ground's, to
    // lie there for 2 seconds and fade for 1.
    Action* settle = call([](Node* node) { node->setLocalZOrder(kGroundZ); });
    runOnBattleClock(remains.node, sequence(keepLastFrame(remains.action), settle, delay(2), fadeOut(1), removeSelf()));
}

void EffectAdapter::addDeathBodyExplosion_AirEffect(const Role* enemy) {
    if (!enemy) return;
    onField(makeSkeletonEffect("body_explosion_air"), enemy->getStrikePoint(), sizeSteps(*enemy, 30, 3) * 0.333f)
        .playOnce();
}

void EffectAdapter::addDeathDisappearEffect(const Role* enemy) {
    if (!enemy) return;
    const auto puff = anchoredAt(0.41333333f, "death_disappear");
    keepLastFrame(puff.action);
    onField(puff, enemy->getStrikePoint(), sizeSteps(*enemy, 30, 1.3f)).playOnce();
}

void EffectAdapter::addEnemyEscapedEffect(const Role* enemy) {
    if (!enemy) return;
    const bool onMap8 = BattleMgr::getInstance()->getMapInfo()->getMapImage() == "images/maps/map_level_8.png";
    onField(makeSkeletonEffect(onMap8 ? "map8_disappear" : "escape_disappear"), enemy->getFootPoint(),
            sizeSteps(*enemy, 25, 3))
        .playOnce();
}

void EffectAdapter::addMaimEffect(const Role* role) {
    if (!isShown(role)) return;
    const auto shock = makeSkeletonEffect("stun_attack");
    if (!shock) return;
    // Makes the shock 0.8 times as wide as the body: a body of 50 and a picture of 100 give a
    // scale of 0.4.
    const float scale = role->getBound().size.width / shock.node->getContentSize().width * 0.8f;
    onBody(shock, *role, role->getLocalFootPoint(), kFlashZ, Node::kNoTag, scale).playOnce();
}

void EffectAdapter::addLifeRecoverEffect(const Role* role) {
    if (!isShown(role)) return;
    onBody(anchoredAt(0.22535211f, "heal"), *role, baseOf(*role), kFlashZ, kHealTag, sizeSteps(*role, 42, 3) * 0.6f)
        .playOnce();
}

void EffectAdapter::addUnitHurtEffect(const Unit* unit) {
    // While one hurt effect is still on the unit, further blows add none, so quick hits do not
    // pile up.
    if (!isShown(unit) || unit->getNode()->getChildByTag(kHurtTag)) return;
    onBody(makeFrameEffect("fxblood"), *unit, unit->getLocalStrikePoint(), kBlowZ, kHurtTag, 1).playOnce();
}

void EffectAdapter::addUnitHitEffect(const Role* role, int attackerId) {
    if (!isShown(role)) return;
    const auto spark = onBody(makeFrameEffect("fxhit"), *role, role->getLocalStrikePoint(), kBlowZ, Node::kNoTag, 0.8f);
    if (!spark) return;
    spark.playOnce();
    spark.node->setRotation(battle::roll(31) - 15);
    const Unit* attacker = battle::unit(attackerId);
    // Without its attacker the spark stays at the strike point. Otherwise it moves to the body's
    // edge on the attacker's side, at half the lower of the two heights: for a body of 40 by 60
    // and an attacker 30 high on its right, that is (20, 15) from the foot.
    if (!attacker) return;
    const bool fromRight = attacker->getPosition().x > role->getPosition().x;
    const Size body = role->getBound().size;
    spark.node->setFlippedX(fromRight);
    spark.node->setPosition(
        role->getLocalFootPoint() +
        Vec2(fromRight ? body.width : -body.width, std::min(body.height, attacker->getBound().size.height)) / 2);
}

void EffectAdapter::addBurnEffect(const Role* role) {
    if (!isShown(role)) return;
    // `sizeSteps` returns a float and is multiplied first, so 25 / 76 is never a division of whole
    // numbers, which would give 0. A width of 60 gives 2.5 * 25 / 76, about 0.82.
    onBody(anchoredAt(0.13513513f, "burn"), *role, baseOf(*role), 19, kBurnTag, sizeSteps(*role, 25, 2.5f) * 25 / 76)
        .loop();
}

void EffectAdapter::addSpeedUpEffect(const Role* role) {
    if (!isShown(role)) return;
    onBody(makeSkeletonEffect("speedup"), *role, role->getLocalFootPoint(), -2, kSpeedUpTag,
           sizeSteps(*role, 25, 2.8f) * 0.35f)
        .loop();
}

void EffectAdapter::addSpeedDownEffect(const Role* role) { addSnare(role, "speeddown", 16, kSpeedDownTag); }

void EffectAdapter::addAhrimanTwineEffect(const Role* role) { addSnare(role, "twineAndSpeedDown", 17, kTwineTag); }

Sprite* EffectAdapter::addDizzyEffect(const Unit* unit) {
    if (!isShown(unit)) return nullptr;
    const auto stars = makeFrameEffect("faint");
    if (!stars) return nullptr;
    // Tower ids lie below the first hero id. A tower's stars are made 50 wide whatever its body;
    // those of other units grow in steps.
    const bool isTower = unit->getID() < kFirstHeroId;
    const float scale = isTower ? 50 / stars.node->getContentSize().width : sizeSteps(*unit, 25, 2.5f) * 18 / 56;
    onBody(stars, *unit, {unit->getBound().midX(), unit->getBound().maxY() + 5}, 14, kDizzyTag, scale).loop();
    return stars.node;
}
