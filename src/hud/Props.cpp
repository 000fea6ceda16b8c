#include "app/StatisticAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapInfo.h"
#include "framework/AudioMgr.h"
#include "framework/Random.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/bar/BarKit.h"
#include "tasks/AchievementAdapter.h"
#include "tasks/DailyTaskMgr.h"

using namespace engine;

namespace {

constexpr int kSnowZ = 12;
constexpr int kHeartTrailZ = 100;
constexpr int kHeartZ = 101;

const MapInfo& battleMap() { return *BattleMgr::getInstance()->getMapInfo(); }

void reportUse(const char* event, const char* prop) {
    AchievementAdapter::useProp();
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kProp, 1);
    bar::reportEvent(event);
    StatisticAdapter::prop_use(prop, 1);
}

void playWithKeyFrame(const SkeletonEffect& effect, std::function<void()> atKeyFrame) {
    runOnBattleClock(effect.node, sequence(delay(effect.action->getKeyFrameTime()), call(std::move(atKeyFrame))));
    effect.playOnce();
}

void sendHeart(int index) {
    Node* controlBar = battle::scene().getMenuLayer();
    const ui::Spot start = ui::onScreen(907, 224);
    const Vec2 counter = toScreen({166, 543});
    const BezierCurve curve = index % 2 ? BezierCurve{toScreen({503, 174}), toScreen({503, 494}), counter}
                                        : BezierCurve{toScreen({686, 454}), toScreen({310, 278}), counter};
    const auto flight = [&] { return sequence(delay(0.1f), easeOut(bezierTo(0.9f, curve), 1 + 0.4f * index)); };

    Node* heart = ui::addPicture(controlBar, "ui_hp.png", start.z(kHeartZ));
    heart->setOpacity(156);
    runOnBattleClock(heart, fadeTo(0.9f + 0.1f * index, 255));
    runOnBattleClock(heart, sequence(flight(), call([index] { battle::menu().onGainLifeArrived(index); }), removeSelf()));
    auto* trail = ui::add(controlBar, makeParticles("particle/heart.plist", artScale()), ui::Spot(start.position).z(kHeartTrailZ));
    runOnBattleClock(trail, sequence(flight(), call([trail] { fadeParticles(trail); })));
}

} // namespace

bool MenuController::freezeAll() {
    const SkeletonEffect snow = makeSkeletonEffect("snow");
    if (!snow) return false;
    corvane::playEffect("effect_freezeAll");
    const Vec2 stretch = toScreen({1, 1});
    ui::add(battle::overlayLayer(), snow.node, ui::screenCenter().z(kSnowZ))->setScale(stretch.x, stretch.y);
    playWithKeyFrame(snow, [seconds = hud_.getFreezeDuration()] {
        freeze(battle::enemies().searchEnemiesInRange({}, kAnyDistance, true, PVPFaction::None), seconds);
        battle::scene().getMenuLayer()->getSpellSlot(Spell::Freeze).stopGlowing();
        reportUse("event_prop_freezeAll", "prop_freezeAll");
    });
    return true;
}

bool MenuController::prop_callFireRains() {
    constexpr int kSpreadMilliseconds = 1800;
    if (battleMap().getFireRainLocations().empty()) return false;
    for (Vec2 point : battleMap().getFireRainLocations()) {
        runAfterBattleDelay(static_cast<float>(lrand48() % kSpreadMilliseconds) / 1000,
                            call([this, point] { callFireRain(point, false, PVPFaction::None); }));
    }
    reportUse("event_prop_callFireRains", "callFireRains");
    return true;
}

bool MenuController::prop_callSoliders() {
    const auto scatter = [](int reach) { return static_cast<double>(qvrand() % (2 * reach + 1) - reach); };
    const Vec2 offset{scatter(10), scatter(10)};
    bool acted = false;
    for (Vec2 point : battleMap().getCallSoliderLocations()) {
        const SkeletonEffect arrival = makeSkeletonEffect("callSoliders");
        if (!arrival) continue;
        addToUnitLayer(arrival.node, point + Vec2(0, scatter(5)), kEffectZ);
        playWithKeyFrame(arrival, [=, this] { callSolider(point + offset, false, PVPFaction::None); });
        acted = true;
    }
    if (!acted) return false;
    corvane::playEffect("effect_callSoliders");
    reportUse("event_prop_callSoliders", "callSoliders");
    return true;
}

bool MenuController::prop_gainLife() {
    if (hud_.getGainLifeNum() <= 0) return false;
    for (int index = 0; index < hud_.getGainLifeNum(); ++index) sendHeart(index);
    corvane::playEffect("effect_gainLife");
    reportUse("event_prop_gainLife", "gainLife");
    return true;
}
