/*
 * Keeps the daily tasks: generates them from a prototype, restores them from encrypted JSON,
 * advances them on game events and replaces them when a new day begins. The prototype must be
 * loaded before initWithUnlockLevel or checkIfNeedRefresh, since both may generate. The list and
 * the day it was made for are stored under separate keys, and their combination decides whether
 * the stored tasks still hold. Progress stays in memory until flush is called.
 */
#include "tasks/DailyTaskMgr.h"

#include <algorithm>

#include "app/StatManager.h"
#include "battle/UnitFactory.h"
#include "equipment/EquipmentSysProto.h"
#include "equipment/EquipmentSystem.h"
#include "framework/CVUserDefault.h"
#include "framework/Json.h"
#include "framework/Log.h"
#include "framework/StoredRecords.h"
#include "framework/SysUtil.h"
#include "framework/Xml.h"
#include "tasks/DayRule.h"
#include "tasks/Task.h"
#include "units/enemies/EnemyProto.h"

using namespace corvane;

namespace {

constexpr char kListKey[] = "DailyTaskMgr_taskInfos";
constexpr char kDayKey[] = "DailyTaskMgr_taskInfos_yday";

// The keys must match those in decode, or a field is lost on the next start. groupType is not
// stored, so a restored task does not get it back.
json::Object encode(const Task& task) {
    return json::Object()
        .add("type", task.type)
        .add("currentCount", task.getCurrentCount())
        .add("targetCount", task.getTargetCount())
        .add("targetName", task.targetName)
        .add("blueCrystal", task.blueCrystal)
        .add("purpleCrystal", task.purpleCrystal)
        .add("isPicked", task.isPicked)
        .add("propName", task.propName);
}

/// Records without a kind or a target are left out.
std::vector<Task> decode(const std::string& text) {
    std::vector<Task> tasks;
    for (const auto& record : json::parse(text).items()) {
        if (!record["type"].isString() || !record["targetCount"].isNumber()) continue;
        Task& task =
            tasks.emplace_back(record.getString("type"), record.getInt("targetCount"), record.getInt("currentCount"));
        record.read("targetName", task.targetName);
        record.read("blueCrystal", task.blueCrystal);
        record.read("purpleCrystal", task.purpleCrystal);
        record.read("isPicked", task.isPicked);
        record.read("propName", task.propName);
    }
    return tasks;
}

/// Whether the enemy or fragment of an event is what the task asks for.
bool isWanted(const Task& task, const std::string& target) {
    if (task.type == TaskKind::kKill) {
        const EnemyProto* enemy = UnitFactory::getInstance()->getEnemyProto(target);
        // "boss" stands for a whole class, the enemies with a boss level of 3 or more; other
        // targets must match by name. An enemy without a prototype does not count.
        return enemy && (task.targetName == "boss" ? enemy->bossLevel > 2 : task.targetName == target);
    }
    if (task.type == TaskKind::kFragment) {
        const Fragment* fragment = EquipmentSystem::getInstance()->getEquipmentSysProto().findFragment(target);
        // For fragments the task names a quality while the event names a particular fragment, so
        // the quality has to be looked up first.
        return fragment && fragment->quality == task.targetName;
    }
    // Other kinds ignore the target, so their events need not name one.
    return true;
}

void logTasks(const std::vector<Task>& tasks) {
    for (int number = 1; const Task& task : tasks) {
        cvlog(
            "Task%d, groupType = %s, type = %s, current/target = %d/%d, targetName = %s, blueC = %d, purpleC = %d, "
            "propName = %s, isPicked = %d",
            number++, task.groupType, task.type, task.getCurrentCount(), task.getTargetCount(), task.targetName,
            task.blueCrystal, task.purpleCrystal, task.propName, task.isPicked);
    }
}

} // namespace

void DailyTaskMgr::loadProtoWithFile(const std::string& path) {
    cvlog("DailyTaskMgr::loadDailyTaskProtoWithFile: %s begin", path);
    if (const xml::Element root = xml::load(path)) {
        proto_.parse(root);
        cvlog("DailyTaskMgr::loadDailyTaskProtoWithFile %s, success", path);
    } else {
        cvlog("DailyTaskMgr::loadDailyTaskProtoWithFile %s, fail", path);
    }
}

void DailyTaskMgr::initWithUnlockLevel(int unlockLevel) {
    cvlog("DailyTaskMgr::initWithUnlockLevel: %d begin...", unlockLevel);
    const auto* clock = StatManager::getInstance();
    // Falls back on the device clock so that a first start without server time can still generate
    // tasks and store a day for them.
    const std::tm now =
        SysUtil::localTime(clock->isValid() ? clock->getCurrentTimeStamp() : SysUtil::currentTimeSeconds());
    const int today = calendarDay(now);
    const int last = CVUserDefault::getEncryptIntForKey(kDayKey, kNoDay);
    const std::string stored = CVUserDefault::getEncryptStringForKey(kListKey);
    cvlog("DailyTaskMgr::initWithUnlockLevel, time valid = %d, last = %d, now = %d", clock->isValid(), last, today);

    // With nothing stored, tasks are made whether or not the server time is known.
    if (stored.empty()) {
        cvlog("DailyTaskMgr::initWithUnlockLevel(), info.empty(), generate new tasks!");
        generate(unlockLevel, today);
    } else if (clock->isValid() && isNewDay(last, now)) {
        cvlog("DailyTaskMgr::initWithUnlockLevel() day expired, last = %d, now = %d, generate new tasks!", last, today);
        generate(unlockLevel, today);
    } else {
        cvlog("DailyTaskMgr::initWithUnlockLevel, read pref = %s", stored);
        tasks_ = decode(stored);
    }
    logTasks(tasks_);
    cvlog("DailyTaskMgr::initWithUnlockLevel, levelIndex = %d, taskCount = %d", unlockLevel, tasks_.size());
}

// The counterpart of initWithUnlockLevel for a list that is already loaded. It does nothing
// without server time, and on the same day it leaves the tasks in memory alone, so progress not
// yet flushed survives.
void DailyTaskMgr::checkIfNeedRefresh(int unlockLevel) {
    if (!StatManager::getInstance()->isValid()) {
        cvlog("DailyTaskMgr::checkIfNeedRefresh(), time not valid");
        return;
    }
    const std::tm now = SysUtil::localTime(StatManager::getInstance()->getCurrentTimeStamp());
    const int today = calendarDay(now);
    const int last = CVUserDefault::getEncryptIntForKey(kDayKey, kNoDay);
    if (isNewDay(last, now)) {
        cvlog("DailyTaskMgr::checkIfNeedRefresh() day expired, last = %d, now = %d, generate new tasks!", last, today);
        generate(unlockLevel, today);
    } else {
        cvlog("DailyTaskMgr::checkIfNeedRefresh(), same day!");
    }
}

// Replaces the whole list, so pointers obtained from getTask before this call are invalid
// afterwards.
void DailyTaskMgr::generate(int unlockLevel, int today) {
    tasks_ = proto_.generateTasks(unlockLevel);
    // Set ahead of flush so that the new day and the new list are saved together. A new list under
    // the old day would be replaced again at the next check.
    CVUserDefault::setEncryptIntForKey(kDayKey, today);
    flush();
}

void DailyTaskMgr::updateTaskState(const std::string& kind, int amount, const std::string& target) {
    Task* task = getTask(kind);
    // The conditions run in order, so an event for a missing task or an unwanted target changes
    // nothing. The total is recounted just when update returns true.
    if (task && isWanted(*task, target) && task->update(amount)) recountFinalTask();
}

// Finds the first task of a kind, so a second one of the same kind would get no progress. The
// pointer leads into the list itself, so changes made through it are part of the next flush.
Task* DailyTaskMgr::getTask(const std::string& kind) {
    const auto found = std::ranges::find(tasks_, kind, &Task::type);
    return found == tasks_.end() ? nullptr : &*found;
}

void DailyTaskMgr::recountFinalTask() {
    Task* finalTask = getTask(TaskKind::kTotal);
    if (!finalTask || finalTask->isComplete()) return;
    const int complete = static_cast<int>(std::ranges::count_if(tasks_, &Task::isComplete));
    // update takes a step and not a total, hence the difference: with 3 tasks complete and a count
    // of 2 it adds 1. The final task is in the counted list too, but it adds nothing because it is
    // known to be incomplete here.
    finalTask->update(complete - finalTask->getCurrentCount());
}

// Leaves the stored day alone, so saving progress does not make old tasks look like today's.
void DailyTaskMgr::flush() const {
    const std::string text = storeJsonList(kListKey, tasks_, encode);
    if (!text.empty()) cvlog("DailyTaskMgr::flush taskInfosStr = %s", text);
    CVUserDefault::flush();
}
