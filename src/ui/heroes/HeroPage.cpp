/*
 * Supplies the parts that the pages of a hero's card share: the frame, headings, paragraphs, a
 * button with a price, and the offer of more crystals. The builders add their nodes to the page
 * and return them, so that a page can change them later. The hero's name and the screen are both
 * reached through the card.
 */
#include "ui/heroes/HeroPage.h"

#include "economy/screens/BuyMaxCrystalDialog.h"
#include "ui/Layout.h"
#include "ui/heroes/HeroWidget.h"

using namespace engine;
using namespace ui;

const std::string& HeroPage::getHeroName() const { return card_.getHeroName(); }

void HeroPage::PriceButton::setPrice(int crystals) const { price->setString(std::to_string(crystals)); }

Node* HeroPage::addFrame(const std::string& picture, float height) {
    // The z of -1 keeps the frame behind nodes added at the default order, whenever it is added.
    return stretch(addPanel(this, picture, {480, height}, onScreen(662, 61).anchored(0.5, 0).z(-1), {25, 25, 10, 10}));
}

Label* HeroPage::addHeading(const std::string& text, float x, float top) {
    return addLabel(this, text, FntName::Button, onScreen(x, top).anchored(0, 1).scaled(0.916f));
}

Label* HeroPage::addParagraph(const std::string& text, float x, float top) {
    const Spot spot = onScreen(x, top).anchored(0, 1).scaled(0.833f).tinted(kInk);
    return wrap(addLabel(this, text, FntName::Content, spot), screenSize(450, 0).width);
}

HeroPage::PriceButton HeroPage::addPriceButton(CrystalType currency, const std::string& icon, MenuCallback onTap) {
    MenuItem* button = addButton(this, "btn_yellow_normal.png", onScreen(kMainButtonPosition), std::move(onTap));
    const float middle = button->getContentCenter().y;
    addPicture(button, currency == CrystalType::Blue ? "blue_crystal.png" : "purple_crystal.png", {35, middle});
    addPicture(button, icon, {150, middle});
    // The price starts empty, so the page has to call setPrice before a figure shows.
    return {button, addLabel(button, "", FntName::Button, centerOf(button))};
}

void HeroPage::offerCrystals(CrystalType currency) const {
    // Without a screen to hold the dialog, nothing is offered.
    if (GameUILayer* screen = card_.getGameUILayer()) {
        screen->addChild(BuyMaxCrystalDialog::create(screen, currency == CrystalType::Blue));
    }
}
