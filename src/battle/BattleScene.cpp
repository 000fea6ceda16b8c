/*
 * Builds the scene of one level, starts its battle and drives it frame by frame. Initialization
 * registers the scene with BattleMgr, makes the layers and then the controllers, and leaves the
 * game ready; entering the scene starts it. From then on update passes the frame time to the game
 * while it is playing. The start also sets off the handbook cards, the tutorial and the mission
 * briefing, the first two by timers on the battle clock. The manager is destroyed with the scene.
 */
#include "battle/BattleScene.h"

#include "app/StatisticAdapter.h"
#include "app/bridges/Breadcrumb.h"
#include "arena/ArenaMgr.h"
#include "arena/RankListAdapter.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/FirstPlayIntro.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitLayer.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapLayer.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "framework/ScrollLayer.h"
#include "hud/BuildingLayer.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/OverlayMapLayer.h"
#include "hud/UpgradeLayer.h"
#include "pets/Pet.h"
#include "pets/PetController.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/Layout.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/handbook/HandbookAdapter.h"
#include "units/heroes/HeroController.h"

using corvane::cvlog;
using corvane::CVUserDefault;
using corvane::Game;
using namespace engine;

namespace {

// Counted from 1, so the build ring (5) and the tower menu (6) lie above the control bar (4) where
// they share a parent. In an arena they do not: the field then hangs in the scroll layer.
enum ZOrder { kMapZ = 1, kUnitsZ, kOverlayZ, kControlBarZ, kBuildRingZ, kTowerMenuZ, kBannerZ = 9999 };

constexpr char kPageName[] = "BattleScene";
// The most battle time one frame may advance, in seconds. After a hitch of 0.5 seconds the battle
// moves on by 0.1, so units do not leap ahead.
constexpr float kLongestStep = 0.1f;
constexpr int kNeutralTowerLevel = 7;

/// What one of the first four levels teaches, and how much faster it runs, when it is played for the first time.
struct Lesson {
    std::vector<const char*> keys;
    float speed;
};

const Lesson* lessonOf(int levelIndex) {
    using namespace TutorialKey;
    static const Lesson kLessons[] = {
        {{kFirstBattle, kFirstBuild, kFirstConfirmBuild, kFirstUpgrade, kFirstConfirmUpgrade, kEnemyDestination,
          kCallSolider, kManaRecover, kNextWave},
         1.2f},
        {{kBuildCannon, kFreeze}, 1.15f},
        {{kFireRain, kBuildBarracks, kAssambleArmy}, 1.1f},
        {{kBuildMagicTower, kPropBag}, 1.05f},
    };
    // Level 3 takes kLessons[2] with speed 1.1; level 0, a negative one or level 5 has no lesson.
    // The table is static, so the pointer stays valid.
    return levelIndex >= 1 && levelIndex <= std::ssize(kLessons) ? &kLessons[levelIndex - 1] : nullptr;
}

void setDue(const std::vector<const char*>& keys, bool due) {
    // The marks go to the user defaults and so outlast this scene.
    for (const char* key : keys) CVUserDefault::setBoolForKey(key, due);
}

} // namespace

BattleScene* BattleScene::createWithFile(const std::string& levelFile, const std::vector<std::string>& heroNames,
                                         int levelIndex) {
    auto* scene = make<BattleScene>();
    return scene->initWithFile(levelFile, heroNames, levelIndex) ? scene : nullptr;
}

bool BattleScene::initWithFile(const std::string&, const std::vector<std::string>& heroNames, int levelIndex) {
    levelIndex_ = levelIndex;
    heroNames_ = heroNames;
    BattleMgr* battle = BattleMgr::getInstance();
    // The flag is set before init and initControllers, so that it already stands when they run.
    if (levelIndex == LevelAdapter::kFirstPlayLevel) battle->setIsFirstPlayAnimation(true);
    battle->setBattleScene(this);
    battle->init();
    // The layers come between the manager's init and its controllers, so they exist by the time
    // the controllers are made.
    addLayers();
    battle->initControllers();
    scheduleUpdate();
    battle->getGame()->reset();
    // Leaves the game in the state that onEnter looks for before it starts the battle.
    battle->getGame()->getReady();

    LevelAdapter::gameOnLoad(levelIndex);
    battle->setDamageFactor(LevelAdapter::getDamageFactor(levelIndex));
    StatisticAdapter::startLevel(LevelAdapter::getLevelName(levelIndex), battle->getDamageFactor(),
                                 LevelAdapter::getRecentLoseTimes());
    if (battle->getIsFirstPlayAnimation()) startFirstPlayAnimation();
    Breadcrumb::leaveBreadcrumb("BattleScene init finished, level = %d", levelIndex);
    StatisticAdapter::levelStart(levelIndex);
    return true;
}

// Nothing obtained from BattleMgr, such as its controllers or the level info, may be used after
// this.
BattleScene::~BattleScene() { BattleMgr::destroyInstance(); }

void BattleScene::addField(Node& parent) {
    parent.addChild(mapLayer_ = MapLayer::create(), kMapZ);
    parent.addChild(unitLayer_ = UnitLayer::create(), kUnitsZ);
    parent.addChild(overlayMapLayer_ = OverlayMapLayer::create(), kOverlayZ);
}

void BattleScene::addLayers() {
    menuLayer_ = MenuLayer::create();
    addChild(menuLayer_, kControlBarZ);

    // The field's parent is the scene itself, or in an arena the scroll layer. There the map,
    // units, build ring and tower menu scroll together while the control bar, added to the scene,
    // stays in place.
    Node* field = this;
    if (LevelAdapter::isArena(levelIndex_)) {
        const Vec2 extent = ui::toScreen({1248, 576});
        field = scrollLayer_ = ScrollLayer::create();
        scrollLayer_->setSpeed(0.8f);
        scrollLayer_->setScrollRect({0, 0, extent.x, extent.y});
        addChild(scrollLayer_);
    }
    addField(*field);
    field->addChild(buildingLayer_ = BuildingLayer::create(), kBuildRingZ);
    field->addChild(upgradeLayer_ = UpgradeLayer::create(), kTowerMenuZ);
}

// Zero outside an arena, so callers can apply the offset without asking which kind of level it is.
Vec2 BattleScene::getScrollOffset() const { return scrollLayer_ ? scrollLayer_->getScrollOffset() : Vec2(); }

void BattleScene::update(float dt) {
    // While the game is not playing, units are not re-sorted and the intro camera stands still as
    // well.
    if (!Game::getInstance()->isPlaying()) return;
    Game::getInstance()->update(std::min(dt, kLongestStep));
    // Sorted after the game's step, so that the drawing order fits the positions the units have
    // just reached.
    unitLayer_->reorderChildren();
    if (intro_) intro_->stepCamera();
}

void BattleScene::onEnter() {
    cvlog("BattleScene::onEnter");
    Scene::onEnter();
    // Only a game that is still waiting in its ready state is started; entering the scene in any
    // other state leaves the battle as it is.
    if (Game::getInstance()->isReady()) startBattle();
    StatisticAdapter::beginLogPageView(kPageName);
    if (LevelAdapter::isPVP(levelIndex_)) showVersusBanner();
}

void BattleScene::onExit() {
    cvlog("BattleScene::onExit");
    StatisticAdapter::endLogPageView(kPageName);
    Scene::onExit();
}

void BattleScene::startBattle() {
    Game::getInstance()->start();
    CVUserDefault::setIntForKey(BattleMgr::kRevivalKey, 0);
    auto* audio = corvane::AudioMgr::getInstance();
    audio->stopBGM(true);
    // A level without music of its own sets no event, and playBGM goes on with whichever was set
    // before.
    if (const std::string& music = BattleMgr::getInstance()->getLevelInfo()->bgm; !music.empty())
        audio->setBGMEvent(music);
    audio->playBGM();

    const int progress = LevelTunables::getCurrentGlobalLevel();
    // Progress one below the level index means the level has not been passed yet: here level 7
    // with progress 6.
    if (levelIndex_ == kNeutralTowerLevel && progress == levelIndex_ - 1) {
        setDue({TutorialKey::kNeutralArrow}, true);
        runAfterBattleDelay(0.6f, call([this] { TutorialAdapter::add_neutral_arrow(this, kTutorialZ); }));
    }
    // Touches are held at once, because the tutorial itself starts only after cardsDelay. The
    // condition matches the one by which startTutorial goes on to the lesson, so change both
    // together.
    if (lessonOf(levelIndex_) && progress == levelIndex_ - 1) TutorialAdapter::holdTouches(this);
    const float cardsDelay = showNewUnits();
    cvlog("LevelTunables::getCurrentGlobalLevel %d, _levelIndex = %d", progress, levelIndex_);
    // Even a delay of 0 goes through the timer, so the tutorial waits for the battle clock.
    runAfterBattleDelay(cardsDelay, call([this] { startTutorial(); }));
    briefMission();
}

// Returns the seconds the tutorial must wait for the cards: 0 when no hero or tower card comes up,
// 0.2 when one does, and 1.2 in level 1 when restarted after the intro.
float BattleScene::showNewUnits() {
    constexpr float kCardDelay = 0.2f;
    const BattleMgr* battle = BattleMgr::getInstance();
    runAfterBattleDelay(kCardDelay, call([battle] {
                            // The pets are read when the timer fires, not now, so the list is the
                            // one of that moment.
                            for (const auto& [id, pet] : battle->getPetController()->getPets())
                                HandbookAdapter::petShow(pet->getName());
                        }));
    float wait = 0;
    for (const Hero* hero : battle->getHeroController()->getHeros()) {
        if (!HeroController::isMainHero(hero->getName())) continue;
        HandbookAdapter::heroShow(hero->getName());
        wait = kCardDelay;
        // The first main hero is enough; heroes after it get no card here.
        break;
    }
    // Outside the restart case the tower card is asked for right away. If there is none, the wait
    // found for the hero still counts.
    if (levelIndex_ != 1 || !restartedAfterIntro_) return HandbookAdapter::towerShow() ? kCardDelay : wait;
    runAfterBattleDelay(1, call([] { HandbookAdapter::towerShow(); }));
    return 1 + kCardDelay;
}

void BattleScene::startTutorial() {
    using namespace TutorialKey;
    if (LevelAdapter::isPVP(levelIndex_) && TutorialAdapter::needTutorial(kPvpFight))
        TutorialAdapter::add_pvp_life(this, kTutorialZ);
    if (LevelAdapter::isPVPEdit(levelIndex_) && TutorialAdapter::needTutorial(kPvpEditBuild))
        TutorialAdapter::add_pvp_build(this, kTutorialZ, true);
    const Lesson* lesson = lessonOf(levelIndex_);
    if (!lesson) return;
    if (LevelTunables::getCurrentGlobalLevel() != levelIndex_ - 1) {
        // On a replay the lesson's marks are cleared, so that it does not come up again. Level 1
        // is left out and keeps its marks as they are.
        if (levelIndex_ > 1) setDue(lesson->keys, false);
        if (levelIndex_ == 2) setDue({kSelectHero}, false);
        return;
    }

    BattleMgr* battle = BattleMgr::getInstance();
    // The marks are written before add_first_battle, so that they are in place when it runs.
    setDue(lesson->keys, true);
    if (levelIndex_ == 1) setDue({kSecondBattle, kSecondBuild, kSecondConfirmBuild}, false);
    // The condition is the level check; the HUD is only fetched in front of it. In level 2, which
    // teaches kFreeze, the freeze cooldown is raised by 1.
    if (HUDInfo* hud = battle->getMenuController()->getHUD(); levelIndex_ == 2)
        hud->setFreezeCd(hud->getFreezeCd() + 1);
    TutorialAdapter::add_first_battle(this, kTutorialZ);
    // The speed is set twice: the manager keeps it as the normal factor, and the running game
    // changes its pace at once.
    battle->setGameSpeedUpFactorNormal(lesson->speed);
    battle->getGame()->setGameSpeed(lesson->speed);
}

void BattleScene::briefMission() {
    LevelInfo& level = *BattleMgr::getInstance()->getLevelInfo();
    if (!level.mission) return;
    // These names are bound by reference, so a change to count changes the mission in the level
    // info.
    auto& [kind, count, target] = *level.mission;
    switch (kind) {
        case LevelMission::Kind::Killer: return TutorialAdapter::add_mission_killer(this, kTutorialZ, count, target);
        case LevelMission::Kind::WoodCollect: return TutorialAdapter::add_mission_woodCollect(this, kTutorialZ, count);
        case LevelMission::Kind::ProtectSurvivors:
            return TutorialAdapter::add_mission_protectSurvivors(this, kTutorialZ, count);
        case LevelMission::Kind::Defense:
            // The count given for a defense mission is replaced by the number of waves, so a level
            // with 12 waves briefs 12. Later readers of the mission see that number too.
            count = static_cast<int>(level.waves.size());
            return TutorialAdapter::add_mission_defense(this, kTutorialZ, count);
    }
}

void BattleScene::startFirstPlayAnimation() {
    // From here on update finds the intro and steps its camera; in other battles the pointer stays
    // null.
    addChild(intro_ = make<FirstPlayIntro>(*this));
    intro_->start();
}

void BattleScene::showVersusBanner() {
    auto* banner =
        ui::addSkeleton(this, "ui_battle", "vs.json", ui::Spot(getContentCenter(), ui::toScreen({1, 1}).x).z(kBannerZ));
    // Without the banner skeleton there are no bones to bind to, so the names and forces are left
    // out as well.
    if (!banner) return;
    const auto bindText = [banner](const char* bone, const std::string& text) {
        // The bone moves the holder, while the label keeps its own anchor and offset inside it.
        auto* holder = Node::create();
        Label* label = ui::addSystemLabel(holder, text, 18, ui::at(0, 0).anchored(0, 0.5).tinted({249, 246, 240}));
        runOnBattleClock(label, fadeIn(2));
        banner->bindNodeToBone(holder, bone);
    };
    const auto* arena = ArenaMgr::getInstance();
    bindText("text_l", ui::nameText(RankListAdapter::getMyNickName()));
    bindText("text_l2", std::to_string(arena->getForceValue()));
    bindText("text_r", ui::nameText(arena->getEnemyInfo().name));
    bindText("text_r2", std::to_string(arena->getEnemyForceValue()));
    // The texts are bound before the animation starts. The callback holds the bare pointer and
    // takes the banner off the scene when the animation ends.
    ui::playAnimation(banner, "animation", [banner] { banner->removeFromParent(); });
}
