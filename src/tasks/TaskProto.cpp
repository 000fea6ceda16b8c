/*
 * Reads the task definitions and draws a day's list from them. The player's campaign level picks a
 * combination, each group named there gives at most one task, and that task is fitted to the
 * player's progress and given the award of its place. A closing task that counts the others ends
 * the list. The draws are random, so two calls with one level may differ and the caller must keep
 * the list it got.
 */
#include "tasks/TaskProto.h"

#include <algorithm>
#include <cstdlib>

#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/UnitTypes.h"
#include "equipment/EquipmentAdapter.h"
#include "equipment/TalentModel.h"
#include "framework/Random.h"
#include "framework/Xml.h"
#include "ui/handbook/HandbookAdapter.h"
#include "units/enemies/EnemyProto.h"

namespace {

// Leaves out upgrades that the player has finished, as such a task could not be completed; other
// kinds pass.
bool canStillBeDone(const TaskItem& item) {
    if (item.name == TaskKind::kEquip) return !EquipmentAdapter::isEquipAllTopLevel();
    if (item.name == TaskKind::kTalent) return !TalentModel::getInstance()->isTalentFinishedAll();
    if (item.name == TaskKind::kSkill) return !TalentModel::getInstance()->isHeroSkillFinishedAll();
    return true;
}

/// A level that the player has passed; the first ones drop out as the campaign goes on.
int drawThreeStarLevel(int unlockLevel) {
    if (unlockLevel <= 0) return 1;
    const int last = std::min(unlockLevel, LevelAdapter::kLastHardLevel);
    // At level 10 the draw runs from 1 to 10 and at 20 from 12 to 20, as long as both are below
    // the last hard level; at that cap it starts from the last normal level.
    const int first = last == LevelAdapter::kLastHardLevel ? LevelAdapter::kLastNormalLevel : last > 15 ? 12 : 1;
    return first + qvrand() % (last - first + 1);
}

/// A word that a kill task may have for a target, and what the task asks for while no such enemy has been met.
struct EnemyClass {
    const char* word;
    bool (*includes)(const EnemyProto& enemy);
    const char* fallback;
    int fallbackCount;
};

constexpr EnemyClass kEnemyClasses[] = {
    {"bossLevel1", [](const EnemyProto& enemy) { return enemy.bossLevel <= 1; }, "bossLevel2", 5},
    {"bossLevel2", [](const EnemyProto& enemy) { return enemy.bossLevel == 2; }, "bird", 20},
    {"bird", [](const EnemyProto& enemy) { return enemy.moveType == RoleType::Air && enemy.bossLevel <= 2; },
     "Fire_bat", 20},
};

std::vector<std::string> metEnemies(const EnemyClass& enemyClass) {
    std::vector<std::string> names;
    for (const auto& [name, proto] : UnitFactory::getInstance()->getRoleProtosMap()) {
        const auto* enemy = dynamic_cast<const EnemyProto*>(proto.get());
        if (enemy && enemyClass.includes(*enemy) && HandbookAdapter::isEnemyUnLocked(name)) names.push_back(name);
    }
    return names;
}

void chooseEnemy(Task& task) {
    // Rows must stay in fallback order, because a fallback word is looked up only in the rows that
    // follow. With no fitting enemy met, bossLevel1 turns into bossLevel2, then bird, then
    // Fire_bat with a count of 20. A target that is no class word stays as it is.
    for (const auto& enemyClass : kEnemyClasses) {
        if (task.targetName != enemyClass.word) continue;
        if (const auto names = metEnemies(enemyClass); !names.empty()) {
            task.targetName = names[lrand48() % names.size()];
            return;
        }
        task.targetName = enemyClass.fallback;
        task.setTargetCount(enemyClass.fallbackCount);
    }
}

void fitToPlayer(Task& task, int unlockLevel) {
    if (task.type == TaskKind::kWinLevel) task.setTargetCount(std::min(unlockLevel + 1, LevelAdapter::kLastHardLevel));
    if (task.type == TaskKind::kThreeStars) task.setTargetCount(drawThreeStarLevel(unlockLevel));
    if (task.type == TaskKind::kKill) chooseEnemy(task);
}

int scaleAward(int crystals, int awardLevel) {
    // Level 1 adds nothing, 3 adds a fifth and 5 a half, so 50 crystals become 75 at level 5;
    // fractions are cut off.
    const float raise = awardLevel == 5 ? 0.5f : static_cast<float>(awardLevel - 1) * 0.1f;
    return static_cast<int>(static_cast<float>(crystals) * (raise + 1));
}

} // namespace

std::optional<Task> TaskGroup::generateTask() const {
    std::vector<TaskItem> candidates;
    std::ranges::copy_if(items, std::back_inserter(candidates), canStillBeDone);
    if (candidates.empty()) return std::nullopt;

    const TaskItem& item = candidates[lrand48() % candidates.size()];
    // Three of four win tasks ask for three stars instead. For both kinds, fitToPlayer later
    // replaces the count with a level.
    const bool threeStars = item.name == TaskKind::kWinLevel && lrand48() % 4 != 3;
    Task task(threeStars ? TaskKind::kThreeStars : item.name, item.count);
    task.groupType = type;
    task.targetName = item.target;
    return task;
}

void TaskProto::parse(const xml::Element& root) {
    *this = {};
    for (const auto& section : root.children()) {
        for (const auto& row : section.children()) {
            if (section.name() == "tasks" && row.name() == "task" && row.has("type")) {
                TaskGroup& group = groups_.emplace_back(row.getString("type"));
                for (const auto& item : row.children()) {
                    group.items.push_back({std::string(item.name()), item.getInt("count"), item.getString("target")});
                }
            } else if (section.name() == "award") {
                awards_.push_back({row.getInt("blue"), row.getInt("purple"), row.getString("prop")});
            } else if (section.name() == "combination") {
                combos_.push_back({row.getInt("maxUnlockLevel"), {}, row.getInt("level")});
                for (const auto& group : row.children()) combos_.back().types.push_back(group.getString("type"));
            }
        }
    }
}

std::vector<Task> TaskProto::generateTasks(int unlockLevel) const {
    if (combos_.empty()) return {};
    // The first combination whose limit is above the level wins, so their order in the definitions
    // counts. With limits 10 and 20, level 10 takes the second; level 35 takes it too, as the
    // search stops before the last and returns it.
    const TaskCombo& combo = *std::find_if(combos_.begin(), combos_.end() - 1,
                                           [&](const TaskCombo& each) { return each.maxUnlockLevel > unlockLevel; });
    const bool paysProps = lrand48() % 2 == 1;

    std::vector<Task> tasks;
    for (const auto& type : combo.types) {
        const auto group = std::ranges::find(groups_, type, &TaskGroup::type);
        auto task = group == groups_.end() ? std::nullopt : group->generateTask();
        if (!task) continue;

        fitToPlayer(*task, unlockLevel);
        // Places count the tasks drawn so far, so a group that gave none leaves no gap in the
        // awards.
        const TaskAward award = awardAt(tasks.size());
        if (paysProps && !award.prop.empty()) {
            task->propName = award.prop;
        } else {
            task->blueCrystal = scaleAward(award.blue, combo.level);
        }
        tasks.push_back(*task);
    }
    // An empty list ends here, since the size less one below would wrap around.
    if (tasks.empty()) return {};

    Task finalTask(TaskKind::kTotal, static_cast<int>(tasks.size()));
    finalTask.purpleCrystal = awardAt(tasks.size() - 1).purple;
    tasks.push_back(finalTask);
    return tasks;
}

TaskAward TaskProto::awardAt(std::size_t position) const {
    // Places past the end share the last award: with 5 awards, place 7 reads index 4.
    return awards_.empty() ? TaskAward{} : awards_[std::min(position, awards_.size() - 1)];
}
