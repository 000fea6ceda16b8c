#pragma once

#include <string>

#include "economy/CrystalManager.h"
#include "engine/Forward.h"
#include "engine/widgets/Menu.h"

class HeroWidget;

/// One of the four pages of a hero's card, with the parts that they are all made of. Positions are in design units.
class HeroPage : public engine::Node {
public:
    explicit HeroPage(HeroWidget& card) : card_(card) {}

    virtual void show() { setVisible(true); }
    void hide() { setVisible(false); }
    const std::string& getHeroName() const;

protected:
    /// A button that costs crystals, and the label of its price.
    struct PriceButton {
        void setPrice(int crystals) const;

        engine::MenuItem* button = nullptr;
        engine::Label* price = nullptr;
    };

    /// The frame around the page's texts, which stands on the bottom of the sheet.
    engine::Node* addFrame(const std::string& picture = "border_fillet_yellow.png", float height = 284);
    /// Both are placed by their top left corner.
    engine::Label* addHeading(const std::string& text, float x, float top);
    engine::Label* addParagraph(const std::string& text, float x, float top);
    PriceButton addPriceButton(CrystalType currency, const std::string& icon, engine::MenuCallback onTap);

    /// For a player who is short of them.
    void offerCrystals(CrystalType currency) const;

    static constexpr engine::Vec2 kMainButtonPosition{803, 60};

    HeroWidget& card_;
};
