/*
 * Kills heroes outright by swallowing them. Devour does it in a single cast, while Devourer runs a
 * chain of delayed steps: shouldAutoTriggle() gathers the spots and claims a battle-wide flag,
 * trigger() sends the wurm down, Hunt warns and bites at each spot, and Toss throws each caught
 * hero into the mouth. Hunt::surface() ends the chain by releasing the flag and showing the wurm
 * again. The steps carry ids and look units up afresh, since a unit may be gone by then.
 */
#include "skills/enemy/Devouring.h"

#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "framework/Random.h"
#include "framework/SkAnimate.h"
#include "skills/Moves.h"
#include "tasks/AchievementAdapter.h"

using namespace engine;

namespace {

/// Heroes who stand closer together than this share one eating spot.
constexpr float kSpotSpacing = 50;
constexpr float kTimeUnderground = 0.5f;
constexpr float kFirstCoolDown = 0.5f;

// The death type is set first so that it is already in place when slay() ends the hero.
void swallow(Hero& hero) {
    hero.setDeathType(DeathType::NoRemains);
    slay(hero);
}

/// Just below the feet, so that the wurm covers whoever stands there.
Vec2 holeAt(Vec2 point) { return point - Vec2(0, 1); }

/// Shows only what the wurm holds above the hole, for so long.
void showInHole(Effect& wurm, Vec2 hole, float seconds) {
    const Size ground(wurm.size().width * 3 * artScale(), wurm.size().height * 5 * artScale());
    auto* stencil = DrawNode::create();
    // The rectangle's top edge lies at the hole and the rest below it. As the clip is inverted,
    // what falls inside is hidden. With a wurm of 100 by 80 at an art scale of 1, it covers x from
    // -150 to 150 and y from -400 to 0.
    stencil->drawSolidRect({{-ground.width / 2, -ground.height}, ground}, {0, 255, 0, 255});
    auto* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    addToUnitLayer(clip, hole, kHeroZ);
    runOnBattleClock(clip, sequence(delay(seconds), removeSelf()));
    wurm.in(clip, {}, 0);
    Effect::flash("wurm_birth", hole);
}

/// Plays the owner's way into the ground or out of it, and answers how long that takes.
float burrow(const Role& owner, const char* animation, float linger) {
    Effect wurm("spine/role/json/wurm_small.json", "spine/role.atlas", animation);
    wurm.scaled(owner.getNode()->getScale()).mirrored(owner.isFlippedX());
    const float seconds = wurm.duration() + linger;
    showInHole(wurm, holeAt(owner.getPosition()), seconds);
    wurm.run(wurm.animation());
    return seconds;
}

/// The way of a hero from the ground, through the air, into the wurm's mouth.
struct Toss {
    void seize(Hero& hero, Vec2 hole) const {
        hero.setRoleState(RoleState::OutOfPlay);
        // The hero drifts away from the hole while rising and twice as far back while falling. At
        // an art scale of 1, a hero 20 to the right of the hole goes to 25 and then to 15.
        const float side = hero.getPosition().x > hole.x ? 5 : -5;
        // Both times count from the start of the wurm's animation, so 0.4 and 1.0 leave a fall of
        // 0.6 s. The clamp prevents a negative duration if the events come in the other order.
        const float fallTime = std::max(eatTime - flyTime, 0.0f);
        auto* up = easeOut(moveBy(flyTime, Vec2(side, flyPoint.y) * artScale()), 2);
        auto* down = easeIn(moveBy(fallTime, Vec2(-2 * side, eatPoint.y - flyPoint.y) * artScale()), 2);
        // The two spins add up to 540 degrees, give or take less than 45, so the hero arrives more
        // or less head down.
        auto* spinUp = easeOut(rotateBy(flyTime, 360 + rollBelow(45)), 2);
        auto* spinDown = easeIn(rotateBy(fallTime, 180 - rollBelow(45)), 2);
        // Undoes the turning and moving of the toss before the death. The hero is looked up by id
        // because something else may have killed it in the air, and then it is neither swallowed
        // nor counted.
        auto* gulp = call([id = hero.getID(), hole](Node* body) {
            body->setRotation(0);
            body->setPosition(toScreen(hole));
            Hero* prey = alive(heroById(id));
            if (!prey) return;
            swallow(*prey);
            AchievementAdapter::heroBeenEaten(prey);
        });
        runOnBattleClock(hero.getNode(), sequence(spawn(sequence(up, down), sequence(spinUp, spinDown)), gulp));
    }

    float flyTime;
    float eatTime;
    Vec2 flyPoint;
    Vec2 eatPoint;
};

/// One dive of one wurm. Whatever goes missing on the way, the last spot brings the wurm back and ends the hunt.
struct Hunt {
    void visit(const std::vector<Vec2>& spots) const {
        for (std::size_t n = 0; n < spots.size(); ++n) {
            // Starts are 0.4 s apart plus a random part below one second, so the third spot is
            // warned 0.8 to 1.8 s after the visit begins, and neighbouring spots can overlap.
            runOnField(n * 0.4f + rollBelow(150) / 150.0f,
                       [*this, spot = spots[n], last = n + 1 == spots.size()] { warn(spot, last); });
        }
    }

    void warn(Vec2 spot, bool last) const {
        auto warning = Effect("wurm_prompt").at(spot, kGroundZ);
        if (warning) warning.run(sequence(warning.animation(), warning.animation(), removeSelf()));
        // The delay matches the two runs of the warning animation. Without a warning there is no
        // bite, but the last spot still goes on to surface().
        runOnField(2 * warning.duration(), [*this, spot, last, warned = static_cast<bool>(warning)] {
            const float seconds = warned ? eat(holeAt(spot)) : 0;
            if (last) runOnField(seconds, [*this] { surface(); });
        });
    }

    /// Answers how long it takes.
    float eat(Vec2 hole) const {
        const Unit* owner = battle::unit(ownerId);
        if (!owner) return 0;
        Effect wurm("wurm_eat");
        if (!wurm) return 0;
        corvane::playEffect("burrow");
        shakeGroundHard();
        const float seconds = wurm.duration() + kTimeUnderground;
        showInHole(wurm, hole, seconds);
        wurm.run(wurm.animation());

        const Toss toss{wurm.eventTime("fly_time"), wurm.eventTime("eat_time"), bonePosition(wurm.node(), "fly_point"),
                        bonePosition(wurm.node(), "eat_point")};
        corvane::cvlog("flyTime=%f, eatTime=%f, fp={%f,%f}, ep={%f,%f}, dur=%f", toss.flyTime, toss.eatTime,
                       toss.flyPoint.x, toss.flyPoint.y, toss.eatPoint.x, toss.eatPoint.y, wurm.duration());
        // Heroes are sought at the moment of the bite, so one who has left the spot escapes and
        // one who has walked in is caught. Hidden heroes are caught too, although they are skipped
        // when the spots are chosen.
        for (Hero* hero : heroesAround(hole, radius, Hidden::Included, owner->getpvpFT())) toss.seize(*hero, hole);
        return seconds;
    }

    void surface() const {
        const Role* owner = alive(shown(battle::role(ownerId)));
        // The flag is released even if the owner is gone, because while it is set no Devourer can
        // start. The role is looked up again after the animation, and its state is reset only if
        // it is still the one set by the dive.
        runOnField(owner ? burrow(*owner, "up", 0) : 0, [id = ownerId] {
            BattleMgr::getInstance()->setDevourering(false);
            Role* wurm = alive(shown(battle::role(id)));
            if (!wurm) return;
            if (isInState(wurm, RoleState::OutOfPlay)) wurm->setRoleState(RoleState::Standing);
            wurm->getNode()->setVisible(true);
        });
    }

    int ownerId;
    int radius;
};

} // namespace

bool Devour::shouldAutoTriggle() { return swingingRole(); }

void Devour::trigger() {
    Unit* eater = owner();
    if (!eater || !alive(heroById(eater->getEId()))) return;
    cast(*eater, [](Unit& caster) {
        Hero* prey = alive(heroById(caster.getEId()));
        if (!prey) return;
        corvane::playEffect("skill_eat");
        if (caster.getName() == "Wurm") AchievementAdapter::heroBeenEaten(prey);
        swallow(*prey);
    });
}

void Devourer::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("devourerRange", devourerRange_);
    // The configured cooldown must be read before it is replaced; trigger() puts it back on the
    // first dive.
    laterCoolDown_ = getCoolDown();
    replaceCoolDown(kFirstCoolDown);
}

// This check has side effects: it rebuilds spots_ and, if there are any, claims the battle-wide
// flag. A true answer must therefore be followed by trigger(), which leads to its release.
bool Devourer::shouldAutoTriggle() {
    spots_.clear();
    auto* battle = BattleMgr::getInstance();
    if (battle->getDevourering() || !ableOwner()) return false;

    for (const Hero* hero : heroesAround({}, kAnyDistance, Hidden::Skipped, getpvpFT())) {
        const Vec2 spot =
            hero->getIsCloseFighting() ? hero->getPosition() : hero->getOriginStandingPos() + hero->getStandingOffset();
        // Only spots already kept count. Heroes at x 0, 40 and 80 give the spots 0 and 80: 40 is
        // too near to 0, and 80 is compared with 0 alone.
        if (std::ranges::none_of(spots_, [spot](Vec2 other) { return other.distance(spot) < kSpotSpacing; }))
            spots_.push_back(spot);
    }
    corvane::makeOrderless(spots_, battleRand);
    battle->setDevourering(!spots_.empty());
    return !spots_.empty();
}

void Devourer::trigger() {
    Role* wurm = shown(ownerRole());
    // The check has already claimed the flag, so giving up here has to release it.
    if (!wurm || spots_.empty()) return BattleMgr::getInstance()->setDevourering(false);
    if (!std::exchange(hasDived_, true)) replaceCoolDown(laterCoolDown_);

    wurm->setRoleState(RoleState::OutOfPlay);
    wurm->getNode()->setVisible(false);
    corvane::playEffect("burrow");
    const Hunt hunt{wurm->getID(), static_cast<int>(devourerRange_)};
    // The spots are copied because the next shouldAutoTriggle() clears spots_, possibly while this
    // hunt is still running.
    runOnField(burrow(*wurm, "down", kTimeUnderground), [hunt, spots = spots_] { hunt.visit(spots); });
}
