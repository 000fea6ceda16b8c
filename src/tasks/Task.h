#pragma once

#include <string>

#include "framework/QVValue.h"

/// The kinds of daily task, which are also the events that advance them.
namespace TaskKind {
/// Reported with the enemy's name.
inline constexpr char kKill[] = "kill";
/// Reported with the fragment's name.
inline constexpr char kFragment[] = "fragment";
inline constexpr char kEgg[] = "egg";
/// These four are reported with the level index as their amount.
inline constexpr char kWinLevel[] = "default";
inline constexpr char kThreeStars[] = "default2";
inline constexpr char kPvp[] = "pvp";
inline constexpr char kWorldBoss[] = "wdboss";

inline constexpr char kEndless[] = "endless";
inline constexpr char kExpedition[] = "mission";
inline constexpr char kProp[] = "prop";
inline constexpr char kAddMana[] = "addMana";
inline constexpr char kLevelUp[] = "levelUp";
inline constexpr char kEquip[] = "equip";
inline constexpr char kSkill[] = "skill";
inline constexpr char kTalent[] = "talent";
inline constexpr char kPetMix[] = "petMix";
inline constexpr char kBigGift[] = "costlyPackage";
inline constexpr char kBuyBlueCrystal[] = "buyBlueCrystal";
inline constexpr char kBuyPurpleCrystal[] = "buyPurpleCrystal";
/// The last task of a list, which asks for all the others. It is never reported.
inline constexpr char kTotal[] = "total";
} // namespace TaskKind

/// One task of the day, with its progress and its award.
class Task {
public:
    Task(std::string kind, int targetCount, int currentCount = 0);

    /// Advances the task by an event of its kind, and tells whether that leaves it complete.
    bool update(int amount);
    bool isComplete() const { return getCurrentCount() >= getTargetCount(); }

    /// For the two kinds that ask for a victory, the level to win.
    int getTargetCount() const { return targetCount_; }
    void setTargetCount(int count) { targetCount_ = count; }
    int getCurrentCount() const { return currentCount_; }
    void setCurrentCount(int count) { currentCount_ = count; }

    std::string type;
    /// An enemy, "boss", or a fragment quality, by kind.
    std::string targetName;
    /// The group it was drawn from; only logged.
    std::string groupType;
    QVValue<int> blueCrystal{0};
    QVValue<int> purpleCrystal{0};
    std::string propName;
    /// Whether the award was claimed.
    bool isPicked = false;

private:
    QVValue<int> targetCount_;
    QVValue<int> currentCount_;
};

/// What the screens need to present a task.
class TaskAdapter {
public:
    TaskAdapter() = delete;

    /// The text key of a task's description.
    static std::string getTaskDescKey(const Task& task);
};
