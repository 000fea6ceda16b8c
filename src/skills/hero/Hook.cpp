#include "skills/hero/Hook.h"

#include "battle/BattleNodes.h"
#include "engine/Engine.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "skills/Moves.h"

using namespace engine;

namespace {

constexpr float kChainSpeed = 350;
constexpr float kGripTime = 0.1f;

Sprite* makeLink(const char* picture) {
    Sprite* link = makePicture(picture);
    link->setScale(1);
    link->setAnchorPoint({0, 0.5});
    return link;
}

/// The whole chain as one picture, which is uncovered from its head backwards.
ProgressTimer* makeChain(Sprite* head, float length) {
    const auto [width, height] = head->getContentSize();
    const int count = width > 0 ? static_cast<int>(length / width) : 0;
    std::vector<Node*> parts;
    for (int i = 0; i + 1 < count; ++i) {
        parts.push_back(makeLink("chain_2.png"));
        parts.back()->setPosition(i * width - i - 1, height / 2);
    }
    head->setPosition((count - 1) * width - count - 1, height / 2);
    parts.push_back(head);

    auto* picture = RenderTexture::create({std::trunc(length), std::trunc(height)});
    picture->render(parts);
    auto* chain = ProgressTimer::createBar(picture->getSprite(), width / length);
    chain->setMidpoint({1, 0});
    chain->setAnchorPoint({0, 0.5});
    return chain;
}

void pull(int enemyId, float damage, Vec2 to, float seconds) {
    Enemy* enemy = alive(enemyById(enemyId));
    if (!enemy) return;
    enemy->hurt(damage);
    enemy->setRoleState(RoleState::Dizzy);
    enemy->setPosition(to);
    runOnBattleClock(enemy->getNode(), moveTo(seconds, toScreen(to)));
}

void letGo(int enemyId, Vec2 point) {
    Enemy* enemy = alive(enemyById(enemyId));
    if (!enemy) return;
    enemy->setPosition(point);
    enemy->setRoleState(RoleState::Standing);
}

void throwChain(Vec2 from, const Enemy& enemy, float damage) {
    const Vec2 to = enemy.getStrikePoint();
    const Vec2 direction = (to - from).normalized();
    Sprite* head = makeLink("chain_1.png");
    const float linkLength = head->getContentSize().width;
    const float length = std::max(from.distance(to), linkLength);
    const float seconds = length / kChainSpeed;
    const Vec2 travel = direction * (length - linkLength);

    ProgressTimer* chain = makeChain(head, length);
    chain->setRotation(rotationAlong(direction));
    addToUnitLayer(chain, to - travel, kEffectZ);
    runOnBattleClock(chain, sequence(easeOut(progressTo(seconds, 100), 2), delay(kGripTime), progressTo(seconds, 0)));
    const int id = enemy.getID();
    runOnBattleClock(chain, sequence(moveBy(seconds, toScreen(travel)), delay(kGripTime),
                                     call([=] { pull(id, damage, from, seconds); }), moveBy(seconds, toScreen(-travel)),
                                     call([=] { letGo(id, from); }), removeSelf()));
}

} // namespace

void Hook::init(const PropertyMap& properties) {
    Skill::init(properties);
    damage_ = properties.getFloat("damage");
    minRange_ = properties.getFloat("minRange");
    maxRange_ = properties.getFloat("maxRange");
}

bool Hook::shouldAutoTriggle() {
    const Role* thrower = ableRole();
    if (!thrower || isInState(thrower, RoleState::Attacking)) return false;
    for (const Enemy* enemy : enemiesAround(thrower->getPosition(), maxRange_, Hidden::Skipped, getpvpFT())) {
        const bool farEnough = enemy->getPosition().distance(thrower->getPosition()) > minRange_;
        if (farEnough && !enemy->isFlying() && !hasFoe(enemy)) return aimAt(enemy);
    }
    return false;
}

void Hook::trigger() {
    Role* thrower = shown(ownerRole());
    const Enemy* chosen = alive(enemyById(getEId()));
    if (!thrower || !chosen) return;
    thrower->face(chosen->getPosition());
    castDefault(*thrower, [enemyId = getEId(), damage = damage_](Unit& caster) {
        const Enemy* enemy = alive(enemyById(enemyId));
        if (enemy) throwChain(caster.getStrikePoint(), *enemy, damage);
        return enemy != nullptr;
    });
}
