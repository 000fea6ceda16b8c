#pragma once

#include <string>
#include <vector>

#include "framework/QVValue.h"

namespace xml {
class Element;
}

namespace TalentTree {
inline constexpr char kTower[] = "tower";
inline constexpr char kSkill[] = "skill";
inline constexpr char kHero[] = "hero";
} // namespace TalentTree

/// One talent or hero skill, with its prices, its values per level and the level that the player has bought.
/// A value list of one entry is a step per level; a longer one has an entry for every level from 0.
class TalentItem {
public:
    /// Another talent of the same tree, and the level that it must have reached.
    struct Parent {
        std::string name;
        QVValue<int> requestLevel{0};
    };

    void load(const xml::Element& element, bool heroTree);

    float getValue(int level) const;
    float getValue2(int level) const;
    float getValue() const { return getValue(currentLevel_); }
    float getValue2() const { return getValue2(currentLevel_); }
    float getNextValue() const;
    float getNextValue2() const;
    /// The price of the next level in blue crystals.
    int getCostCoins() const;
    bool isFinished() const { return getCurrentLevel() >= getMaxLevel(); }

    /// Sets and saves the level, unchecked; a negative one means the next.
    void upgrade(int level = -1);

    void addValue1(float value) { values1_.emplace_back(value); }
    void addValue2(float value) { values2_.emplace_back(value); }
    void addCostCoin(int price) { costCoins_.emplace_back(price); }
    void addParent(Parent parent) { parents_.push_back(std::move(parent)); }

    /// Also the preference that holds the level.
    const std::string& getName() const { return name_; }
    /// The text keys of the caption and the description.
    const std::string& getTitle() const { return name_; }
    const std::string& getText() const { return text_; }
    const std::vector<Parent>& getParents() const { return parents_; }
    int getMaxLevel() const { return maxLevel_; }
    int getCurrentLevel() const { return currentLevel_; }
    /// Changes the level in memory only.
    void setCurrentLevel(int level) { currentLevel_ = level; }
    int getX() const { return x_; }
    int getY() const { return y_; }
    /// How screens print the two values; the second is -1 when there is no second value.
    int getType() const { return type_; }
    int getType2() const { return type2_; }
    /// The highest level on sale before the hard campaign opens; -1 for a hero skill.
    int getLimitLevelInNormal() const { return limitLevelInNormal_; }
    /// The hero level that unlocks a hero skill; -1 for the other talents.
    int getLimitHeroLevel() const { return limitHeroLevel_; }
    /// One of `TalentTree`.
    const std::string& getTalentType() const { return talentType_; }
    void setTalentType(const std::string& tree) { talentType_ = tree; }
    bool getIsUnLock() const { return isUnLock_; }
    void setIsUnLock(bool unlocked) { isUnLock_ = unlocked; }

private:
    std::vector<QVValue<float>> values1_;
    std::vector<QVValue<float>> values2_;
    std::vector<QVValue<int>> costCoins_;
    std::vector<Parent> parents_;
    std::string name_;
    std::string text_;
    std::string talentType_;
    QVValue<int> maxLevel_{0};
    QVValue<int> currentLevel_{0};
    QVValue<int> x_{0};
    QVValue<int> y_{0};
    QVValue<int> type_{0};
    QVValue<int> type2_{-1};
    QVValue<int> limitLevelInNormal_{-1};
    QVValue<int> limitHeroLevel_{-1};
    bool isUnLock_ = false;
};
