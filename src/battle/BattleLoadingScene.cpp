/*
 * Shows a lamp and a random tip while a battle is loaded, then gives way to the battle scene.
 * Entering schedules load(), which frees the menus' resources, lets BattleMgr read the level and
 * queues the tables and the battle's resources in the loader. When the loader reports that it has
 * finished, openBattle() takes over. The level index and the picked heroes are no part of
 * createWithFile(), so they have to be set before load() runs.
 */
#include "battle/BattleLoadingScene.h"

#include <cstdlib>

#include "app/StatisticAdapter.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleMgr.h"
#include "battle/BattleResources.h"
#include "battle/BattleScene.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/level/EndlessWaveCache.h"
#include "battle/level/LevelInfo.h"
#include "engine/render/TextureCache.h"
#include "framework/Log.h"
#include "framework/ResolutionMgr.h"
#include "framework/ResourceUtil.h"
#include "skills/SkillFactory.h"
#include "ui/Layout.h"
#include "ui/UIAdapter.h"
#include "ui/campaign/LevelTunables.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

constexpr char kPageName[] = "BattleLoadingScene";
constexpr char kSheet[] = "images/ui/loading.plist";
constexpr char kLampLight[] = "images/light_up.png";
constexpr int kTipCount = 15;
constexpr int kWalkFrames = 12;

} // namespace

BattleLoadingScene* BattleLoadingScene::createWithFile(const std::string& levelFile) {
    auto* scene = make<BattleLoadingScene>();
    return scene->initWithFile(levelFile) ? scene : nullptr;
}

bool BattleLoadingScene::initWithFile(const std::string& levelFile) {
    levelFile_ = levelFile;
    addChild(LayerColor::create({12, 6, 3, 255}));
    addLamp();
    addTip();
    return true;
}

// The caches are shared and outlive this scene, so its sheet and lamp light are taken out by hand.
BattleLoadingScene::~BattleLoadingScene() {
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    TextureCache::getInstance()->removeTextureForKey(kLampLight);
}

void BattleLoadingScene::addLamp() {
    constexpr Vec2 kIconPlaces[] = {{478, 289}, {483, 291}, {496, 255}, {477, 296}, {485, 276}, {491, 295}, {509, 293}};
    Sprite* lamp = addPicture(this, "light_down.png", onScreen(487, 152));
    // The places are given on the screen, but a child is placed in its parent's space, hence the
    // conversion.
    addPicture(lamp, kLampLight, lamp->convertToNodeSpace(toScreen({467, 288})));
    // One number from 0 to 6 picks both the picture and its place: 3 shows loading_icon_3.png at
    // (477, 296).
    const auto icon = lrand48() % std::size(kIconPlaces);
    addPicture(lamp, format("loading_icon_%d.png", icon),
               Spot(lamp->convertToNodeSpace(toScreen(kIconPlaces[icon]))).named("loading_icon"));
}

void BattleLoadingScene::addTip() {
    const std::string text = StringTunables::getString(format("tips_%d", lrand48() % kTipCount));
    Label* tip =
        addLabel(this, text, FntName::Content, onScreen(480, 77).scaled(0.833f).tinted({140, 105, 77}).named("tip"));
    // The bounding box includes the label's scale, so the width that is compared is the one seen
    // on screen.
    const float widest = toScreen({480, 0}).x;
    if (tip->getBoundingBox().size.width > widest) wrap(tip, widest);

    // Measured after the wrapping, which can move the tip's left edge. The skeleton stands 45
    // scaled points to the left of it.
    const Vec2 place{tip->getBoundingBox().minX() - 45 * minScale(), toScreen({0, 60}).y};
    auto* walk = Animation::create({}, 0.067f);
    // Twelve frames of 0.067 seconds make one round of about 0.8 seconds.
    for (int i = 0; i < kWalkFrames; ++i) {
        walk->addSpriteFrame(corvane::ResolutionMgr::getInstance()->makeSpriteFrame(format("skeleton_walk_%d.png", i)));
    }
    addPicture(this, "skeleton_walk_0.png", {place, minScale()})->runAction(repeatForever(animate(walk)));
}

void BattleLoadingScene::onEnter() {
    corvane::cvlog("BattleLoadingScene::onEnter");
    Scene::onEnter();
    StatisticAdapter::beginLogPageView(kPageName);
    // Leaves the heavy work to the scheduler instead of doing it inside onEnter().
    scheduleOnce("load", 0, [this] { load(); });
}

void BattleLoadingScene::onExit() {
    corvane::cvlog("BattleLoadingScene::onExit");
    StatisticAdapter::endLogPageView(kPageName);
    Scene::onExit();
}

void BattleLoadingScene::load() {
    BattleResources::releaseMenus();
    BattleMgr* battle = BattleMgr::getInstance();
    // On failure loadWithFile() has already sent the player back to the map, so nothing remains to
    // be done here.
    if (!battle->loadWithFile(levelFile_)) return;

    loader_.setCallback([this](float, bool finished) {
        if (finished) openBattle();
    });
    loader_.addAsyncLoader("proto", [battle, levelIndex = levelIndex_] {
        BattleMgr::loadPrototypes(levelIndex);
        UnitFactory::getInstance()->loadAnimationsWithFile("data/animations.xml");
        SkillFactory::getInstance();
        if (LevelAdapter::isEndless(levelIndex)) loadEndlessWaves(*battle, levelIndex);
    });
    // Needs the map and the music of the level, so it can come only after loadWithFile() has
    // succeeded.
    BattleResources::queue(loader_, levelIndex_, *battle->getMapInfo(), battle->getLevelInfo()->bgm, heroesOfBattle());
    Director::getInstance()->setAnimationInterval(1.0f / 30);
    loader_.load();
}

// A hero who is both picked and listed by the level is named twice, as duplicates are not filtered
// here.
std::vector<std::string> BattleLoadingScene::heroesOfBattle() const {
    std::vector<std::string> names = heroNames_;
    for (const HeroInfo& hero : BattleMgr::getInstance()->getLevelInfo()->heroes) names.push_back(hero.name);
    if (LevelAdapter::isPVP(levelIndex_)) {
        for (const auto& hero : ArenaMgr::getInstance()->getEnemyDefense().heroes) names.push_back(hero.name);
    }
    return names;
}

void BattleLoadingScene::openBattle() {
    // The units' tables have been read again just now.
    if (ResourceUtil::tellOfDamage()) return UIAdapter::backToUIMap(LevelTunables::getPreBattleMode());
    Director* director = Director::getInstance();
    auto* scene = BattleScene::createWithFile(levelFile_, heroNames_, levelIndex_);
    // Popping to the root before replacing leaves no menu scene stacked beneath the battle. The
    // frame rate that load() lowered to 30 then goes up to 60.
    director->popToRootScene();
    director->replaceScene(scene);
    director->setAnimationInterval(1.0f / 60);
}
