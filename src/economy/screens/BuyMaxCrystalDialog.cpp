/*
 * Builds an offer for one crystal colour, chosen by a single flag that picks the texts, the
 * picture and the pack. offerText works out which pack is the largest and fills its price and
 * amount into the message, while the buy button passes just the colour on to MXUtil.
 */
#include "economy/screens/BuyMaxCrystalDialog.h"

#include "app/GlobalConfig.h"
#include "economy/MXUtil.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

std::string offerText(bool blue) {
    const int packsOfAColour = GlobalConfigAdapter::getInstance()->getShopTableSize();
    // The price table holds the blue packs first and then as many purple ones, and the last of
    // each half is taken. With 6 packs of a colour, blue gives index 5 and purple 11.
    const int pack = (blue ? 1 : 2) * packsOfAColour - 1;
    const std::string price = MXUtil::getPriceStringByIndex(pack);
    const int crystals = MXUtil::getCrystalsByIndex(pack);
    const char* key = blue ? "dialog_buy_blue_crsytal" : "dialog_buy_purple_crsytal";
    return StringTunables::format(key, price, crystals);
}

} // namespace

BuyMaxCrystalDialog* BuyMaxCrystalDialog::create(GameUILayer* owner, bool blue) {
    return withInit(make<BuyMaxCrystalDialog>(owner), blue);
}

bool BuyMaxCrystalDialog::init(bool blue) {
    if (!NoTouchLayer::init(true, true)) return false;
    Node* panel = addPaperPanel();
    addCloseButton();
    addTitle(StringTunables::getString(blue ? "dialog_title_short_blue_crystal" : "dialog_title_short_purple_crystal"));
    addBody(offerText(blue));
    addPicture(panel, blue ? "bonus_blue_crystal_1.png" : "bonus_purple_crystal_1.png", {270, 110});
    addCaption(addButton(panel, "ui_btn_grey.png", {166, 23}, [this](Ref* button) { onBack(button); }),
               "ui_button_cancel");
    // Captures the colour alone, so the callback does not depend on the dialog.
    addCaption(
        addButton(panel, "hero_batttle_btn.png", {389, 23}, withSound([blue] { MXUtil::autoPurchaseWithMax(blue); })),
        "ui_button_buy");
    popIn();
    return true;
}
