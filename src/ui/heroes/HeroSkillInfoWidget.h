#pragma once

#include <map>
#include <string>

#include "ui/heroes/HeroPage.h"

class TalentItem;

/// The page of a hero's card on which its skills are read and raised for blue crystals.
class HeroSkillInfoWidget final : public HeroPage {
public:
    static HeroSkillInfoWidget* create(HeroWidget& card) {
        return engine::withInit(engine::make<HeroSkillInfoWidget>(card));
    }
    using HeroPage::HeroPage;
    bool init() override;

    void onEnter() override;
    void onExit() override;

private:
    struct Icon {
        engine::Node* button = nullptr;
        engine::Node* badge = nullptr;
        engine::Label* level = nullptr;
    };

    void addIcon(const TalentItem& skill);
    void addDetails();
    void showLevel(const TalentItem& skill);
    void setViewData(const std::string& skillName);
    bool isHeroSkillUnlock(const TalentItem& skill) const;

    void onIconTapped(const std::string& skillName);
    /// The steps of the hero lesson that the card's own buttons ask for.
    void onSelectSkillItemTeach();
    void onUpgradeSkillItemTeach();
    void onUpgrade();
    /// False when the hero or the crystals are missing.
    bool payForUpgrade();
    /// A negative level means the next one.
    void learn(int level);

    std::map<std::string, Icon> icons_;
    std::string selectedSkill_;
    engine::Node* selectFrame_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* descLabel_ = nullptr;
    engine::Label* nextTitleLabel_ = nullptr;
    engine::Label* nextLabel_ = nullptr;
    engine::Label* lockLabel_ = nullptr;
    engine::Label* maxLevelLabel_ = nullptr;
    PriceButton upgrade_;
};
