/*
 * Carries the game from launch to exit. The launch subscribes to the game's notifications and
 * settles the channel; then initialize opens the user's save, reads the configuration and shows
 * the loading screen. On the social-login channel an empty scene runs first, until a login
 * schedules initialize. The save has to be open before the tunables are loaded, because the
 * updater keeps its versions there. Going to the background and ending the game both write the
 * save.
 */
#include "app/AppDelegate.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "app/BuildConfig.h"
#include "app/DataUpdater.h"
#include "app/GlobalConfig.h"
#include "app/LoadingLayer.h"
#include "app/PrefMoveUtil.h"
#include "app/SceneTransitionUtils.h"
#include "app/StatManager.h"
#include "app/StatisticAdapter.h"
#include "app/bridges/AndroidUtil.h"
#include "app/bridges/Breadcrumb.h"
#include "app/bridges/LogIn.h"
#include "app/bridges/Pay.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "economy/CrystalManager.h"
#include "economy/DailyBonusManager.h"
#include "economy/PayAdapter.h"
#include "economy/PayCacheMgr.h"
#include "engine/Engine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Platform.h"
#include "framework/AudioMgr.h"
#include "framework/BuildSettings.h"
#include "framework/CVUserDefault.h"
#include "framework/Game.h"
#include "framework/Json.h"
#include "framework/Log.h"
#include "framework/MD5.h"
#include "framework/Notifications.h"
#include "framework/QVPrefsManager.h"
#include "framework/Random.h"
#include "framework/ResolutionMgr.h"
#include "framework/ResourceUtil.h"
#include "framework/SaveFailure.h"
#include "framework/StringTunables.h"
#include "framework/SysUtil.h"
#include "framework/TimeProfile.h"
#include "hud/PauseLayer.h"
#include "ui/RateManager.h"
#include "worldboss/WDBossMgr.h"

using namespace corvane;
using namespace engine;

namespace {

// In seconds, just under one frame at the 60 a second set at launch, so that initialize runs from
// the scene's action and not inside the call that reports the login.
constexpr float kLoginDelay = 0.016f;
constexpr int kBonusSourceOfferWall = 6;
constexpr char kStopwatch[] = "AppDelegate::initialize";

// Set at the end of the first initialize and never cleared, so it tells a first start from a
// repeated login.
bool initialized = false;
std::function<bool()> endGate;

/// The empty scene on which the social-login channel waits.
WeakPtr<Scene> tmpScene;

bool isSocialLogin() { return LogIn::platform == "wx" || LogIn::platform == "qq"; }

void initializeSoon(Scene& scene) { scene.runAction(sequence(delay(kLoginDelay), call(AppDelegate::initialize))); }

// Only the Back key works on this scene, and it asks for the game's end in the same way as
// elsewhere, through the gate.
void waitForLogin() {
    Layer* layer = Layer::create();
    layer->addKeyListener([](KeyCode key) {
        if (key == KeyCode::Back) postNotification(Notify::kEndApp);
    });
    tmpScene = SceneTransitionUtils::createTransitionScene(layer);
    Director::getInstance()->runWithScene(tmpScene);

    // A login that came before there was a scene could schedule nothing, so it is picked up here
    // from the platform it left behind.
    if (!LogIn::platform.empty()) {
        cvlog("AppDelegate: the login came before the launch");
        initializeSoon(*tmpScene);
    }
}

// The first of the three that is not empty wins. If all are empty, so is the id that is returned.
std::string chooseUserId() {
    std::string id = LogIn::openId;
    if (id.empty()) id = AndroidUtil::getIMEI();
    if (id.empty()) id = AndroidUtil::getAndroidId();
    return id;
}

/// An id comes from outside, so one that is not a plain name is known by its digest.
std::string saveFolderOf(const std::string& userId) {
    // Without a social login the user id does not enter the path: a visitor has a folder apart,
    // and any other player gets the empty prefix.
    if (!isSocialLogin()) return LogIn::platform == "visitor" ? "visitor/" : "";

    // With platform "wx", the id "ab-12_x" gives "wx/ab-12_x/". An id with a slash or a dot, or of
    // more than 128 bytes, gives "wx/", its MD5 and a slash, so it cannot lead to another folder.
    // The characters are taken as unsigned because isalnum is undefined for negative values.
    const bool plain = userId.size() <= 128 && std::ranges::all_of(userId, [](unsigned char c) {
                           return std::isalnum(c) || c == '_' || c == '-';
                       });
    return LogIn::platform + "/" + (plain ? userId : MD5String(userId)) + "/";
}

// The log switch is itself kept in the save, so it can be read only after init has opened the
// user's folder.
void openSave(const std::string& userId) {
    cvlog("initialize with platform = %s", LogIn::platform);
    CVUserDefault::_globalKey = userId;
    CVUserDefault::init(saveFolderOf(userId));
    setCVLogEnable(CVUserDefault::getBoolForKey("logEnable"));
}

// The key and the channel both follow from the channel id, which the launch has settled by now.
void startCrashReports(const std::string& userId) {
    const auto* build = BuildConfig::getInstance();
    TestinAgentHelper::initTestinAgent(
        build->isGooglePlayChannel() ? BuildSettings::kCrashKeyGooglePlay : BuildSettings::kCrashKey,
        build->getChannelId());
    TestinAgentHelper::setUserInfo(userId);
}

// An update that was downloaded earlier is unpacked before the tunables are read, so that this
// start already uses its tables. The withdrawal listener is set first, so that it is in place
// while the files are read.
void loadTunablesAndTexts() {
    ResourceUtil::setWithdrawalListener(DataUpdater::goBackToPackagedTables);
    if (DataUpdater::shouldUpdate() && DataUpdater::isUpdateReady()) DataUpdater::didUpdate();
    GlobalConfig::getInstance()->loadWithFile("data/global_config.xml");
    // Records the version that the loaded tables name. The next shouldUpdate compares it with the
    // announced one, so an update that is in use is not unpacked again.
    DataUpdater::setCrruentDataVersion(GlobalConfig::getInstance()->getValue("app_data_version"));
    StringTunables::load();
}

void cachePaymentsWhileLoading() {
    PayAdapter::getInstance()->registerPayListener();
    PayCacheMgr::getInstance()->init();
    PayAdapter::getInstance()->setCacheEnable(true);
}

/// Some payment services decide whether the game starts with sound.
void setUpAudio() {
    const auto* build = BuildConfig::getInstance();
    // -1 leaves both sound switches as they are, which is the case when neither service is
    // enabled. Otherwise 0 turns effects and music off, and another value turns both on.
    const int wanted =
        build->isYdjdPayEnable() || build->isTesselPayEnable() ? Pay::getInstance()->isMusicEnable() : -1;
    if (wanted != -1) {
        AudioMgr::getInstance()->setSEOn(wanted != 0);
        AudioMgr::getInstance()->setBGMOn(wanted != 0);
    }
    audio::setMusicVolume(0.5f);
}

// At a first start without a login scene the director has nothing to replace and must be started.
// Otherwise the scenes pushed above the root are dropped first, so that none of them stays beneath
// the loading screen.
void showLoadingScreen() {
    auto* director = Director::getInstance();
    Scene* scene = SceneTransitionUtils::createTransitionScene(create<LoadingLayer>());
    if (director->getRunningScene()) {
        director->popToRootScene();
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
}

// Null when no scene runs or when it is of another kind; the callers use it only as a yes or no.
BattleScene* runningBattle() { return dynamic_cast<BattleScene*>(Director::getInstance()->getRunningScene()); }

void logInfo() {
    const auto* build = BuildConfig::getInstance();
    const auto* tunables = GlobalConfig::getInstance();
    const auto line = [](const std::string& name, const std::string& value) { cvlog("      %s: %s", name, value); };

    cvlog("AppDelegate::logInfo {");
    line("appVersion", SysUtil::getVersion());
    line("channelId", build->getChannelId());
    for (const char* key :
         {"app_data_version", "app_data_url", "versionCheckUrl", "DownLoadStoreXmlUrl", "activity_xml_url"}) {
        // The addresses are logged as the channel and kind of build change them, not as the
        // tunables hold them. Downloads and game-server requests follow different rules, hence the
        // two loops.
        line(key, build->getFinalUrl(tunables->getValue(key)));
    }
    for (const char* key : {"fetch_endless_ranklist", "fetch_my_endless_rank", "submit_my_endless_score",
                            "fetch_expedition_ranklist", "fetch_my_expedition_rank", "submit_my_expedition_score",
                            "fetch_wdboss_match_info", "sync_wdboss_status", "fetch_wdboss_rank_list"}) {
        line(key, build->getFinalRequestUrl(tunables->getValue(key)));
    }
    for (const auto& [key, value] : build->getValues()) {
        // The channel has been logged above.
        if (key != "channelId") line(key, value);
    }
    cvlog("}");
}

// A payload that is not an int is ignored. The coins are flushed before the statistics are told,
// so that a stop in between loses a report and not the coins.
void onTapJoyAddCoin(const Value& payload) {
    const int* coins = payload.as<int>();
    if (!coins) return;
    cvlog("onTapJoyAddCoin --> %d", *coins);
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, *coins);
    CrystalManager::flush();
    StatisticAdapter::bonus(*coins, kBonusSourceOfferWall);
    StatisticAdapter::blueC_get("countly_bc_get_tapjoy", *coins);
}

// The observer keeps the bare pointers, so both texts must outlive it, as literals do. The log
// line is also the format pattern and so must hold no percent sign.
Observer reportDamagedSave(const char* logLine, const char* event) {
    return [=] {
        cvlog(logLine);
        StatisticAdapter::event(event);
    };
}

/// Where a save that failed its check was kept, until the player has been told of it.
std::string rejectedSave;

// The notice can come while the save is being opened, when no texts are loaded to tell it with, so
// only the place is kept. A later notice replaces an earlier one that has not been told.
void noteRejectedSave(const Value& payload) { rejectedSave = payload.asString(); }

/// Once the texts are loaded.
void tellRejectedSave() {
    if (rejectedSave.empty()) return;
    cvlog("AppDelegate::tellRejectedSave %s", rejectedSave);
    const char* text =
        QVPrefsManager::getInstance()->isHeldBack() ? "save_rejected_unmoved_content" : "save_rejected_content";
    platform::showMessageBox(StringTunables::format(text, rejectedSave),
                             StringTunables::getString("save_rejected_title"));
    // Cleared so that initialize, run again for another login, does not repeat the message.
    rejectedSave.clear();
}

/// The game ends itself, unless its host would first ask the player.
void endUnlessHeld() {
    // The test for an empty gate comes first, because calling an empty std::function throws.
    if (!endGate || endGate()) AppDelegate::end();
}

// The payload is an errno value, and EIO stands in when it holds no int. A blocked file is the
// more exact reason, so it is named in place of the error.
void tellSaveFailed(const Value& payload) {
    const int* error = payload.as<int>();
    const std::string blocked = platform::blockedKeptFile();
    const std::string reason = blocked.empty() ? StringTunables::getString(saveFailureReason(error ? *error : EIO))
                                               : StringTunables::format("save_failed_file_blocked", blocked);
    cvlog("AppDelegate::tellSaveFailed %s", reason);
    platform::showMessageBox(StringTunables::format("save_failed_content", reason),
                             StringTunables::getString("save_failed_title"));
}

} // namespace

bool AppDelegate::applicationDidFinishLaunching(const std::string& channel) {
    Director::getInstance()->setAnimationInterval(1.0f / 60);
    NotificationCenter::getInstance()->setTrace(
        [](const char* verb, std::string_view name) { cvlog("%s event  >>> %s", verb, name); });

    const std::pair<const char*, Observer> observers[] = {
        {Notify::kPrefMd5VerifyFailed, reportDamagedSave("onPrefmd5VerifyFailed", "um_event_pref_md5_verify_failed")},
        {Notify::kPrefBase64DecodeFailed,
         reportDamagedSave("onPrefBase64DecodeFailed", "um_event_pref_base64_decode_failed")},
        {Notify::kPrefXxteaDecryptFailed,
         reportDamagedSave("onPrefxxteaDecryptFailed", "um_event_pref_xxtea_decrypt_failed")},
        {Notify::kPrefWriteFailed, tellSaveFailed},
        {Notify::kPrefRejected, noteRejectedSave},
        {Notify::kLogInfo, logInfo},
        {Notify::kEndApp, endUnlessHeld},
        {Notify::kTapJoyAddCoin, onTapJoyAddCoin},
    };
    // This must come before initialize, since opening the save may already post that it is damaged
    // or rejected.
    for (const auto& [name, observer] : observers) subscriptions_.push_back(subscribe(name, observer));
    // The device's own words are read from the data files before a login has opened a save.
    ResourceEncryptUtil::setEncryptKey(BuildSettings::resourceKey());

    auto* build = BuildConfig::getInstance();
    build->readChannelWithFile("qvchannel.txt");
    if (!channel.empty()) build->setChannelId(channel);

    // Here the save's folder is named after the login, so nothing can be opened before one comes.
    // Other channels start at once.
    if (build->getChannelId() == BuildConfig::kSocialLoginChannel) {
        waitForLogin();
    } else {
        initialize();
    }
    return true;
}

// The running scene carries the delay, also when a player logs in again during the game. With no
// scene at all nothing is scheduled, and waitForLogin finds the login later.
void AppDelegate::login() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        cvlog("AppDelegate::login came before the first frame");
        scene = tmpScene;
    }
    if (scene) initializeSoon(*scene);
}

void AppDelegate::initialize() {
    if (initialized) cvlog("AppDelegate::initialize runs again");
    // The C library's generator and the framework's own are separate, and each is given its own
    // seed.
    srand48(platform::randomSeed());
    qvsrand(static_cast<int>(platform::randomSeed()));
    TimeProfile::reset(kStopwatch);

    const std::string userId = chooseUserId();
    openSave(userId);
    ResourceEncryptUtil::setEncryptKey(BuildSettings::resourceKey());
    ResolutionMgr::getInstance()->setDefaultSpriteName("default_release.png");
    PrefMoveUtil::onLaunch(AndroidUtil::getPackageName());
    // The payment switches that setUpAudio asks for come from here. Once it has loaded, a repeated
    // login does not load it again.
    BuildConfig::getInstance()->loadWithFile("build_config.xml");
    if (!initialized) startCrashReports(userId);
    loadTunablesAndTexts();
    tellRejectedSave();
    cachePaymentsWhileLoading();
    StatManager::getInstance()->syncServerTime(userId);
    DailyBonusManager::getInstance()->init(userId);
    cvlog("[TimeProfile] AppDelegate::initialize time cost --> %ld millSec", TimeProfile::deltaInMS(kStopwatch));

    setUpAudio();
    showLoadingScreen();
    // Set last, so that the foreground handler leaves the managers alone until all of them are set
    // up.
    initialized = true;
}

void AppDelegate::applicationDidEnterBackground() {
    cvlog("AppDelegate::applicationDidEnterBackground");
    if (runningBattle() && Game::getInstance()->isPlaying()) {
        Game::getInstance()->pause();
        // During the first-play animation the battle is paused without a pause screen. The player
        // would then have nothing to resume it with, so applicationWillEnterForeground does it.
        if (!BattleMgr::getInstance()->getIsFirstPlayAnimation()) {
            PauseLayer::open();
        }
    }
    StatisticAdapter::onEnterBackground();
    // The system may kill a game in the background without another call, so the save is written
    // now.
    QVPrefsManager::getInstance()->saveNow();
}

void AppDelegate::applicationWillEnterForeground() {
    cvlog("AppDelegate::applicationWillEnterForeground");
    StatisticAdapter::onEnterForeground();
    // While the empty scene still waits for a login, no save is open for the steps below.
    if (!initialized) return;

    RateManager::getInstance()->reward();
    // Asks again if the time from initialize is not valid; the key is the user id that openSave
    // stored.
    if (!StatManager::getInstance()->isValid()) StatManager::getInstance()->syncServerTime(CVUserDefault::_globalKey);
    // Only a battle paused without a pause screen goes on by itself. One that shows the screen
    // waits for the player.
    if (runningBattle() && Game::getInstance()->isPause() && BattleMgr::getInstance()->getIsFirstPlayAnimation()) {
        Game::getInstance()->resume();
    }
}

// The gate lasts as long as the process or until another replaces it, so what it refers to must
// live as long. Only endUnlessHeld asks it; a direct call of end does not.
void AppDelegate::setEndGate(std::function<bool()> gate) { endGate = std::move(gate); }

// Each step is logged before it starts, so the last line in the log names the step that did not
// finish. The director ends last, and from then on the first check turns further calls away.
void AppDelegate::end() {
    if (Director::getInstance()->hasEnded()) return;

    cvlog("AppDelegate::end, audio");
    audio::stopAllEffects();
    audio::stopMusic();
    cvlog("AppDelegate::end, analytics");
    StatisticAdapter::end();
    // A world-boss fight that the game ends keeps what it has dealt since its last report, as leaving it does, and
    // that is saved below.
    if (WDBossMgr::hasInstance() && WDBossMgr::getInstance()->getIsPlaying()) {
        cvlog("AppDelegate::end, world boss");
        WDBossMgr::getInstance()->matchEnd();
    }
    cvlog("AppDelegate::end, save");
    QVPrefsManager::getInstance()->waitForQuit();
    cvlog("AppDelegate::end, director");
    Director::getInstance()->end();
}
