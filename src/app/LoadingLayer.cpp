/*
 * Shows a splash picture, then performs the whole start in one blocking run and hands over to the
 * home screen. init puts up the splash and schedules runStartup, which sets up statistics, checks
 * the version, loads audio, textures, tables and shaders through loadRes, and replaces the scene
 * in finish. The startup steps are static and reach shared state through singletons, so they need
 * nothing from the layer itself. loadTables can also be called on its own, as after a new login.
 */
#include "app/LoadingLayer.h"

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/SceneTransitionUtils.h"
#include "app/StatisticAdapter.h"
#include "app/User.h"
#include "app/VersionCheck.h"
#include "battle/UnitFactory.h"
#include "economy/PayAdapter.h"
#include "economy/SupplyTunables.h"
#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "equipment/EquipmentSystem.h"
#include "framework/AudioMgr.h"
#include "framework/AudioResConfig.h"
#include "framework/DebugDraw.h"
#include "framework/Log.h"
#include "framework/ResolutionMgr.h"
#include "framework/ResourceUtil.h"
#include "framework/ShaderManager.h"
#include "framework/TimeProfile.h"
#include "pets/PetSystem.h"
#include "tasks/ActivityMgr.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/MessageCenter.h"
#include "ui/MainmenuLayer.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/handbook/HandbookMgr.h"

using namespace corvane;
using namespace engine;

namespace {

// Shared by onEnter and onExit, so that the page view that ends is the one that was begun.
constexpr char kPageName[] = "StartupScene";
constexpr char kLogo[] = "images/qvlogo.png";
constexpr char kBanner[] = "images/banner_first_page_word.png";
// Where the logo's ribbon lies: below the middle of the logo, and on the banner, below the logo at (430, 450).
constexpr float kMottoDrop = 64;
constexpr Vec2 kBannerMotto{430, 450 - kMottoDrop};
constexpr char kMenuMusic[] = "bgm_ui";
constexpr char kStopwatch[] = "LoadingLayer::init";

// Gives five names on the China channel and six elsewhere, where BombMan comes last.
std::vector<std::string> mainHeroes() {
    std::vector<std::string> names{"Warrior", "Assassin", "Wizard", "Priest", "DragonWarrior"};
    if (!BuildConfig::getInstance()->isChinaChannel()) names.emplace_back("BombMan");
    return names;
}

} // namespace

bool LoadingLayer::init() {
    StatisticAdapter::event_countly("LAUNCH");
    cvlog("supply count %d", SupplyTunables::getSupplyCount(PropKey::kFireRain));
    addSplash();
    // The delay of about one frame at 60 per second lets the splash be drawn first. runStartup
    // blocks until everything is loaded, so calling it directly from here would leave the player
    // without a picture meanwhile.
    runAction(sequence(delay(0.016f), call(runStartup)));
    return true;
}

LoadingLayer::~LoadingLayer() { TextureCache::getInstance()->removeTextureForKey(kLogo); }

void LoadingLayer::onEnter() {
    Layer::onEnter();
    StatisticAdapter::beginLogPageView(kPageName);
}

void LoadingLayer::onExit() {
    Layer::onExit();
    TextureCache::getInstance()->removeTextureForKey(kBanner);
    StatisticAdapter::endLogPageView(kPageName);
}

void LoadingLayer::addSplash() {
    const auto* build = BuildConfig::getInstance();
    const auto* resolution = ResolutionMgr::getInstance();
    // The Tencent test decides first: a Tencent build shows its own picture without a motto even
    // if Countly is enabled. Other Countly builds get the banner with the motto, and the rest get
    // the centred logo.
    if (build->isTencentChannel() || build->isCountlyEnable()) {
        Sprite* picture = resolution->makeSprite(build->isTencentChannel() ? "images/ui_home_page.png" : kBanner);
        resolution->setBackground(this, picture);
        // Each axis is scaled on its own, so the picture fills the layer exactly but may be
        // stretched. A 960 x 640 picture on a 1136 x 640 layer gets about 1.18 across and 1 down.
        picture->setScale(getContentSize().width / picture->getContentSize().width,
                          getContentSize().height / picture->getContentSize().height);
        if (!build->isTencentChannel()) MainmenuLayer::addMotto(picture, kBannerMotto);
    } else {
        Sprite* logo = resolution->makeSprite(kLogo);
        logo->setPosition(VisibleRect::center());
        addChild(logo);
        MainmenuLayer::addMotto(logo, logo->getContentCenter() - Vec2(0, kMottoDrop));
    }
}

void LoadingLayer::runStartup() {
    const auto* build = BuildConfig::getInstance();
    StatisticAdapter::init(build->getValue("UMAppKey"), build->getChannelId());
    // The stopwatch starts after statistics are set up, so the logged time covers the version
    // check, the loading and the change of scene, but neither the splash nor the statistics.
    TimeProfile::reset(kStopwatch);
    VersionCheck::checkNewVersion();
    loadRes();
    finish();
    cvlog("[TimeProfile] LoadingLayer::init time cost --> %ld millSec", TimeProfile::deltaInMS(kStopwatch));
}

void LoadingLayer::loadRes() {
    AudioResConfig::getInstance()->loadWithFile("data/audio_config.xml");
    auto* audio = AudioMgr::getInstance();
    audio->preLoadBGM(kMenuMusic);
    audio->setBGMEvent(kMenuMusic);
    audio->playBGM();

    TextureCache::getInstance()->addImage("spine/ui.png");
    for (const char* sheet : {"images/ui/global_ui.plist", "images/ui/global_ui_2.plist", "images/ui/global_ui_3.plist",
                              "images/ui/root_ui_choose_level.plist"}) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
    loadTables();
    ShaderManager::getInstance()->load();
}

void LoadingLayer::loadTables() {
    // These read the save when they are made, and after a new login they still hold the previous user's.
    PetSystem::destroyInstance();
    // This must come before the getInstance call below, or the equipment table would be loaded
    // into the old instance. Pointers to these three objects that were taken before this function
    // ran must not be used after it.
    EquipmentSystem::destroyInstance();
    MessageCenter::destroyInstance();

    auto* units = UnitFactory::getInstance();
    units->setMainHeroNames(mainHeroes());
    units->loadPetProtoWithFile("data/petsys.xml");
    EquipmentSystem::getInstance()->loadProtoWithFile("data/equipmentsys.xml");
    HandbookMgr::getInstance()->init();
    User::init();
    // The address comes from GlobalConfig, which has to be loaded before this function runs. If
    // the key is missing, getValue logs it and an empty text goes into getFinalUrl.
    ActivityMgr::getInstance()->loadWithUrl(
        BuildConfig::getInstance()->getFinalUrl(GlobalConfig::getInstance()->getValue("activity_xml_url")));

    units->loadEnemyProtoWithFile("data/enemies.xml");
    units->loadTowerProtoWithFile("data/towers.xml");
    units->loadHeroProtoWithFile("data/heroes.xml");
    DailyTaskMgr::getInstance()->loadProtoWithFile("data/daily_task.xml");
    DailyTaskMgr::getInstance()->initWithUnlockLevel(LevelTunables::getCurrentGlobalLevel());
}

// The home screen is created only here, after loadRes has put the tables, sprite sheets and
// shaders in place. Moving its creation earlier would build it without them.
void LoadingLayer::finish() {
    PayAdapter::getInstance()->setCacheEnable(false);
    PayAdapter::getInstance()->doPayByCache();
    Director::getInstance()->replaceScene(SceneTransitionUtils::createTransitionScene(MainmenuLayer::create()));
    ResourceUtil::tellOfDamage();
    TestMgr::runTestScene();
}
