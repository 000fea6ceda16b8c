#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tasks/Task.h"

namespace xml {
class Element;
}

struct TaskItem {
    /// One of `TaskKind`.
    std::string name;
    QVValue<int> count{0};
    std::string target;
};

/// Tasks of which a day gets one.
struct TaskGroup {
    /// Nothing when the player has no way left to do any of the items.
    std::optional<Task> generateTask() const;

    std::string type;
    std::vector<TaskItem> items;
};

/// The award of the task at one place of the list: its prop or its blue crystals, as the day's luck has it. The purple
/// crystals are those of the final task of a list that ends here.
struct TaskAward {
    QVValue<int> blue{0};
    QVValue<int> purple{0};
    std::string prop;
};

/// The groups that make up the day of a player below a campaign level.
struct TaskCombo {
    int maxUnlockLevel = 0;
    std::vector<std::string> types;
    /// Raises the blue crystals of the awards.
    int level = 0;
};

/// The definitions from which each day's tasks are drawn.
class TaskProto {
public:
    void parse(const xml::Element& root);
    /// A day's list for a player at that campaign level, the final task last; empty when no task can be drawn.
    std::vector<Task> generateTasks(int unlockLevel) const;

private:
    TaskAward awardAt(std::size_t position) const;

    std::vector<TaskGroup> groups_;
    std::vector<TaskAward> awards_;
    std::vector<TaskCombo> combos_;
};
