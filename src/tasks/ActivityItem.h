#pragma once

#include <string>

#include "economy/AwardItem.h"
#include "framework/PropertyMap.h"

namespace xml {
class Element;
}

/// One timed event of the server's list: a picture, a display window, and whatever parameters and award its effect
/// needs. The effect itself lives with the feature that asks for the activity by name.
class ActivityItem {
public:
    void load(const xml::Element& element);

    const std::string& getName() const { return name_; }
    /// What a tap on the activity's page does.
    const std::string& getClickEvent() const { return clickEvent_; }
    /// Server time; both are 0 for an activity that always runs.
    int getDisplayStartTime() const { return displayStartTime_; }
    int getDisplayEndTime() const { return displayEndTime_; }
    bool getDiscount() const { return discount_; }
    const AwardItem& getAwardItem() const { return awardItem_; }
    /// A missing parameter is logged and reads as empty or 0.
    std::string getValue(const std::string& key) const;
    float getFloatValue(const std::string& key) const;

    /// The stored flag, which turns false for good once the activity is used up.
    bool getValid() const;
    void setValid(bool valid);

    /// These three follow the player's language.
    std::string getImageUrl() const;
    std::string getImageMD5() const;
    std::string getImageSavedFilePath() const;

    bool checkImageIfDownloaded() const;
    /// Whether the player has reached the activity's level and its display window is open.
    bool checkIfDisplayTimeValid() const;
    /// Whether it is the happy hour of the day.
    bool isInTime() const;
    /// Whether it is the second happy hour, the one for fragments.
    bool isInTime2() const;

private:
    void loadPicture(const xml::Element& element);
    std::string packagedPicture() const;
    bool isInDailyWindow(const char* check, const char* startKey, const char* endKey) const;

    std::string name_;
    std::string clickEvent_;
    std::string imageUrl_;
    /// By locale code.
    PropertyMap imageMd5_;
    int displayStartTime_ = 0;
    int displayEndTime_ = 0;
    int levelLimit_ = -1;
    bool discount_ = false;
    AwardItem awardItem_;
    PropertyMap values_;
};
