/*
 * Builds the screen of mode buildings and takes a tap on one through to the map or dialog behind
 * it. Each building is described by an `Entry`, which is copied into its touch listener, so that a
 * tap is checked against the configuration and the player's progress before the entry's handler
 * runs. The handlers first finish a lesson that pointed at the building, then open the map, in
 * some modes by way of the nickname box. That box answers through a notification, which is
 * observed from `onEnter` to `onExit`, and `pendingMode_` carries the chosen mode across the wait.
 * The daily tasks are refreshed before their red dot is worked out.
 */
#include "ui/ModeLayer.h"

#include <algorithm>

#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "economy/DailyBonusManager.h"
#include "economy/screens/CrystalWidget.h"
#include "economy/screens/DailyBonusLayer.h"
#include "engine/render/TextureCache.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/QVEditBox.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/screens/DailyTaskLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/Layout.h"
#include "ui/MainmenuLayer.h"
#include "ui/MenuButtonLayer.h"
#include "ui/RateManager.h"
#include "ui/RateUsDialog.h"
#include "ui/UIAdapter.h"
#include "ui/UIToast.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/Mission.h"

using corvane::CVUserDefault;
using namespace engine;
using namespace ui;

// How one building is placed and what it opens. The name serves as skeleton file, node name,
// caption key and configuration key at once, so changing it affects all four. `plateDrop` is the
// distance from the building's position down to its name plate. Without a `markPosition`, the
// place of the lock mark is worked out from the building's size.
struct ModeLayer::Entry {
    std::string name;
    Vec2 position;
    float plateDrop;
    float scale;
    void (ModeLayer::*onTap)();
    std::optional<Vec2> markPosition = {};
};

namespace {

constexpr char kBackground[] = "images/ui_main_scene.jpg";
constexpr char kEndlessEntry[] = "Endless_tria";
constexpr char kDailyTasksEntry[] = "Daily_tasks";
// The names that `convertToMode` can give back. A building whose name is not listed here would be
// looked up under an empty name when tapped.
constexpr const char* kEntries[] = {"Boss_rush",      "Expedition",  "Arena",
                                    kDailyTasksEntry, kEndlessEntry, "Quick_battle"};
constexpr char kSkeletonFolder[] = "spine/ui/json/";
constexpr Vec2 kDailyTasksPosition{202, 148};
constexpr float kPressedScale = 0.95f;
constexpr int kNicknameLength = 7;

// The level to pass for a mode, read from a key such as "Arena_limit_level".
int limitLevel(const std::string& name) {
    return GlobalConfigAdapter::getInstance()->getIntValue(name + "_limit_level");
}

void refreshTasks() { DailyTaskMgr::getInstance()->checkIfNeedRefresh(LevelTunables::getCurrentGlobalLevel()); }

} // namespace

bool ModeLayer::init() {
    if (!GameUILayer::init()) return false;
    addBackground(this, kBackground);
    addBackButton(this);
    addChild(CrystalWidget::createWithShopButton());
    buttonBar_ = MenuButtonLayer::create();
    addChild(buttonBar_);

    addModeEntry({"Boss_rush", {688, 343}, 40, 0.9f, &ModeLayer::onWorldBossModeClicked});
    addModeEntry({"Expedition", {480, 451}, 40, 0.9f, &ModeLayer::onTaskModeClicked, Vec2(625, 493)});
    addModeEntry({"Arena", {276, 360}, 40, 0.9f, &ModeLayer::onPvpModeClicked});
    addModeEntry({kDailyTasksEntry, kDailyTasksPosition, 40, 0.9f, &ModeLayer::onDailyTasksClicked});
    addModeEntry({kEndlessEntry, {729, 170}, 25, 1, &ModeLayer::onEndlessModeClicked});
    addCampaignEntry();
    redDotHolder_ = Node::create();
    addChild(redDotHolder_);

    // `greet` may call on `buttonBar_`, so it has to run after the bar is created.
    refreshTasks();
    greet();
    return true;
}

// The campaign's building has two looks: animation "1" until the normal campaign is finished, or
// while there is no such mission, and "2" afterwards. The change from one to the other is played a
// single time, and a stored flag remembers that it was.
void ModeLayer::addCampaignEntry() {
    const Entry entry{"Quick_battle", {458, 176}, 45, 1, &ModeLayer::onQuickBattleClicked};
    const Mission* campaign = LevelTunables::getMission(GameMode::kNormal);
    if (!campaign || !campaign->getIsFinished()) {
        addModeEntry(entry, "1");
    } else if (KslPrefs::getIsModeChangeAnimationPlay()) {
        addModeEntry(entry, "2");
    } else {
        addModeEntry(entry, "2", "upgrade");
        KslPrefs::setIsModeChangeAnimationPlay(true);
    }
}

void ModeLayer::addModeEntry(const Entry& entry, const std::string& animation, const std::string& opening) {
    SkeletonAnimation* building =
        addSkeleton(this, "ui", entry.name + ".json", onScreen(entry.position).scaled(entry.scale).named(entry.name));
    // Without its skeleton a mode gets no plate, no mark and no touch listener, since the mark and
    // the tap area are measured from the building.
    if (!building) return;
    if (opening.empty()) {
        loopAnimation(building, animation);
    } else {
        // The opening plays first, and its callback then starts the loop.
        playAnimation(building, opening, [building, animation] { loopAnimation(building, animation); });
    }

    // Boss_rush, for example, stands at y 343 with a drop of 40, so its plate lies at y 303.
    const Spot plate = onScreen(entry.position - Vec2(0, entry.plateDrop));
    addPicture(this, "mode_name_bg.png", plate);
    // The daily tasks take their caption from a button key, while the other modes use keys such as
    // "ui_header_tab_Arena".
    addText(this, (entry.name == kDailyTasksEntry ? "ui_button_" : "ui_header_tab_") + entry.name, FntName::Content,
            plate.scaled(5.f / 6).tinted({236, 255, 19}));

    const Spot mark =
        onScreen(entry.markPosition.value_or(entry.position + Vec2(building->getContentCenter().x + 10, 10)));
    // A mode gets one mark at the most: one that the configuration keeps closed shows as unopened,
    // whether or not the player has reached its level.
    if (!isModeOpen(entry.name)) {
        addPicture(this, "mode_unopen.png", mark);
    } else if (!isModeUnlock(entry.name)) {
        addPicture(this, "mode_lock.png", mark);
    }
    listenForTaps(entry, building);
}

// The tap area comes from the skeleton's "bd" slot, with the slot's origin taken as its upper
// edge, hence the height subtracted to reach the lower corner. It is worked out once, so it does
// not follow a building that is moved or resized later. Without that slot the area has no size.
void ModeLayer::listenForTaps(const Entry& entry, SkeletonAnimation* building) {
    const Rect box = building->getSlotRect("bd").value_or(Rect());
    const float half = minScale() / 2;
    const Vec2 corner = building->getPosition() + Vec2(box.origin.x, box.origin.y - box.size.height) * half;
    const Rect area(corner.x, corner.y, box.size.width * half, box.size.height * half);
    const float restingScale = building->getScale();

    TouchListener* touches = addTouchListener(
        [this, building, area](const Touch& touch) { return onModeEntryTouchBegan(touch, building, area); });
    touches->swallows = false;
    // The scale from before the press is put back as it was, whereas a normal release divides the
    // press factor out again.
    touches->onCancelled = [=] { building->setScale(restingScale); };
    touches->onEnded = [this, entry, building] { onModeEntryTouchEnded(entry, building); };
}

bool ModeLayer::onModeEntryTouchBegan(const Touch& touch, SkeletonAnimation* building, const Rect& area) {
    if (!area.contains(touch.getLocation())) return false;
    building->setScale(building->getScale() * kPressedScale);
    return true;
}

// Undoes the press, then either opens the mode or says why it stays shut. A scale of 0.9 drops to
// 0.855 on the press, and the division by the same factor brings it back to 0.9.
void ModeLayer::onModeEntryTouchEnded(const Entry& entry, SkeletonAnimation* building) {
    playButtonSound();
    building->setScale(building->getScale() / kPressedScale);
    const std::string mode = convertToMode(kSkeletonFolder + entry.name + ".json");
    // The same order as for the marks in `addModeEntry`, so the message agrees with the mark on
    // the building.
    if (!isModeOpen(mode)) {
        UIToast::showKey(this, "toast_open_soon");
    } else if (!isModeUnlock(mode)) {
        UIToast::showLockedUntil(this, limitLevel(mode));
    } else {
        (this->*entry.onTap)();
    }
}

bool ModeLayer::isModeOpen(const std::string& name) {
    return GlobalConfigAdapter::getInstance()->getBoolValue("open_" + name);
}

// A mode unlocks once its limit level is passed. The endless mode also counts as unlocked when the
// flag of its lesson is stored as false; a missing flag reads as true and unlocks nothing.
bool ModeLayer::isModeUnlock(const std::string& name) {
    return LevelTunables::isPassedLevel(limitLevel(name)) ||
           (name == kEndlessEntry && !CVUserDefault::getBoolForKey(TutorialKey::kStartEndlessMode, true));
}

// Compares whole paths, so the folder and the extension must match exactly; an unknown file gives
// an empty string.
std::string ModeLayer::convertToMode(const std::string& skeletonFile) {
    for (const char* name : kEntries) {
        if (skeletonFile == kSkeletonFolder + std::string(name) + ".json") return name;
    }
    return {};
}

void ModeLayer::onQuickBattleClicked() { replaceScreen(UIAdapter::createMap(GameMode::kNormal)); }

// The tasks open over this screen instead of replacing it, and need no nickname.
void ModeLayer::onDailyTasksClicked() {
    finishEntryLesson(TutorialKey::kDailyTaskMode);
    showOnScene(DailyTaskLayer::create(this));
}

void ModeLayer::onTaskModeClicked() {
    finishEntryLesson(TutorialKey::kStartTaskMode);
    enterWithNickname(GameMode::kTask);
}

void ModeLayer::onEndlessModeClicked() {
    finishEntryLesson(TutorialKey::kStartEndlessMode);
    enterWithNickname(GameMode::kEndless);
}

void ModeLayer::onWorldBossModeClicked() { enterWithNickname(GameMode::kWorldBoss); }

void ModeLayer::onPvpModeClicked() {
    finishEntryLesson(TutorialKey::kStartPvpMode);
    enterWithNickname(GameMode::kPvp);
}

// Does nothing unless the lesson is still due, so the handlers can call it on every tap. The
// lesson's layer is a child of this screen and is found by its name.
void ModeLayer::finishEntryLesson(const char* key) {
    if (!TutorialAdapter::needTutorial(key)) return;
    TutorialAdapter::finishTutorial(key);
    removeChildByName(TutorialAdapter::kLayerName);
    CVUserDefault::flush();
}

// With a stored nickname the map opens at once. Otherwise the mode is kept in `pendingMode_` and
// `onEditBoxOK` carries on when the box is confirmed.
void ModeLayer::enterWithNickname(const std::string& mode) {
    if (!KslPrefs::getEndlessPlayerName().empty()) {
        replaceScreen(UIAdapter::createMap(mode));
    } else {
        pendingMode_ = mode;
        // As the initial text the hint would fill the box, and become the player's name.
        const std::string hint = " (" + StringTunables::getString("dialog_input_max_length") + ")";
        QVEditBox::show(StringTunables::getString("dialog_input_nickname") + hint, {}, kNicknameLength);
    }
}

void ModeLayer::onEditBoxOK(const std::string& nickname) {
    // An answer that comes while no mode is waiting is ignored. An empty nickname leaves
    // `pendingMode_` set, and nothing is saved or opened.
    if (pendingMode_.empty() || nickname.empty()) return;
    KslPrefs::setEndlessPlayerName(nickname);
    KslPrefs::flush();
    replaceScreen(UIAdapter::createMap(pendingMode_));
}

/// Shows the most pressing of a lesson, the daily bonus, the rating prompt and the hint at a video.
void ModeLayer::greet() {
    // The order of the list is the order of precedence: the first lesson still due is shown, and
    // nothing else is.
    const std::pair<const char*, void (*)(Node*, int)> lessons[] = {
        {TutorialKey::kSelectBattleMode, TutorialAdapter::add_select_battle_mode},
        {TutorialKey::kDailyTaskMode, TutorialAdapter::add_start_daily_task_mode},
        {TutorialKey::kStartTaskMode, TutorialAdapter::add_start_task_mode},
        {TutorialKey::kStartEndlessMode, TutorialAdapter::add_start_endless_mode},
        {TutorialKey::kStartPvpMode, TutorialAdapter::add_start_pvp_mode},
    };
    for (const auto& [key, addLesson] : lessons) {
        if (TutorialAdapter::needTutorial(key)) return addLesson(this, TutorialAdapter::kZ);
    }
    if (DailyBonusManager::getInstance()->requestDailyBonus()) {
        // Asking `isShowRateUs` spends the run's offer, so it comes after the lessons and the
        // bonus, which would otherwise take its place on the screen.
        add(this, DailyBonusLayer::create(this), at(0, 0).named("DailyBonusLayer"));
    } else if (RateManager::getInstance()->isShowRateUs() && LevelTunables::isPassedLevel(1, 3, GameMode::kNormal)) {
        addChild(RateUsDialog::create(this));
    } else {
        buttonBar_->showVideoPrompt();
    }
}

void ModeLayer::recreateRedDot() {
    redDotHolder_->removeAllChildren();
    const std::vector<Task>& tasks = DailyTaskMgr::getInstance()->getTasks();
    // A red dot stands for a task that is complete but whose award has not been picked up.
    const auto awaitsClaim = [](const Task& task) { return task.isComplete() && !task.isPicked; };
    // The last entry is the day's final award.
    if (!tasks.empty() && std::any_of(tasks.begin(), tasks.end() - 1, awaitsClaim)) {
        addRedDot(redDotHolder_, onScreen(kDailyTasksPosition).shifted(36 * minScale(), 93 * minScale()));
    }
}

void ModeLayer::onEnter() {
    GameUILayer::onEnter();
    if (StatManager* clock = StatManager::getInstance(); !clock->isValid())
        clock->syncServerTime(CVUserDefault::_globalKey);
    // Done again on every entry, and before `recreateRedDot`, so that the dot reflects the current
    // tasks.
    refreshTasks();
    observe(Notify::kEditBoxOk, [this](const Value& text) { onEditBoxOK(text.asString()); });
    recreateRedDot();
}

void ModeLayer::onExit() {
    GameUILayer::onExit();
    unobserve(Notify::kEditBoxOk);
    // The key must be the same path that `init` gave to `addBackground`, or the picture would stay
    // in the cache.
    TextureCache::getInstance()->removeTextureForKey(kBackground);
}

void ModeLayer::onBack(Ref*) {
    playButtonSound();
    replaceScreen(MainmenuLayer::create());
}

// A closed dialog may have changed which awards are waiting, so the dot is built anew.
void ModeLayer::onBackground() {
    buttonBar_->onBackground();
    recreateRedDot();
}
