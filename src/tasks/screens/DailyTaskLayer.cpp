/*
 * Shows the day's tasks straight from `DailyTaskMgr`, without a copy: the rows, the foot and the
 * claims all read the same vector, whose last element is the task for the whole day. `init` builds
 * the fixed parts, then `onEnter` lets the manager renew the tasks before `onBackground` fills the
 * list and the foot. A row's button either claims by index, after which both are filled again, or
 * looks up the task's kind among the destinations and leads there.
 */
#include "tasks/screens/DailyTaskLayer.h"

#include <algorithm>

#include "app/GlobalConfig.h"
#include "battle/LevelAdapter.h"
#include "economy/screens/GiftFactory.h"
#include "economy/screens/ShopLayer.h"
#include "engine/render/TextureCache.h"
#include "equipment/screens/TalentLayer.h"
#include "framework/AudioMgr.h"
#include "framework/SkAnimate.h"
#include "pets/screens/PetComposeLayer.h"
#include "tasks/Claims.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/screens/GrantViews.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/MapMenuController.h"
#include "ui/ModeLayer.h"
#include "ui/UIAdapter.h"
#include "ui/UIToast.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/MissionLayer.h"
#include "ui/heroes/HeroLayer.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

constexpr char kBoard[] = "images/daily_task_bg.png";
constexpr float kCaptionScale = 1.0833f;

/// Where a kind of task is done, and the tunable with the level that opens the way there. A mode with a ranking is
/// entered as from the village square, which asks for a nickname first.
struct Destination {
    const char* kind;
    // Null where no level is asked for, so `onGoButton` tests the pointer before it reads the
    // tunable.
    const char* gateKey;
    // Null in the rows that name a ranked mode, so `rankedMode` must be tested before this is
    // called. A row sets one of the two.
    void (*go)();
    const char* rankedMode = nullptr;
};

// Kinds without a row, such as kills or won levels, end up at the mission screen. The big gift has
// no row either, because `onGoButton` deals with it first.
constexpr Destination kDestinations[] = {
    {TaskKind::kTalent, nullptr, [] { pushScreen(TalentLayer::create()); }},
    {TaskKind::kSkill, "hero_unlock_level", [] { pushScreen(HeroLayer::create("Warrior", "skill")); }},
    {TaskKind::kEquip, "hero_unlock_level", [] { pushScreen(HeroLayer::create("Warrior", "equipment")); }},
    {TaskKind::kPetMix, "pet_unlock_level", [] { pushScreen(PetComposeLayer::create(1)); }},
    {TaskKind::kBuyBlueCrystal, nullptr, [] { pushScreen(ShopLayer::create(true, false)); }},
    {TaskKind::kBuyPurpleCrystal, nullptr, [] { pushScreen(ShopLayer::create(false, false)); }},
    {TaskKind::kExpedition, "Expedition_limit_level", nullptr, GameMode::kTask},
    {TaskKind::kEndless, "Endless_tria_limit_level", nullptr, GameMode::kEndless},
    {TaskKind::kWorldBoss, "Boss_rush_limit_level", nullptr, GameMode::kWorldBoss},
    {TaskKind::kPvp, "Arena_limit_level", nullptr, GameMode::kPvp},
};

std::vector<Task>& tasks() { return DailyTaskMgr::getInstance()->getTasks(); }

// Leaves out the last task, so 8 tasks give 7 rows. `std::ssize` is signed, so an empty list gives
// -1 here, which is raised to 0, and not a huge unsigned number.
int regularCount() { return std::max<int>(std::ssize(tasks()) - 1, 0); }

bool asksForLevel(const Task& task) { return task.type == TaskKind::kWinLevel || task.type == TaskKind::kThreeStars; }

/// The enemy that a kill task asks for, in the form that its figure wants; its plain name where the table has no
/// such form.
std::string countedEnemy(const Task& task) {
    const std::string counted = task.targetName + "_counted";
    if (!StringTunables::hasString(counted)) return StringTunables::getString(task.targetName + "_name");
    return StringTunables::getCountedString(counted, task.getTargetCount());
}

std::string describe(const Task& task) {
    const std::string key = TaskAdapter::getTaskDescKey(task);
    // For these kinds the target count holds a level, not an amount, so it is turned into the
    // level's name.
    if (asksForLevel(task)) return StringTunables::format(key, LevelAdapter::getLevelName(task.getTargetCount()));
    if (task.type == TaskKind::kKill) return StringTunables::format(key, task.getTargetCount(), countedEnemy(task));
    if (task.type == TaskKind::kWorldBoss) return StringTunables::getString(key);
    return StringTunables::format(key, task.getTargetCount());
}

void addProgress(Node* row, const Task& task) {
    // A level task runs to 1, since its target count is the level itself: for level 12 the bar
    // would otherwise want 12 steps. Once complete it reads 1 of 1.
    const int target = asksForLevel(task) ? 1 : task.getTargetCount();
    const int current = asksForLevel(task) && task.isComplete() ? target : task.getCurrentCount();
    const Spot bar = at(20, 25).anchored(0, 0.5);
    addPicture(row, "daily_task_bar_bg.png", bar);
    // The percentage of the bar: 7 of 20 gives 35. The divisor is at least 1, so a target of 0
    // can't divide by zero.
    addBar(row, "daily_task_bar.png", bar, 100.0f * current / std::max(target, 1));
    addLabel(row, format("(%d/%d)", std::abs(current), target), FntName::Content,
             at(174, 25).scaled(0.7083f).tinted({81, 27, 0}));
}

} // namespace

bool DailyTaskLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    contentPanel_ = addPicture(this, kBoard, screenCenter());
    const Size board = contentPanel_->getContentSize();
    addText(contentPanel_, "ui_header_tab_Daily_tasks", FntName::Tab,
            at(board.width / 2, board.height - 33).scaled(0.8055f));
    list_ = ListView::create({690, 345}, {690, 115}, regularCount, std::bind_front(&DailyTaskLayer::fillRow, this));
    put(contentPanel_, list_, {48, 122});
    // The foot's origin is the board's top left corner, which is why `updateView` places things at
    // negative heights. It stays empty until `onEnter`.
    foot_ = add(contentPanel_, Node::create(), {0, board.height});
    if (auto* glints = addSkeleton(contentPanel_, "ui", "daily_mission.json", centerOf(contentPanel_))) {
        glints->runAction(repeatForever(sequence(SkAnimate::createFor(glints, "animation"), delay(2))));
    }
    addPicture(contentPanel_, "daily_task_shadow.png", {392, board.height - 468});
    addBackButton(this);
    popIn();
    return true;
}

// The refresh comes before `onBackground` because it may change the tasks that the list and the
// foot are about to read.
void DailyTaskLayer::onEnter() {
    NoTouchLayer::onEnter();
    DailyTaskMgr::getInstance()->checkIfNeedRefresh(LevelTunables::getCurrentGlobalLevel());
    onBackground();
}

void DailyTaskLayer::onExit() {
    NoTouchLayer::onExit();
    // The key has to be the path that the board was loaded from, so both places use `kBoard`.
    TextureCache::getInstance()->removeTextureForKey(kBoard);
}

void DailyTaskLayer::onBackground() {
    list_->reloadData();
    updateView();
}

void DailyTaskLayer::fillRow(Node* cell, int row) {
    // Row numbers are indices into the task vector, and this bound keeps the day's last task,
    // which sits right behind the regular ones, from being drawn as a row.
    if (row >= regularCount()) return;
    const Task& task = tasks()[row];
    Node* panel = addPanel(cell, "daily_task_cell_bg.png", {686, 105}, {345, 57}, {30, 0, 6, 105});
    wrap(addLabel(panel, format("%d.%s", row + 1, describe(task)), FntName::Button,
                  at(20, 67).anchored(0, 0.5).scaled(0.8333f)),
         460);
    addProgress(panel, task);
    if (const Grant award = claims::awardOf(task); award.count > 0) {
        addGrantIcon(panel, award, {379, 30}, 0.58f);
        addLabel(panel, format("x%d", award.count), FntName::Button, at(409, 30).anchored(0, 0.5));
    }
    addRowButton(cell, task, row);
}

void DailyTaskLayer::addRowButton(Node* cell, const Task& task, int row) {
    if (!task.isComplete()) {
        // The button keeps copies of the kind and, further down, of the row, not the reference to
        // the task, since the vector may have changed by the time it is pressed.
        const auto go = withSound([this, kind = task.type] { onGoButton(kind); });
        addCaption(addButton(cell, "endless_battle_btn.png", {570, 49}, go), "daily_task_go", FntName::Button,
                   kCaptionScale);
    } else if (!task.isPicked) {
        const auto receive = [this, row] { onReceiveButton(row); };
        addCaption(addButton(cell, "daily_task_receive_green_btn.png", {570, 49}, receive), "daily_task_recieve",
                   FntName::Button, kCaptionScale);
    } else {
        addPicture(cell, "daily_task_complete_icon.png", {570, 58});
    }
}

void DailyTaskLayer::updateView() {
    const int count = regularCount();
    const int finished =
        static_cast<int>(std::count_if(tasks().begin(), tasks().begin() + count, std::mem_fn(&Task::isComplete)));
    // The first test keeps a day without regular tasks from counting as finished, as 0 would equal
    // 0. When this is true there are at least two tasks, so `back()` below is valid.
    const bool allFinished = finished > 0 && finished == count;
    foot_->removeAllChildren();
    addLabel(foot_, StringTunables::format("daily_task_finish_count", finished, count), FntName::Title,
             at(71, -484).anchored(0, 0.5).scaled(StringTunables::isLocaleGerman() ? 0.5556f : 0.6389f));
    addLabel(foot_, format("x%d", tasks().empty() ? 0 : tasks().back().purpleCrystal.getValue()), FntName::Title,
             at(495, -502).scaled(0.5278f));

    const Spot spot = at(621, -481).named("final_award");
    const float scale = StringTunables::isLocaleEnglish() ? 1 : kCaptionScale;
    if (allFinished && tasks().back().isPicked) {
        addText(foot_, "daily_task_final_picked", FntName::Button, spot.scaled(scale));
        return;
    }
    // The button is there before the day is finished too, with another picture and caption.
    // `count` is also the index of the last task, 7 out of 8, and `onReceiveButton` turns the
    // press down while that task isn't complete.
    MenuItem* button = addButton(foot_, allFinished ? "endless_battle_btn.png" : "daily_task_not_receive_btn.png", spot,
                                 [this, count] {
                                     if (count > 0) onReceiveButton(count);
                                 });
    addCaption(button, allFinished ? "daily_task_recieve" : "daily_task_no_finish_all", FntName::Button, scale);
}

void DailyTaskLayer::onReceiveButton(int index) {
    // The state is read again at the press, because the button was built from an earlier one.
    // Callers pass an index of 0 or more, so the upper bound is enough.
    if (index >= std::ssize(tasks()) || !tasks()[index].isComplete() || tasks()[index].isPicked) return;
    corvane::playEffect("ui_achievement");
    floatGrant(claims::claim(tasks()[index]));
    onBackground();
}

void DailyTaskLayer::onGoButton(const std::string& kind) {
    const auto levelOf = [](const char* key) { return GlobalConfigAdapter::getInstance()->getIntValue(key); };
    // `kind` is compared with the table by its text. The result may be the end of the table, so
    // the branch that tests for it has to stay ahead of those that read `destination`.
    const Destination* destination = std::ranges::find(kDestinations, kind, &Destination::kind);
    if (kind == TaskKind::kBigGift && MapMenuController::isBigGiftShow()) {
        addChild(GiftFactory::createGift(GiftFactory::GiftType::Big, this));
    } else if (kind == TaskKind::kBigGift) {
        UIToast::showLockedUntil(this, levelOf("big_gift_unlock_level"));
    } else if (destination == std::end(kDestinations)) {
        replaceScreen(MissionLayer::create());
    } else if (destination->gateKey && !LevelTunables::isPassedLevel(levelOf(destination->gateKey))) {
        UIToast::showLockedUntil(this, levelOf(destination->gateKey));
    } else if (!destination->rankedMode) {
        // Reached only with `rankedMode` null, which is where the table has a function to call.
        destination->go();
    } else if (auto* square = dynamic_cast<ModeLayer*>(bottomLayer_.get())) {
        // With the village square beneath this dialog the mode is entered through it; from
        // elsewhere the map of the mode replaces the screen.
        square->enterWithNickname(destination->rankedMode);
    } else {
        replaceScreen(UIAdapter::createMap(destination->rankedMode));
    }
}
