/*
 * Runs the game like a player at a device: it starts a host, feeds it touches and keys, and moves
 * it on by a fixed step. Waiting is counted in such steps, not in real seconds, and each step
 * moves the wall clock along with the game. Clock, seed, folders and the record of missing content
 * are set before the host exists, so that they hold from its first frame. Inputs run the frames
 * they need, so a caller can look at the result straight away.
 */
#include "drive/Session.h"

#include <atomic>
#include <cstdlib>

#include "app/BuildConfig.h"
#include "battle/BattleLoadingScene.h"
#include "battle/BattleScene.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "drive/Inspector.h"
#include "drive/Profile.h"
#include "engine/platform/Platform.h"
#include "host/SystemUi.h"
#include "ui/Layout.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"

using namespace engine;

namespace {

constexpr float kLongestLoad = 30;
constexpr double kMicroseconds = 1e6;

// In microseconds. It is global because the function given to `setWallClock` captures nothing.
std::atomic<std::int64_t> wallClock;

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "fenbrook-XXXXXX";
    // `mkdtemp` writes the unique name over the X's in place, so `pattern` is the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw DriveError("cannot make a temporary save folder");
    return pattern;
}

void enterLevel(int index) {
    // These indexes are matched first and so skip the range check below.
    switch (index) {
        case LevelAdapter::kFirstPlayLevel:
            return LevelTunables::toBattle(1, 1, GameMode::kNormal, BattleKind::FirstPlay);
        case LevelAdapter::kWDBossLevel:
            return LevelTunables::toBattle(1, 1, GameMode::kWorldBoss, BattleKind::WorldBoss);
        case LevelAdapter::kPVPLevel: return LevelTunables::toBattle(1, 1, GameMode::kPvp, BattleKind::Arena);
        case LevelAdapter::kPVPEditLevel:
            return LevelTunables::toBattle(1, 1, GameMode::kPvpEdit, BattleKind::DefenceEditing);
    }
    if (index < 0 || index > LevelAdapter::kLastEndlessLevel)
        throw DriveError("there is no level " + std::to_string(index));
    const auto [mode, number] = LevelTunables::levelToMissionLevel(index);
    if (!LevelAdapter::isStory(index)) return LevelTunables::toBattle(number, 1, mode);
    // Story numbers split into groups of three: 6 becomes 2 and 3, while 7 becomes 3 and 1.
    LevelTunables::toBattle((number - 1) / 3 + 1, (number - 1) % 3 + 1, mode);
}

template <class T>
T* runningScene() {
    return dynamic_cast<T*>(Director::getInstance()->getRunningScene());
}

} // namespace

Session::Session(const SessionOptions& options)
    : drawsEveryFrame_(options.host.display == HostOptions::Display::Window), pointer_(options.pointer) {
    HostOptions hostOptions = options.host;
    // Nothing of an earlier run is to change this one: the saves and the cache go to a folder of its own.
    if (hostOptions.saveFolder.empty() || hostOptions.cacheFolder.empty()) temporaryFolder_ = makeTemporaryFolder();
    if (hostOptions.saveFolder.empty()) hostOptions.saveFolder = temporaryFolder_ / "save";
    if (hostOptions.cacheFolder.empty()) hostOptions.cacheFolder = temporaryFolder_ / "cache";
    wallClock = options.now * static_cast<std::int64_t>(kMicroseconds);
    platform::setWallClock([] { return wallClock.load(); });
    platform::setRandomSeed(options.seed);
    // The device's id then comes from the seed as well.
    platform::setMachineId("");
    platform::setLoadsInStep(true);
    // The sink holds `this`, so it must be cleared before the session is gone. The set lists a
    // thing once however often it is missed.
    setMissingSink([this](std::string_view kind, std::string_view name) {
        missing_.insert(std::string(kind) + " " + std::string(name));
    });

    host_ = std::make_unique<Host>(hostOptions);
    host_->launch();
    step();
    waitUntil([] { return inspect::screenName() != "LoadingLayer"; }, kLongestLoad);
    // A profile is written into a save, and on the sign-in channel there is none until someone signs in.
    if (options.profile != "fresh" && host_->getSystemUi().getPrompt() &&
        BuildConfig::getInstance()->getChannelId() == BuildConfig::kSocialLoginChannel) {
        host_->getSystemUi().answer(true);
        if (!waitUntil([] { return inspect::screenName() == "MainmenuLayer"; }, kLongestLoad))
            throw DriveError("the game does not start after signing in");
    }
    applyProfile(options.profile);
    step();
}

Session::~Session() {
    // The host goes first, while the sink and the folders that it may still use are there.
    host_.reset();
    setMissingSink(nullptr);
    std::error_code ignored;
    if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Session::step() {
    // A step rounds to 16,667 microseconds, so 60 of them move the wall clock by 1,000,020.
    skip(kStep);
    host_->step(kStep, drawsEveryFrame_);
}

void Session::wait(float seconds) {
    // Rounds to the nearest frame: 1 second is 60 frames, 0.005 seconds none.
    for (long frames = std::lround(seconds / kStep); frames > 0; --frames) step();
}

bool Session::waitUntil(const std::function<bool()>& holds, float seconds) {
    // Tests before the first frame and after each one, so 0 seconds means a single test.
    for (long frames = std::lround(seconds / kStep); !holds(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Session::skip(double seconds) { wallClock += std::llround(seconds * kMicroseconds); }

void Session::tap(Vec2 point) {
    host_->touchBegan(0, ui::toScreen(point), pointer_);
    // The frame between press and release lets the game see the finger down.
    step();
    host_->touchEnded(0, ui::toScreen(point));
    step();
}

void Session::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 20;
    host_->touchBegan(0, ui::toScreen(from), pointer_);
    for (int move = 1; move <= kMoves; ++move) {
        step();
        // The last of the moves has a factor of 1 and so ends on `to`. Without the cast,
        // whole-number division would give 0 until then.
        host_->touchMoved(0, ui::toScreen(from.lerp(to, static_cast<float>(move) / kMoves)));
    }
    step();
    host_->touchEnded(0, ui::toScreen(to));
    step();
}

void Session::pressBack() {
    host_->pressBack();
    step();
}

void Session::startBattle(int levelIndex, const std::vector<std::string>& heroes) {
    // A change of scene that is under way, as after the intro, would overtake this one.
    step();
    waitUntil([] { return !runningScene<BattleLoadingScene>(); }, kLongestLoad);
    // Checked before the level is entered, so an unknown name starts no load.
    for (const std::string& hero : heroes) {
        if (!UnitFactory::getInstance()->getRoleProtosMap().contains(hero))
            throw DriveError("there is no hero " + hero);
    }
    enterLevel(levelIndex);
    step();
    auto* loading = runningScene<BattleLoadingScene>();
    if (loading && !heroes.empty()) loading->setUserSelectedHeroNames(heroes);
    waitUntil([] { return !runningScene<BattleLoadingScene>(); }, kLongestLoad);
    // The loading scene may be gone by now, so its pointer is only compared with null. Null means
    // that no load was seen, and then a battle that was already running must not pass for the new
    // one.
    if (!loading || !isInBattle()) throw DriveError("level " + std::to_string(levelIndex) + " does not load");
}

bool Session::isInBattle() const { return runningScene<BattleScene>(); }

void Session::saveScreenshot(const std::filesystem::path& file) {
    // A failure here is left to the write below, which throws.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!host_->saveScreenshot(file)) throw DriveError("cannot write " + file.string());
}

void Session::requireNothingMissing() const {
    if (missing_.empty()) return;
    std::string message = "the content lacks:";
    for (const std::string& item : missing_) message += "\n  " + item;
    throw DriveError(message);
}
