#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/Forward.h"
#include "equipment/TalentModel.h"
#include "ui/TabbedLayer.h"

class TalentDetails;

/// The screen on which the player buys the talents of spells and towers with blue crystals.
class TalentLayer final : public TabbedLayer {
public:
    static TalentLayer* create() { return engine::create<TalentLayer>(); }
    TalentLayer() : TabbedLayer("um_page_TalentScene") {}
    bool init() override;

    /// When the screen has taken a battle's place, it leads to the map of the mode played last.
    void onBack(engine::Ref* sender = nullptr) override;

private:
    enum Tab { kSkillTab, kTowerTab, kTabCount };

    struct TalentButton {
        TalentItem* talent = nullptr;
        engine::Node* node = nullptr;
        engine::MenuItem* button = nullptr;
        engine::Node* ring = nullptr;
        engine::Node* badge = nullptr;
        engine::Label* level = nullptr;
    };

    /// The origin is the design position from which the tree's data measure right and down.
    engine::Node* addTree(TalentModel::Tree& tree, engine::Vec2 origin);
    void addTalentButton(engine::Node* tree, TalentItem& talent, engine::Vec2 position);
    void refreshBtnState();

    void onSkill();
    void onTower();
    void showTree(Tab tab, const std::string& firstTalent);
    void talentBtnClicked(const std::string& name);
    void talentFocus(const std::string& name);
    void talentAdd();
    bool payFor(const TalentItem& talent);
    void onBackTapped();
    /// Replaces the tutorial's overlay with that of the step, if it is due.
    void teach(const char* step, void (*addStep)(engine::Node*, int));

    std::array<engine::Node*, kTabCount> trees_{};
    std::map<std::string, TalentButton> buttons_;
    TalentButton* selected_ = nullptr;
    TalentDetails* details_ = nullptr;
};
