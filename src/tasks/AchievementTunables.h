#pragma once

#include <string>

#include "framework/QVValue.h"
#include "tasks/AchievementName.h"

/// A counter with a target and a reward.
struct AchievementInfo {
    bool isFinished() const { return static_cast<int>(value) >= static_cast<int>(request); }
    bool isClaimable() const { return isFinished() && picked == 0; }

    AchievementName index{};
    /// The text key of the name, the stem of the icon, and the preference that holds the counter.
    std::string title;
    /// The text key of the description.
    std::string des;
    /// The reward in blue crystals.
    QVValue<int> bonus{0};
    QVValue<int> request{0};
    QVValue<int> value{0};
    /// 1 once the reward was claimed.
    QVValue<int> picked{0};
};

/// The achievements and their progress. A finished one never changes again, and one that the table lacks is ignored.
class AchievementTunables {
public:
    AchievementTunables() = delete;

    static void load();

    static int getAchievementCount();
    /// The achievement at a place of the display order, or null. Its `index` names it to the other functions.
    static const AchievementInfo* getAchievementInfo(int position);
    /// Brings the claimable achievements to the front of the display order.
    static void diplaySort();
    /// Returns the display order to that of the file.
    static void saveSort();

    static bool isFinished(AchievementName name);
    /// How many rewards wait to be claimed.
    static int canRecieveCount();

    /// Adds the size of `count` to the counter. The store is not flushed.
    static void updateAndSave(AchievementName name, int count = 1);
    static void setValue(AchievementName name, int count);
    static void updateSave(AchievementName name);
    /// Marks the reward as claimed and flushes the store; the caller pays it.
    static void pickedAndSave(AchievementName name);
    static void pickedSave(AchievementName name);
    static void flush();

    /// Slides the achievement's banner into the running scene.
    static void showFinishedUI(AchievementName name);

private:
    static void parseXml();
};
