#pragma once

#include <array>
#include <string>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Menu.h"

class GameUILayer;
class HeroBagInfoWidget;
class HeroEquipmentInfoWidget;
class HeroHeadListWidget;
class HeroInfoWidget;
class HeroPage;
class HeroSkillInfoWidget;
struct PetInfo;

/// One hero's card on the heroes screen: its picture, the tabs and the pet slot beneath it, and its four pages.
class HeroWidget final : public engine::Layer {
public:
    static HeroWidget* create(const std::string& heroName);
    explicit HeroWidget(std::string heroName) : heroName_(std::move(heroName)) {}
    bool init() override;

    const std::string& getHeroName() const { return heroName_; }
    /// Both are null until the card is on its screen.
    HeroHeadListWidget* getHeadList() const;
    GameUILayer* getGameUILayer() const;

    /// A card always opens on its information page.
    void show();
    void hide();
    /// Opens the page "skill" or "equipment", or else the information page.
    void onSelect(const std::string& pageName);
    /// Opens the bag on that fragment.
    void onSelectBag(const std::string& fragment);

    /// The hero has been taken into battle.
    void onHeroBattle(bool animate);
    /// Refreshes the dot that tells of a possible equipment upgrade.
    void onUpdateEquDot();
    /// Offers the hero for sale unless the player owns it, and tells whether the player does.
    bool requireHero() const;

    void onEnter() override;
    void onExit() override;

private:
    enum Tab { kSkillTab, kEquipmentTab, kBagTab, kPetTab, kTabCount };

    void addTabs();
    engine::MenuItem* addTab(Tab tab, const char* picture, const char* titleKey, std::function<void()> onTap);
    void addPetBtn(const PetInfo* pet);

    void setAllInfoWidgetDisvisiable();
    void openPage(HeroPage* page, Tab tab);
    void onSelectHeroInfo();
    void onSkillTabTapped();
    void onEquipmentTabTapped();
    void onSelectHeroPet();
    /// How many pets the picker would list: the free ones and the hero's own.
    int canSelectPetCount() const;
    void onSelectResult(const engine::Value::Array& chosenPetIds);
    void onSelectSkillTeach();
    engine::Vec2 worldPointOf(const engine::Node* button) const;

    std::string heroName_;
    HeroInfoWidget* infoPage_ = nullptr;
    HeroSkillInfoWidget* skillPage_ = nullptr;
    HeroBagInfoWidget* bagPage_ = nullptr;
    HeroEquipmentInfoWidget* equipmentPage_ = nullptr;
    engine::Node* plate_ = nullptr; ///< under the picture, carrying the tabs
    std::array<engine::MenuItem*, kTabCount> tabBackgrounds_{};
    engine::Node* skillButton_ = nullptr;
    engine::Node* petButton_ = nullptr;
    engine::Node* upgradeDot_ = nullptr;
};
