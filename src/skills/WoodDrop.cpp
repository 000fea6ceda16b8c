/*
 * Plays the reward for an enemy's wood or crystals on the menu layer, in screen coordinates.
 * Outside the arena the wood plays its animation and then flies to the counter with a particle
 * trail, and the amount is credited at the end of that flight, not when the drop starts. In the
 * arena the wood just plays out where it appeared while the enemy is slain.
 */
#include "skills/WoodDrop.h"

#include "battle/BattleScene.h"
#include "engine/Engine.h"
#include "framework/StringTunables.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/bar/BarKit.h"
#include "skills/Moves.h"

using namespace engine;

namespace {

constexpr Vec2 kWoodCounter{34, 545};
constexpr int kTrailZ = 7;
constexpr int kWoodZ = 8;
constexpr int kGainZ = 9;

Action* flyToCounter(float seconds) { return easeOut(moveTo(seconds, toScreen(kWoodCounter)), 1.8f); }

ParticleSystem* addParticlesBeside(const Node& node, const char* file, int zOrder) {
    ParticleSystem* particles = makeParticles(file, artScale());
    if (particles) particles->setPosition(node.getPosition());
    node.getParent()->addChild(particles, zOrder);
    return particles;
}

// The trail makes the same move in the same seconds as the wood and so stays with it. On arrival
// it stands at the counter, which is why the burst can take its position from the trail.
void startTrail(const Node& wood, float seconds) {
    ParticleSystem* trail = addParticlesBeside(wood, "particle/wood_trailing.plist", kTrailZ);
    runOnBattleClock(trail, sequence(flyToCounter(seconds), call([trail] {
                                         if (auto* burst = addParticlesBeside(*trail, "particle/wood.plist", kGainZ))
                                             burst->setAutoRemoveOnFinish(true);
                                         fadeParticles(trail);
                                     })));
}

void collect(float amount) {
    corvane::playEffect("effect_drop_wood");
    battle::menu().gainWood(amount);
    if (MenuLayer* controlBar = battle::scene().getMenuLayer()) bar::pulse(controlBar->getWoodSprite());
}

Effect showWood(WoodDrop kind, const Enemy& victim, Node* layer) {
    if (kind == WoodDrop::Stolen) return Effect("ui_wood").in(layer, toScreen(overHead(victim)), kWoodZ);
    auto statue = Effect("midas").in(layer, toScreen(victim.getPosition()), kWoodZ).fitWidth(35 * artScale());
    if (statue) corvane::playEffect("skill_midas");
    return statue;
}

} // namespace

void dropWood(WoodDrop kind, Enemy& victim, float amount, PVPFaction side) {
    Node* controlBar = battle::scene().getMenuLayer();
    if (Effect wood = showWood(kind, victim, controlBar)) {
        if (side != PVPFaction::None) {
            wood.node()->setPosition(wood.node()->getPosition() + battle::scene().getScrollOffset());
            wood.run(sequence(wood.animation(), delay(0.1f), removeSelf()));
            return slay(victim);
        }
        // A distance of 500 takes one second, within limits: 350 gives 0.7, 100 would give 0.2 and
        // is raised to 0.4, and 900 would give 1.8 and is cut to 1.
        const float seconds = std::clamp(victim.getPosition().distance(kWoodCounter) / 500, 0.4f, 1.0f);
        wood.run(sequence(wood.animation(), delay(0.1f), call([seconds](Node* node) { startTrail(*node, seconds); }),
                          flyToCounter(seconds), call([amount] { collect(amount); }), removeSelf()));
    } else if (side == PVPFaction::None) {
        // With no effect to carry the wood there is no flight to wait for, so the amount is
        // credited at once.
        collect(amount);
    }
    // The label drops the fraction, so 12.7 shows as +12, while collect is given the amount uncut.
    showGain(victim, static_cast<int>(amount), kYellow, controlBar);
}

void showCrystalDrop(const Enemy& victim, int amount) {
    Node* controlBar = battle::scene().getMenuLayer();
    Effect burst = showWood(WoodDrop::Stolen, victim, controlBar);
    if (burst) burst.run(sequence(burst.clip("animation2", burst.timeScale()), removeSelf()));
    showGain(victim, amount, kWhite, controlBar);
}

void showGain(const Unit& unit, int amount, Color3 color, Node* layer) {
    showGain(toScreen(unit.getStrikePoint() + Vec2(0, unit.getBound().size.height / 2 + 10)), amount, color, layer,
             kGainZ);
}

void showGain(Vec2 point, int amount, Color3 color, Node* layer, int z) {
    if (!layer) return;
    Label* label = StringTunables::makeBMF("+" + std::to_string(amount), FntName::Content);
    label->setScale(artScale());
    label->setAnchorPoint({0.5, 0});
    label->setColor(color);
    label->setPosition(point);
    layer->addChild(label, z);
    // Both actions run side by side and end together: 0.3 seconds of waiting and 1.2 of fading
    // equal the 1.5 of the rise, after which the label removes itself.
    runOnBattleClock(label, sequence(delay(0.3f), fadeOut(1.2f)));
    runOnBattleClock(label, sequence(easeOut(moveBy(1.5f, {0, 15 * artScale()}), 2), removeSelf()));
}
