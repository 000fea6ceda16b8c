/*
 * Sells the growth gift and lists its milestones, each of which can be claimed once the gift is
 * bought and its level is passed. The state lives in KslPrefs and not in the dialog: fillRow reads
 * it afresh whenever a row is drawn, so a change of state must be followed by a reload or an
 * update of the row. The base class builds the list and the buy button, and the two variants call
 * its init first and then add their poster.
 */
#include "economy/screens/GrownthGiftLayer.h"

#include "app/BuildConfig.h"
#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/GrownthGiftController.h"
#include "economy/StoreManager.h"
#include "framework/AudioMgr.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/campaign/LevelTunables.h"

using namespace engine;
using namespace ui;

namespace {

constexpr Vec2 kPosterPosition{321, 318};

// Handed to the list as a function, so the list can ask for the size again instead of keeping a
// fixed number.
int rowCount() { return GrownthGiftController::getInstance()->getGrownthGiftSize(); }

void addCrystals(Node* cell, const char* icon, float x, int amount) {
    addPicture(cell, icon, at(x, 28).scaled(0.78f));
    addLabel(cell, "x" + std::to_string(amount), FntName::Title, at(x + 19, 28).anchored(0, 0.5).scaled(2.0f / 3));
}

} // namespace

bool GrownthGiftDialog::init() {
    if (!initGiftStage("ui_header_tab_grownthgift")) return false;
    list_ = add(contentPanel_,
                ListView::create({550, 160}, {550, 60}, rowCount, std::bind_front(&GrownthGiftDialog::fillRow, this)),
                {53, 65});
    MenuItem* buyButton = addBuyButton({321, 23}, "grownth_gift1");
    buyButton->setVisible(!KslPrefs::getGrownthGiftHasBuy());
    // Buying changes what fillRow draws: rows whose level is already passed become claimable, so
    // the whole list is reloaded.
    observe(Notify::kGrownthGiftHasBuy, [this, buyButton] {
        list_->reloadData();
        buyButton->setVisible(false);
    });
    return true;
}

void GrownthGiftDialog::fillRow(Node* cell, int row) {
    // Rows run in the reverse order of the gifts. With 5 gifts, row 0 shows gift 4 and row 4 shows
    // gift 0.
    const GrownthGiftInfo& gift = *GrownthGiftController::getInstance()->getGrownthGift(rowCount() - 1 - row);
    addPanel(cell, "discount_cell_bg.png", {541, 52}, {270, 28}, {18, 17, 18, 17});
    addText(cell, gift.des, FntName::Content, at(12, 28).anchored(0, 0.5).scaled(0.75f).tinted(kInk));
    addCrystals(cell, "blue_crystal.png", 257, gift.blueCrystal);
    addCrystals(cell, "purple_crystal.png", 369, gift.purpleCrystal);

    // The flag picture and the button share this spot, so whichever is drawn carries the gift's
    // name.
    const Spot spot = at(493, 27).named(gift.name);
    if (KslPrefs::getGrownthGiftRecieved(gift.name)) {
        addPicture(cell, "grownth_gift_recieved.png", spot);
        return;
    }
    // Both conditions are needed: a passed level alone does not unlock the row before the gift is
    // bought.
    const bool isReached =
        KslPrefs::getGrownthGiftHasBuy() && LevelTunables::isPassedLevel(gift.level, gift.sublevel, gift.mode);
    // A milestone not yet reached is a stone button, not a faded one: its caption stays readable on the cell.
    const char* picture = isReached ? "grownthgift_recieve_btn.png" : "grownthgift_recieve_btn_d.png";
    // The gift is captured as a copy, since the local reference ends with this call. Claiming
    // comes before the row's update, because the redraw reads the received mark that the claim
    // sets and then shows the flag in place of the button.
    MenuItem* button = addButton(cell, picture, spot, [this, gift, row] {
        onClaimGrownthGift(gift);
        list_->updateRow(row);
    });
    addCaption(button, "ui_button_receive", FntName::Title, 0.5f)->setName("price_lb");
    button->setEnabled(isReached);
}

void GrownthGiftDialog::onClaimGrownthGift(const GrownthGiftInfo& gift) {
    corvane::playEffect("ui_add_crystal");
    // The mark is set before the question whether the gift is finished, so that the answer can
    // take this row into account.
    KslPrefs::setGrownthGiftRecieved(gift.name);
    if (GrownthGiftController::getInstance()->isGrownthGiftFinished()) postNotification(Notify::kGrownGiftFinished);
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, gift.blueCrystal);
    CrystalManager::getInstance()->addCoin(CrystalType::Purple, gift.purpleCrystal);
    // One flush after both colours have been added.
    CrystalManager::flush();
    StatisticAdapter::blueC_get("countly_bc_get_grownGift", gift.blueCrystal);
    StatisticAdapter::purpC_get("countly_pc_get_grownGift", gift.purpleCrystal);
}

bool GrownthGiftLayer::init() {
    if (!GrownthGiftDialog::init()) return false;
    // The separate iOS poster is used only with the Chinese locale; otherwise the common file name
    // applies. Either name also contains the locale.
    const bool hasOwnPoster = BuildConfig::getInstance()->isIOS() && StringTunables::isLocaleChina();
    addPoster(
        corvane::format(hasOwnPoster ? "images/grownth_gift_paper_%s_ios.png" : "images/grownth_gift_paper_%s.png",
                        KslPrefs::getLocale()),
        kPosterPosition);
    return true;
}

bool GrownthGiftLayerGp::init() {
    if (!GrownthGiftDialog::init()) return false;
    addPoster("images/empire_pack_bg.png", kPosterPosition);
    addAfter(addLine(StringTunables::getString("grownth_gift_off_des_gp"), {177, 349}, 5.0f / 9),
             "empire_pack_off.png");
    // Anchored at its top left corner, so wrapped lines grow downwards from a fixed start.
    wrap(addText(contentPanel_, "grownth_gift_des_gp", FntName::Content,
                 at(100, 321).anchored(0, 1).scaled(17.0f / 24).tinted({255, 246, 214})),
         444);
    // Without a store the poster simply carries no price line.
    if (const Store* store = StoreManager::getInstance()->getStore()) {
        const std::vector<GrownthGift>& gifts = store->storeNormal.grownthGifts;
        // front() on an empty vector is undefined, hence the test.
        const float price = gifts.empty() ? 0 : gifts.front().money.getValue();
        addLine(StringTunables::format("grownth_gift_price_gp", price), {242, 251}, 11.0f / 18);
    }
    return true;
}
