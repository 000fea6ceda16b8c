#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "ui/campaign/LevelItem.h"

namespace xml {
class Element;
}

/// One chain of levels (a campaign, the expedition or the endless levels) with the player's progress in it.
/// Levels have a chain index from 1; index 0 is a placeholder that is saved like the others and never played.
class Mission {
public:
    /// In a campaign, this many levels in a row are played on one map.
    static constexpr int kMapCount = 15;
    static constexpr int kLevelsPerMap = 3;

    Mission();
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    /// Reads the chain's definition, then its saved progress.
    void load(const xml::Element& element);
    /// Stores the progress without flushing it.
    void save();
    void flush();

    /// A fresh record for an index outside the chain.
    LevelItem getLevelInfo(int index) const;
    /// Records a won level. The best rating stays, and is written back into `record`.
    void setLevelInfo(LevelItem& record, int index);

    /// The highest open map of a campaign, or the highest open level of the expedition and endless chains.
    int unlockLevel() const;
    /// The chain index of the next level to play.
    int unlockSubLevel() const;
    /// How many levels were won with three stars.
    int treeStarLevelCount() const;
    bool isBossLevel(int mapIndex, int subLevel) const;
    void autoUnlock();

    const std::string& getName() const { return name_; }
    const std::string& getParent() const { return parent_; }
    /// Positive when finishing the parent chain enables this one.
    int getRequest() const { return request_; }
    bool getIsFinished() const { return isFinished_; }
    bool getisEnable() const { return isEnable_; }
    void setisEnable(bool enable) { isEnable_ = enable; }

private:
    void loadProgress();
    void markPassedLevels();
    bool hasLevel(int index) const;

    std::string name_;
    std::string parent_;
    std::string latestLevelKey_;
    bool isFinished_ = false;
    bool isEnable_ = false;
    QVValue<int> request_{0};
    QVValue<int> levelCount_{0};
    QVValue<int> lastFinishedLevel_{0};
    std::vector<LevelItem> levels_;
    std::vector<std::pair<int, int>> bossLevels_;
    engine::Subscription unlockRequest_;
};
