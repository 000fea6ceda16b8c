#pragma once

#include <string>

namespace xml {
class Element;
}

/// An entry of the handbook.
class UIUnit {
public:
    virtual ~UIUnit() = default;

    const std::string& getName() const { return name_; }

protected:
    std::string name_;
};

/// The handbook's entry of an enemy, shown once the player has met it.
class UIEnemy final : public UIUnit {
public:
    void load(const xml::Element& element);

    bool getIsUnlock() const { return isUnlock_; }
    void setIsUnlock(bool unlocked) { isUnlock_ = unlocked; }

private:
    bool isUnlock_ = false;
};

/// The handbook's entry of a tower. All entries that belong to one tower prototype are unlocked together.
class UITower final : public UIUnit {
public:
    void load(const xml::Element& element);

    bool getIsUnLock() const;
    /// The prototype whose figures the entry shows.
    const std::string& getBelongName() const { return belongName_; }
    /// The layout of the figures on the tower's card, 1 to 4.
    int getShowType() const { return showType_; }

private:
    std::string belongName_;
    int showType_ = 0;
};
