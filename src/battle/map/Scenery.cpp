/*
 * Dresses the battle scene for its level. Decorations from the map's data go to the map layer or
 * the overlay layer; then the arena editor gets its arrow, or map 4 its sword. The sword runs an
 * endless action sequence on the battle clock, and during its fall a scheduled callback moves the
 * unit and map layers along with it, until the last step puts them back at zero.
 */
#include "battle/map/Scenery.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitLayer.h"
#include "battle/map/MapInfo.h"
#include "battle/map/MapLayer.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "hud/OverlayMapLayer.h"
#include "skills/buffers/ControlBuffers.h"
#include "units/enemies/Enemy.h"

using namespace engine;

namespace {

constexpr int kSwordZ = 11;
constexpr int kCoverZ = 12;
constexpr float kSwordStageSeconds = 5;
constexpr int kSwordStages = 9;
constexpr float kSwordStunSeconds = 8;
constexpr char kShakeKey[] = "shake";

/// Places a node at a point of the field, and stretches it as the field is stretched.
void stretchAt(Node* node, Vec2 point) {
    // The screen image of the point (1, 1) gives the two scale factors, so width and height may
    // stretch differently. This needs toScreen to map the origin to itself.
    const Vec2 stretch = toScreen({1, 1});
    node->setPosition(toScreen(point));
    node->setScale(stretch.x, stretch.y);
}

void addDecoration(BattleScene& scene, const OverlapImageInfo& overlap) {
    Node* node = nullptr;
    if (overlap.name.empty()) {
        const SkeletonEffect effect = makeSkeletonEffect(overlap.effect);
        if (effect) effect.loop();
        node = effect.node;
    } else if (overlap.name != "map_level_4_part2.png") {
        node = Sprite::createWithSpriteFrameName(overlap.name);
    }
    // Null means that nothing could be made, or that the name is the one excluded above.
    if (!node) return;
    stretchAt(node, kField.center());
    if (!overlap.name.empty() && LevelAdapter::isArena(scene.getLevelIndex())) {
        node->setAnchorPoint({0, 0.5});
        node->setPositionX(0);
    }
    // Only the sign of zOrder counts: any positive value puts the node in the overlay layer at
    // kCoverZ, above the sword.
    if (overlap.zOrder > 0) {
        scene.getOverlayMapLayer()->addChild(node, kCoverZ);
    } else {
        scene.getMapLayer()->addChild(node);
    }
}

void addDirectionArrow(BattleScene& scene) {
    auto* arrow = makeSkeleton("spine/ui_battle/json/direction.json", "spine/ui_battle.atlas");
    if (!arrow) return;
    stretchAt(arrow, {624, 288});
    scene.getMapLayer()->addChild(arrow);
    runOnBattleClock(arrow, repeatForever(SkAnimate::create("animation")));
}

void stunField() {
    for (Enemy* enemy :
         battle::enemies().searchEnemiesInRangeNoAir(kField.center(), kAnyDistance, true, PVPFaction::None)) {
        const RoleState state = enemy->getRoleState();
        // Enemies that are already dizzy or frozen are passed over, so the sword does not renew
        // their state.
        if (enemy->isDead() || state == RoleState::Dizzy || state == RoleState::Frozen) continue;
        Dizzy::create(kSwordStunSeconds)->applyTo(enemy->getID());
    }
}

/// The sword gathers its strength in nine stages, then falls, shakes the field and stuns all that walks on it.
void addFallingSword(BattleScene& scene) {
    const auto [sword, idle] = makeSkeletonEffect("map4_new");
    if (!sword) return;
    stretchAt(sword, kField.center());
    scene.getOverlayMapLayer()->addChild(sword, kSwordZ);

    const float timeScale = idle->getTimeScale();
    std::vector<Action*> steps;
    for (int stage = 1; stage <= kSwordStages; ++stage) {
        // Eight waits of 5 seconds separate the nine stages, so the fall follows 40 seconds after
        // the first.
        if (stage > 1) steps.push_back(delay(kSwordStageSeconds));
        steps.push_back(
            call([=](Node* node) { node->runAction(SkAnimate::createFor(node, std::to_string(stage), timeScale)); }));
    }
    auto* fall = SkAnimate::createFor(sword, "attack", timeScale);
    const auto displaceField = [&scene](Vec2 offset) {
        scene.getUnitLayer()->setPosition(offset);
        scene.getMapLayer()->setPosition(offset);
    };
    // The stun runs as an action of its own beside the main sequence, so it strikes halfway
    // through the fall: a fall of 2 seconds stuns after 1. The scene is captured by reference and
    // must outlive the sequence.
    steps.push_back(call([=, &scene, sword = sword, impact = fall->getKeyFrameTime() / 2] {
        scene.getUnitLayer()->schedule(kShakeKey, 0, [=] { displaceField(toScreen(sword->getBonePosition("root"))); });
        corvane::playEffect("atk_sord");
        sword->runAction(sequence(delay(impact), call(stunField)));
    }));
    steps.push_back(fall);
    steps.push_back(call([=, &scene] {
        // The callback must stop before the layers return to zero, or its next run would move them
        // again.
        scene.getUnitLayer()->unschedule(kShakeKey);
        displaceField({});
    }));
    runOnBattleClock(sword, repeatForever(sequence(steps)));
}

} // namespace

void addScenery(BattleScene& scene, const MapInfo& map) {
    if (scene.getLevelIndex() == LevelAdapter::kFirstPlayLevel) return;
    for (const OverlapImageInfo& overlap : map.getOverlapImages()) addDecoration(scene, overlap);
    if (LevelAdapter::isPVPEdit(scene.getLevelIndex())) {
        addDirectionArrow(scene);
    } else if (map.getMapImage() == "images/maps/map_level_4.png") {
        addFallingSword(scene);
    }
}
