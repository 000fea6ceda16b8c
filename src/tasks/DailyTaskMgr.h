#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "tasks/TaskProto.h"

/// Holds the day's tasks, renews them each day and advances them by the game's events. It pays no awards.
class DailyTaskMgr : public Singleton<DailyTaskMgr> {
public:
    void loadProtoWithFile(const std::string& path);
    /// Restores the stored list, or draws a new one on a new day.
    void initWithUnlockLevel(int unlockLevel);
    /// Draws a new list when the server's clock says that a new day has begun.
    void checkIfNeedRefresh(int unlockLevel);

    /// Reports an event, one of `TaskKind`. The caller saves later, with `flush`.
    void updateTaskState(const std::string& kind, int amount, const std::string& target = {});
    /// The first task of that kind, or null.
    Task* getTask(const std::string& kind);
    std::vector<Task>& getTasks() { return tasks_; }

    void flush() const;

private:
    void generate(int unlockLevel, int today);
    void recountFinalTask();

    std::vector<Task> tasks_;
    TaskProto proto_;
};
