#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "tasks/ActivityItem.h"

/// The activities that the game asks for.
namespace ActivityName {
inline constexpr char kHappyWeekend[] = "happyWeekend";
inline constexpr char kHappyMixPetTime[] = "happyMixPetTime";
inline constexpr char kExtDrop[] = "extDrop";
inline constexpr char kFirstPay[] = "firstPay";
inline constexpr char kPetAsGift[] = "petAsGift";
inline constexpr char kLevelAward[] = "levelAward";

inline std::string buyHero(const std::string& hero) { return "buyHero_" + hero; }
} // namespace ActivityName

/// The list of activities. One is valid while its picture is on disk, its window is open and it is not used up.
class ActivityMgr : public Singleton<ActivityMgr> {
public:
    /// Loads the list once, then fetches the missing pictures and a newer list for the next start.
    void loadWithUrl(const std::string& url);
    /// Keeps the current list when the file cannot be read.
    bool loadWithFile(const std::string& path);
    void downloadAllActivityImages() const;

    const std::vector<ActivityItem>& getActivities() const { return activities_; }
    /// Valid or not; null when there is none.
    const ActivityItem* getActivity(const std::string& name) const;
    const ActivityItem* getValidActivity(const std::string& name) const;
    std::vector<const ActivityItem*> getValidActivities() const;
    int getValidActivitySize() const;

    /// Puts the award of a valid activity into the inbox and saves that.
    void sendAward(const std::string& name) const;
    /// Uses an activity up, for good.
    void invalidActivity(const std::string& name);

private:
    std::vector<ActivityItem> activities_;
};
