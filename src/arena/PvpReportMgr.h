#pragma once

#include "arena/ArenaRecords.h"
#include "framework/Singleton.h"

/// The arena fights that the player has avenged.
class PvpReportMgr : public Singleton<PvpReportMgr> {
public:
    /// Reads the saved state.
    void init();
    /// Does not flush.
    void save() const;

    void addRevenge(const ArenaHistoryItem& fight) { revengeList_.push_back(fight); }
    /// A fight is known by its time and its two players.
    bool isRevenge(const ArenaHistoryItem& fight) const;
    /// Forgets the fights before that time, and answers whether there were any.
    bool checkTimeout(int cutOff);

    const std::vector<ArenaHistoryItem>& getRevengeList() const { return revengeList_; }
    void setRevengeList(std::vector<ArenaHistoryItem> fights) { revengeList_ = std::move(fights); }

private:
    std::vector<ArenaHistoryItem> revengeList_;
};
