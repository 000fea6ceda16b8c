/*
 * Plays the strikes on the battle clock and hands their results to the battle as the visuals land.
 * Snow and soldiers share a helper that fires at the key frame of a skeleton effect, and where the
 * effect can't be made the result follows at once. Fire rain only gets a random delay for each
 * point here, while hearts fly as separate nodes that each report their own arrival. Nothing is
 * kept between calls.
 */
#include "hud/FieldStrikes.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "framework/AudioMgr.h"
#include "framework/Random.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/bar/BarKit.h"

using namespace engine;

namespace strikes {
namespace {

constexpr int kSnowZ = 12;
constexpr int kHeartTrailZ = 100;
constexpr int kHeartZ = 101;

void playWithKeyFrame(const SkeletonEffect& effect, std::function<void()> atKeyFrame) {
    runOnBattleClock(effect.node, sequence(delay(effect.action->getKeyFrameTime()), call(std::move(atKeyFrame))));
    effect.playOnce();
}

void sendHeart(int index, const HeartFlight& route) {
    Node* controlBar = battle::scene().getMenuLayer();
    const ui::Spot start = ui::onScreen(907, 224);
    // Only the two control points shift for the opponent; the end of the curve is the counter that
    // the caller gave.
    const auto bend = [&route](Vec2 point) {
        return toScreen(point) + Vec2(route.forOpponent ? 200 * artScale() : 0, 0);
    };
    const BezierCurve curve = index % 2 ? BezierCurve{bend({503, 174}), bend({503, 494}), route.counter}
                                        : BezierCurve{bend({686, 454}), bend({310, 278}), route.counter};
    // Built anew for the heart and for its trail, so that the two run the same path. All hearts
    // take 0.1 + 0.9 = 1 second, but the easing rate grows from 1 to 1.4 to 1.8, which spreads
    // them out on the way.
    const auto flight = [&] { return sequence(delay(0.1f), easeOut(bezierTo(0.9f, curve), 1 + 0.4f * index)); };
    // Captures copies, because it runs after this function and its reference to the route are
    // gone.
    const auto arrive = [index, forOpponent = route.forOpponent] {
        battle::menu().onGainLifeArrived(index, forOpponent);
    };

    Node* heart = ui::addPicture(controlBar, "ui_hp.png", start.z(kHeartZ));
    heart->setOpacity(156);
    runOnBattleClock(heart, fadeTo(route.fadeIn + 0.1f * index, 255));
    runOnBattleClock(heart, sequence(flight(), call(arrive), removeSelf()));
    auto* trail = ui::add(controlBar, makeParticles("particle/heart.plist", artScale()),
                          ui::Spot(start.position).z(kHeartTrailZ));
    runOnBattleClock(trail, sequence(flight(), call([trail] { fadeParticles(trail); })));
}

} // namespace

void letItSnow(std::function<void()> freeze) {
    corvane::playEffect("effect_freezeAll");
    const SkeletonEffect snow = makeSkeletonEffect("snow");
    if (!snow) return freeze();
    ui::stretch(ui::add(battle::overlayLayer(), snow.node, ui::screenCenter().z(kSnowZ)));
    playWithKeyFrame(snow, std::move(freeze));
}

void rainFire(const std::vector<Vec2>& points, PVPFaction side) {
    constexpr int kSpreadMilliseconds = 1800;
    for (Vec2 point : points) {
        // Each point draws its own delay, below 1.8 seconds.
        runAfterBattleDelay(static_cast<float>(battleRand48() % kSpreadMilliseconds) / 1000,
                            call([=] { battle::menu().callFireRain(point, false, side); }));
    }
}

bool dropSoldiers(const std::vector<Vec2>& points, PVPFaction side) {
    // Rolled once for the whole call, so the soldiers keep their places relative to each other.
    const Vec2 offset = battle::rollPoint(21, 21) - Vec2(10, 10);
    for (Vec2 point : points) {
        const auto land = [=] { battle::menu().callSolider(point + offset, false, side); };
        const SkeletonEffect arrival = makeSkeletonEffect("callSoliders");
        if (!arrival) {
            land();
            continue;
        }
        // The rolled height moves the effect alone; the soldier still lands at the point plus the
        // shared offset.
        addToUnitLayer(arrival.node, point + Vec2(0, battle::roll(11) - 5), kEffectZ);
        playWithKeyFrame(arrival, land);
    }
    return !points.empty();
}

void sendHearts(int count, const HeartFlight& flight) {
    for (int index = 0; index < count; ++index) sendHeart(index, flight);
}

} // namespace strikes
