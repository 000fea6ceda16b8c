/*
 * Shows the stock of four battle props above a grid of two by two cells, and sells them for blue
 * crystals. One table drives it all: a row's index sets its place in the stock bar and in the
 * grid, and picks the prop that buy charges for. The stock label made for a row is handed to its
 * cell's button, so that a purchase can refresh the number.
 */
#include "economy/screens/PropsLayer.h"

#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/SupplyTunables.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "framework/AudioMgr.h"
#include "framework/KslPrefs.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

struct Prop {
    // Read from the configuration on each call and not stored, so the price on the plate and the
    // price charged in buy come from the same key.
    std::string price() const { return GlobalConfig::getInstance()->getValue(priceKey); }
    std::string stock() const { return std::to_string(SupplyTunables::getSupplyCount(key)); }

    const char* key;
    const char* priceKey;
    const char* picture;
    const char* analyticsId;
};

constexpr Prop kProps[] = {
    {PropKey::kFreeze, "freezeAllCost", "ui_prop_frozen.png", "buy_freezeAll"},
    {PropKey::kFireRain, "fireRainsCost", "ui_prop_firerain.png", "buy_callFirerains"},
    {PropKey::kReinforcement, "callSolidersCost", "ui_prop_reinforcement.png", "buy_callSoliders"},
    {PropKey::kLives, "gainLifeCost", "ui_prop_lives.png", "buy_gainLife"},
};

} // namespace

bool PropsLayer::init() {
    if (!TabbedLayer::init()) return false;
    addBackdrop();
    addTitleTab("ui_header_tab_prop");
    stretch(addPicture(this, "props_item_bg.png", onScreen(927, 427).anchored(1, 0)));
    addCrystalBar();
    // addStock runs first as an argument, so the label already exists when the cell's button
    // captures it.
    for (int row = 0; row < std::ssize(kProps); ++row) addCell(row, addStock(row));
    return true;
}

Label* PropsLayer::addStock(int row) {
    const int x = 128 * row;
    addPicture(this, kProps[row].picture, onScreen(465 + x, 423).anchored(1, 0).scaled(0.6f));
    addLabel(this, "x", FntName::Title, onScreen(466 + x, 442).scaled(0.6f));
    return addLabel(this, kProps[row].stock(), FntName::Title, onScreen(472 + x, 442).anchored(0, 0.5).scaled(0.7f));
}

void PropsLayer::addCell(int row, Label* stock) {
    const Prop& prop = kProps[row];
    const std::string key = prop.key;
    // A place in the top left cell, and how far from it its like lies in the other column and the other row.
    const auto place = [row](int x, int y, int right, int down) {
        // Column is row % 2 and line is row / 2. For row 3, place(257, 323, 444, 190) gives x =
        // 257 + 444 = 701 and y = 323 - 190 = 133.
        return onScreen(x + row % 2 * right, y - row / 2 * down);
    };

    stretch(addPicture(this, "props_bg_cell.png", place(257, 323, 444, 190)));
    addPicture(this, prop.picture, place(110, 352, 441, 188));
    addText(this, key, FntName::Button, place(167, 406, 436, 193).anchored(0, 1));
    const Spot textSpot = place(167, 374, 436, 194).anchored(0, 1).scaled(0.75f).tinted(kInk);
    const Label* description = wrap(addText(this, key + "_text", FntName::Content, textSpot), 285 * minScale());
    // The second line is told apart by a quieter ink, dark enough to read on the cell.
    const Spot beneath = textSpot.shifted(0, -description->getBoundingBox().size.height).tinted({112, 92, 70});
    wrap(addText(this, key + "_text_upgrade", FntName::Content, beneath), 285 * minScale());

    Sprite* plate = addPicture(this, "props_price_bg.png", place(237, 274, 442, 191));
    addLabel(plate, prop.price(), FntName::Title, centerOf(plate).scaled(5.0f / 9));
    addPicture(this, "blue_crystal.png", place(175, 274, 442, 191));
    addCaption(
        addButton(this, "props_btn_buy.png", place(391, 274, 442, 191).named(key), [=, this] { buy(row, stock); }),
        "ui_button_buy");
}

// The button has no sound of its own, because the two outcomes sound different: a plain click when
// crystals are short, the upgrade effect when the prop is bought.
void PropsLayer::buy(int row, Label* stock) {
    const Prop& prop = kProps[row];
    const int price = corvane::toInt(prop.price());
    CrystalManager* wallet = CrystalManager::getInstance();
    if (!wallet->canAfford(CrystalType::Blue, price)) {
        playButtonSound();
        return addChild(BuyMaxCrystalDialog::create(this, true));
    }
    corvane::playEffect("ui_upgrade");
    wallet->addCoin(CrystalType::Blue, -price, true);
    SupplyTunables::addOne(prop.key, 1);
    // Must come after addOne, since stock() reads the count afresh.
    stock->setString(prop.stock());
    // A prop priced at 0 is handed out but not reported as a purchase.
    if (price > 0) {
        StatisticAdapter::buy(prop.analyticsId, 1, price);
        StatisticAdapter::blueC_use("countly_bc_use_buy_props", price);
    }
    // Comes last, so that the payment and the new stock are written out together.
    KslPrefs::flush();
}
