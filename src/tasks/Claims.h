#pragma once

#include <string>
#include <vector>

class Task;
struct AchievementInfo;
struct AwardItem;

/// So many of one thing, known by its `GrantName`.
struct Grant {
    std::string name;
    int count = 0;
};

/// What achievements, daily tasks and the inbox pay. A claim pays once and saves; a second one returns nothing.
namespace claims {

Grant claim(const AchievementInfo& achievement);

/// The first there is of the task's blue crystals, its purple ones and its prop.
Grant awardOf(const Task& task);
Grant claim(Task& task);

/// All but the pet, in the order in which they are shown.
std::vector<Grant> contentsOf(const AwardItem& award);
/// Also takes the award out of the inbox, so it must be a copy.
void claim(const AwardItem& award);

} // namespace claims
