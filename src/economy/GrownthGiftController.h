#pragma once

#include <string>
#include <vector>

#include "framework/QVValue.h"
#include "framework/Singleton.h"
#include "ui/campaign/GameMode.h"

namespace xml {
class Element;
}

/// One reward of the growth gift, which can be claimed once its level is passed.
struct GrownthGiftInfo {
    void load(const xml::Element& element);

    /// Also the preference that says whether the row was claimed.
    std::string name;
    /// The text key of the description.
    std::string des;
    QVValue<int> blueCrystal{0};
    QVValue<int> purpleCrystal{0};
    QVValue<int> level{0};
    QVValue<int> sublevel{0};
    std::string mode = GameMode::kNormal;
};

/// The rows of the growth gift, last row of the file first, as a list that fills from the bottom wants them.
class GrownthGiftController : public Singleton<GrownthGiftController> {
public:
    void parseXml();

    int getGrownthGiftSize() const { return static_cast<int>(rows_.size()); }
    /// Null for an index outside the list.
    const GrownthGiftInfo* getGrownthGift(int index) const;
    int canRecieveCount() const;
    bool isGrownthGiftFinished() const;

private:
    std::vector<GrownthGiftInfo> rows_;
};
