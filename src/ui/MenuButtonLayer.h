#pragma once

#include "economy/screens/GiftFactory.h"
#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Menu.h"
#include "ui/NoTouchLayer.h"

/// The buttons that the map screens share: the features along the bottom, and the offers down both sides.
/// `MapMenuController` decides which of the offers show.
class MenuButtonLayer final : public engine::Layer {
public:
    static MenuButtonLayer* create() { return engine::create<MenuButtonLayer>(); }
    MenuButtonLayer();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// The screen passes on that a dialog over it has closed.
    void onBackground();
    /// Points at the video button for a few seconds, if there is one.
    void showVideoPrompt();

private:
    struct Offer {
        engine::Node* glow = nullptr;
        engine::MenuItem* button = nullptr;

        void hide() const;
    };

    engine::MenuItem* addCaptioned(const std::string& picture, const std::string& captionKey, float x,
                                   engine::MenuCallback onTap);
    void addFeatures();
    void addOffers();
    Offer addOffer(const std::string& picture, const std::string& captionKey, const std::string& glowName,
                   std::function<engine::Node*(GameUILayer*)> createDialog);
    void updateButtonPos();
    void updateCountdown();

    /// The map screen; null when the bar lies on anything else.
    GameUILayer* convertParent() const;
    void showDialog(const std::function<engine::Node*(GameUILayer*)>& createDialog) const;
    void dismissLesson(const std::string& key) const;
    bool passesLevelGate(const std::string& configKey) const;
    void selectTalent() const;
    void enterPet() const;
    void enterHero() const;
    /// The heroes' screen, from where a pet is chosen.
    void enterHeroChoosePet() const { enterHero(); }
    void onVideo() const;
    void onHideVideoBtn();
    void onVideoAward();

    engine::MenuItem* video_ = nullptr;
    engine::MenuItem* notices_ = nullptr;
    engine::MenuItem* achievements_ = nullptr;
    engine::MenuItem* pets_ = nullptr;
    engine::MenuItem* heroes_ = nullptr;
    Offer newerGift_, grownthGift_, mysteriousGift_, bigGift_, discount_;
    engine::Label* countdown_ = nullptr;
    engine::Label* videoCount_ = nullptr;
};
