/*
 * Builds two dialogs that sell a hero, both ending in the same callback. The plain one states a
 * price in words and has a normal button, while the sale one turns an activity's poster into the
 * button. The hero's name is the thread through the code: text keys, picture names, config entries
 * and the purchase key are all put together from it, so a new hero needs entries under these
 * patterns.
 */
#include "economy/screens/BuyHeroDialog.h"

#include "app/GlobalConfig.h"
#include "economy/MXUtil.h"
#include "tasks/ActivityMgr.h"
#include "tasks/screens/ActivityPoster.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

// Under the poster's own words, where they start, and clear of the hero on its right.
constexpr Vec2 kPosterPriceSpot{25, 110};
constexpr float kPosterPriceWidth = 360;

MenuCallback buyAndClose(NoTouchLayer* dialog, const std::string& hero) {
    // Captures by value because the callback runs long after the caller's hero reference may be
    // gone. The dialog is a plain pointer, which holds because the button sits inside that dialog.
    return [=](Ref* button) {
        MXUtil::purchase("buy_" + hero);
        dialog->onBack(button);
    };
}

} // namespace

BuyHeroDialog* BuyHeroDialog::create(GameUILayer* owner, const std::string& hero) {
    return withInit(make<BuyHeroDialog>(owner), hero);
}

bool BuyHeroDialog::init(const std::string& hero) {
    if (!NoTouchLayer::init(true, true)) return false;
    addPaperPanel();
    addCloseButton();
    addTitle(StringTunables::getString("dialog_tip_title"));
    // For "DragonWarrior" this reads the text "dialog_buy_DragonWarrior" and the config value
    // "DragonWarrior_price".
    addBody(MXUtil::describeHeroPrice("dialog_buy_" + hero, hero,
                                      GlobalConfigAdapter::getInstance()->getFloatValue(hero + "_price")));
    // Whom the player hires, between the words and the button.
    addPicture(contentPanel_, hero + "_head.png", at(contentPanel_->getContentCenter().x, 132).scaled(1.4f));
    // Only the caption differs for this hero; the callback is the same.
    addMainButton(hero == "DragonWarrior" ? "ui_button_exchange_quick" : "ui_button_buy_quick",
                  buyAndClose(this, hero));
    popIn();
    return true;
}

HeroBuyWithAwardDialog* HeroBuyWithAwardDialog::create(GameUILayer* owner, const std::string& hero) {
    return withInit(make<HeroBuyWithAwardDialog>(owner), hero);
}

bool HeroBuyWithAwardDialog::init(const std::string& hero) {
    if (!initPaperStage("dialog_title_buy_hero")) return false;
    const ActivityItem* sale = ActivityMgr::getInstance()->getValidActivity(ActivityName::buyHero(hero));
    Texture* picture = sale ? ActivityPoster::load(*sale) : nullptr;
    // A picture exists only if a sale does, so this one check also covers the dereferences of sale
    // below.
    if (!picture) return true;

    Sprite* poster = Sprite::createWithTexture(picture);
    ActivityPoster::annotate(poster, *sale, ActivityPoster::Place::HeroDialog);
    // Anchored at its left edge, so a longer price grows to the right until the width limit
    // shrinks it.
    shrinkToWidth(addLabel(poster, MXUtil::describeHeroPrice(hero + "_price_des", hero, MXUtil::priceOf("buy_" + hero)),
                           FntName::Tab, Spot(kPosterPriceSpot, 13.0f / 18).anchored(0, 0.5)),
                  kPosterPriceWidth);
    MenuItem* button = MenuItem::create(poster, nullptr, nullptr, buyAndClose(this, hero));
    put(nullptr, button, centerOf(contentPanel_).shifted(0, -20).scaled(ActivityPoster::kDialogScale).named("poster"));
    contentPanel_->addChild(Menu::create(button));
    return true;
}
