#pragma once

#include <string>

#include "ui/TabbedLayer.h"

/// The heroes screen: the frame around the strip of heads and the chosen hero's card.
class HeroLayer final : public TabbedLayer {
public:
    /// An empty name opens the Warrior. The page is "skill" or "equipment"; anything else is the information page.
    static HeroLayer* create(const std::string& heroName = {}, const std::string& pageName = {});
    HeroLayer();
    ~HeroLayer() override;
    bool init(const std::string& heroName, const std::string& pageName);

    void onBack(engine::Ref* sender = nullptr) override;
    void onEnter() override;
    void onExit() override;

private:
    void startTutorial();
    void onBuyHeroFailed(const std::string& heroName);
};
