/*
 * Shows the crystal packs of one colour at a time in a horizontal list, with buttons for promo
 * codes and free crystals. The current tab is the state that decides what the list shows:
 * showPacks switches the tab and reloads, and fillCard then works out each card from the tab and
 * the row. Buying hands a product id to MXUtil and changes nothing here. A typed promo code
 * arrives by notification, which is observed just while the shop is on stage.
 */
#include "economy/screens/ShopLayer.h"

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/bridges/Advertising.h"
#include "economy/MXUtil.h"
#include "economy/StoreManager.h"
#include "economy/screens/CrystalWidget.h"
#include "economy/screens/FreeCodeLayer.h"
#include "framework/AudioMgr.h"
#include "framework/Notifications.h"
#include "framework/QVEditBox.h"
#include "tasks/screens/ActivityPromptDialog.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/ModeLayer.h"
#include "ui/UIAdapter.h"
#include "ui/UIToast.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

// The tab numbers follow the order in which init adds the tabs.
constexpr int kBlueTab = 0;
constexpr int kPurpleTab = 1;
constexpr int kMaxCodeLength = 256;

/// The ribbon hangs from behind the picture, and is drawn up when it has nothing to say.
void addBonusRibbon(Node* card, int bonus) {
    Sprite* ribbon = addPicture(card, "shop_red_close.png", centerOf(card).shifted(0, bonus > 0 ? 26 : 58));
    if (bonus <= 0) return;
    addLabel(ribbon, StringTunables::format("shop_giving", bonus), FntName::Content,
             centerOf(ribbon).shifted(0, -16).scaled(7.0f / 6).tinted({255, 249, 80}));
}

void addRecommendation(Node* card, const Node* frame) {
    // Position plus half the size is the upper right corner of a frame anchored at its middle. A
    // frame at (100, 200) sized 80 by 60 has it at (140, 230), and the mark is pinned at (128,
    // 232).
    const Vec2 corner = frame->getPosition() + frame->getContentCenter();
    Sprite* mark = addPicture(card, "shop_cell_flag_1.png", Spot(corner).shifted(-12, 2).anchored(1, 1));
    addText(mark, "ui_button_shop_recommend", FntName::Title, centerOf(mark).shifted(0, 10).scaled(5.0f / 9))
        ->setRotation(30);
}

} // namespace

ShopLayer* ShopLayer::create(bool blueTab, bool shortToast) { return engine::create<ShopLayer>(blueTab, shortToast); }

ShopLayer::ShopLayer()
    : TabbedLayer("um_page_ShopScene"), packCount_(GlobalConfigAdapter::getInstance()->getShopTableSize()) {}

bool ShopLayer::init(bool blueTab, bool shortToast) {
    if (!TabbedLayer::init()) return false;
    addBackdrop();
    for (const int tab : {kBlueTab, kPurpleTab}) {
        // Unlike those of other screens, the shop's current tab is silent.
        const auto onTabSelected = [this, tab] {
            // Pressing the current tab would otherwise reload the list and lose the place it was
            // scrolled to.
            if (tab == getCurrentTab()) return;
            corvane::playEffect("ui_select");
            showPacks(tab);
        };
        // The tab is added with an empty action and gets its callback afterwards, which is how the
        // shop puts in its own sound and its own check.
        addTab(tab == kBlueTab ? "ui_header_tab_bluecrystal" : "ui_header_tab_purplecrystal", {})
            ->setCallback(onTabSelected);
    }
    addChild(CrystalWidget::create());
    list_ = ListView::create(
        screenSize(960, 433), screenSize(302, 413), [this] { return packCount_; },
        std::bind_front(&ShopLayer::fillCard, this), ListView::Direction::Horizontal);
    put(this, list_, toScreen({0, 28}));
    addCodeButtons();
    // Has to follow the making of list_, which showPacks reloads. It calls showPacks directly, not
    // the tab's callback, which does nothing for a tab that is already current.
    showPacks(blueTab ? kBlueTab : kPurpleTab);

    if (shortToast) UIToast::showKey(this, blueTab ? "toast_short_blue_crystal" : "toast_short_purple_crystal");
    if (!BuildConfig::getInstance()->isTencentChannel() && StoreManager::getInstance()->isCrazyDiscount() &&
        ActivityPromptDialog::isShowShopDiscount) {
        addChild(ActivityPromptDialog::create(this, ActivityPromptType::HappyWeekend));
    }
    return true;
}

void ShopLayer::addCodeButtons() {
    // Nothing is returned here: the text comes back through kEditBoxOk, which onEnter observes.
    const auto askForCode = [] { QVEditBox::show(StringTunables::getString("promo_code_title"), {}, kMaxCodeLength); };
    MenuItem* codeButton = addButton(this, "ui_promecode_btn.png", onScreen(625, 526), withSound(askForCode));
    addCaption(codeButton, "promo_code");
    codeButton->setVisible(!BuildConfig::getInstance()->isIOS());
    if (!BuildConfig::getInstance()->isTapJoyEnable()) return;
    addCaption(
        addButton(this, "ui_free_btn.png", onScreen(744, 526), withSound([] { TapJoy::getInstance()->display(); })),
        "promo_free");
}

void ShopLayer::showPacks(int tab) {
    // The tab must change before the reload, because fillCard asks for the current tab while the
    // cells are filled.
    changeTabAction(tab);
    list_->reloadData();
    // That channel has more packs than fit, and the cut edge of one shows it.
    if (BuildConfig::getInstance()->isTencentChannel()) list_->getTable()->setContentOffset(toScreen({-20, 0}));
}

void ShopLayer::fillCard(Node* cell, int row) const {
    const bool blue = getCurrentTab() != kPurpleTab;
    // Packs of both colours share one index, blue ones first, and packCount_ counts a single
    // colour. With 6 packs a colour, row 2 is pack 2 on the blue tab and pack 8 on the purple one.
    // Prices, amounts and bonuses go by this index, while pictures and product ids go by colour
    // and row.
    const int pack = blue ? row : row + packCount_;
    Sprite* card = addPicture(cell, "shop_cell_bg.png", onScreen(179, 190));
    const Spot center = centerOf(card);

    addBonusRibbon(card, MXUtil::getGivingByIndex(pack));
    const Sprite* frame = addPicture(card, "shop_crystal_icon_bg.png", center.shifted(0, 130));
    addPicture(card, format(blue ? "shop_blue_crystal_%d.png" : "shop_purple_crystal_%d.png", row),
               center.shifted(0, 130));
    addLabel(card, std::to_string(MXUtil::getCrystalsByIndex(pack)), FntName::Title,
             center.shifted(0, 79).scaled(5.0f / 6));
    addLabel(card,
             StringTunables::format(blue ? "shop_blue_crystal_des" : "shop_purple_crystal_des",
                                    MXUtil::getPriceStringByIndex(pack)),
             FntName::Content, center.shifted(0, -49).scaled(1.25f).tinted({96, 30, 0}));

    // Product ids count from 1 within their colour, so row 0 asks for number 1.
    const std::string productId = MXUtil::formateMaxCrystalPayCode(blue, row + 1);
    addCaption(addButton(card, "btn_yellow_normal.png", center.shifted(0, -100).named(productId),
                         withSound([productId] { MXUtil::purchase(productId); })),
               "ui_button_buy");
    const StoreManager* store = StoreManager::getInstance();
    if (store->getShopImageType(pack) == 1 && store->isShopRecommend(pack)) addRecommendation(card, frame);
}

void ShopLayer::onEnter() {
    TabbedLayer::onEnter();
    // Paired with the unobserve in onExit, so a shop that has left the stage does not answer a
    // code typed elsewhere.
    observe(Notify::kEditBoxOk, [this](const Value& code) { addChild(FreeCodeLayer::create(this, code.asString())); });
}

void ShopLayer::onExit() {
    TabbedLayer::onExit();
    unobserve(Notify::kEditBoxOk);
}

void ShopLayer::onBack(Ref* sender) {
    // With another scene beneath, the base class handles the way back. As the sole scene the shop
    // has nothing to return to and must build the next screen itself: the mode screen after a
    // world boss or PvP mode, otherwise the map of the last mode.
    if (Director::getInstance()->getSceneCount() > 1) return TabbedLayer::onBack(sender);
    playButtonSound();
    const std::string& mode = LevelTunables::getPreBattleMode();
    const bool isOnline = mode == GameMode::kWorldBoss || mode == GameMode::kPvp || mode == GameMode::kPvpEdit;
    replaceScreen(isOnline ? ModeLayer::create() : UIAdapter::createMap(mode));
}
