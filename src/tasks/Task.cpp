/*
 * Counts events towards a task's target, capped there, and picks the task's text key.
 */
#include "tasks/Task.h"

#include <algorithm>

#include "app/StatisticAdapter.h"

Task::Task(std::string kind, int targetCount, int currentCount)
    : type(std::move(kind)), targetCount_(targetCount), currentCount_(currentCount) {}

bool Task::update(int amount) {
    const bool asksForLevel = type == TaskKind::kWinLevel || type == TaskKind::kThreeStars;
    // The amount is a level here: with target 12, level 11 is refused and level 12 completes the
    // task at once, as min(0 + 12, 12) is 12.
    if (asksForLevel && amount != getTargetCount()) return false;

    const bool wasComplete = isComplete();
    setCurrentCount(std::min(getCurrentCount() + amount, getTargetCount()));
    if (isComplete() && !wasComplete) StatisticAdapter::daily_task(type);
    return isComplete();
}

std::string TaskAdapter::getTaskDescKey(const Task& task) {
    return "daily_task_des_" + (task.type == TaskKind::kFragment ? task.targetName : task.type);
}
