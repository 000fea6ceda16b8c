/*
 * Lays out a grid of fragment stocks with a details area for the selected one, and sells a
 * fragment for purple crystals. The grid comes first, since the details and the first selection
 * depend on its cells. Selection by touch, the page's reappearance and a finished exchange all go
 * through `setViewData`, which redraws the details and reads the counts again from storage. An
 * exchange runs from `onExchange`, in some cases through a question, to `buyFragement`, which
 * takes the payment before it raises the stock.
 */
#include "ui/heroes/HeroBagInfoWidget.h"

#include <algorithm>

#include "equipment/EquipmentAdapter.h"
#include "equipment/EquipmentSystem.h"
#include "equipment/screens/FragmentGrade.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialStep.h"
#include "ui/Layout.h"
#include "ui/ToBattleDialog.h"
#include "ui/WarnLayer.h"
#include "ui/heroes/HeroTutorial.h"
#include "ui/heroes/HeroWidget.h"
#include "ui/heroes/UIHeroController.h"

using corvane::cvlog;
using namespace engine;
using namespace ui;

namespace {

// Room for 40 cells. A fragment sorted beyond the fortieth gets none, so it cannot be selected
// here.
constexpr int kColumns = 10;
constexpr int kRows = 4;
constexpr int kCellSide = 48;

// Fills row by row from the upper left: index 13 is column 3 of row 1, at x 445 + 144 = 589 and y
// 419 - 48 = 371.
Spot cellSpot(int index) {
    return onScreen(445 + kCellSide * (index % kColumns), 419 - kCellSide * (index / kColumns));
}

std::string localNameOf(const std::string& fragment) {
    return StringTunables::getString(EquipmentAdapter::getEquipFragmentNameStr(fragment));
}

} // namespace

bool HeroBagInfoWidget::init() {
    addGrid();
    addDetails();
    // Without cells `addDetails` has made no labels to fill, so nothing may be selected.
    if (!cells_.empty()) setViewData(cells_.front().fragment);
    return true;
}

void HeroBagInfoWidget::addGrid() {
    const auto fragments = EquipmentSystem::getInstance()->sortEquipFragmentsAll();
    for (int index = 0; index < kColumns * kRows; ++index) {
        const Spot spot = cellSpot(index);
        if (index >= std::ssize(fragments)) {
            addPicture(this, "border_bg.png", spot);
            continue;
        }
        const std::string& name = fragments[index].name;
        // The count hangs by its lower right corner, 20 units right of and below the cell's
        // middle, which keeps it inside the 24 units that the cell reaches.
        const Vec2 toCorner = toScreen({20, -20});
        addPicture(this, FragmentGrade::of(name).getCellFrame(), spot);
        cells_.push_back(
            {name, addPicture(this, EquipmentAdapter::getEquipFragmentTextureName(name), spot.named(name)),
             addLabel(this, "", FntName::Title, spot.shifted(toCorner.x, toCorner.y).anchored(1, 0).scaled(0.46875f))});
    }

    // One listener serves the whole grid. It does not swallow the touch, so the page's buttons can
    // still get it, and sharing the handler between moving and ending lets a finger select cells
    // as it slides over them.
    TouchListener* listener = addTouchListener([this](const Touch&) { return isShown(); });
    listener->swallows = false;
    listener->onMoved = listener->onEnded = [this](const Touch& touch) { onGridTouch(touch); };
}

void HeroBagInfoWidget::addDetails() {
    if (cells_.empty()) return;
    selectionBorder_ = addPicture(this, "fragement_select_border.png", cellSpot(0));
    // The picture and the texts stay empty until `setViewData` fills them.
    picture_ = add(this, Sprite::create(), onScreen(450, 223));
    nameLabel_ = addLabel(this, "", FntName::Button, onScreen(476, 223).anchored(0, 0.5).scaled(0.916f));
    firstDescription_ = addParagraph("", 437, 194);
    secondDescription_ = addParagraph("", 437, 139);

    exchange_ = addPriceButton(CrystalType::Purple, "fragent_switch.png", withSound([this] { onExchange(); }));
    UIHeroController::getInstance()->addTeach(TutorialKey::kBuyEquipmentFragement, exchange_.button->getPosition());
    addCaption(addButton(this, "btn_yellow_normal.png", onScreen(609, 60), withSound([this] { onGetNow(); })),
               "ui_button_get_now");
}

// Selects the same fragment again, as its stock may have changed while another page was on show.
void HeroBagInfoWidget::show() {
    setViewData(selectedFragment_);
    HeroPage::show();
}

// The argument may be `selectedFragment_` itself, as in `show`; assigning it to itself changes
// nothing.
void HeroBagInfoWidget::setViewData(const std::string& fragment) {
    const auto cell = std::ranges::find(cells_, fragment, &Cell::fragment);
    if (cell == cells_.end()) return;

    cvlog("setview really %s %s", selectedFragment_, fragment);
    selectedFragment_ = fragment;
    const auto grade = FragmentGrade::of(fragment);
    // The frame's picture depends on the grade, so the old frame has to go before the new one is
    // added, or they would pile up.
    removeChild(frame_);
    frame_ = addFrame(grade.getPanelFrame(), 184);
    nameLabel_->setString(corvane::format("%s(%s)", localNameOf(fragment), grade.getLocalName()));
    setPicture(picture_, EquipmentAdapter::getEquipFragmentTextureName(fragment));
    firstDescription_->setString(StringTunables::getString(EquipmentAdapter::getEquipFragmentDescStr(fragment)));
    secondDescription_->setString(StringTunables::getString(EquipmentAdapter::getEquipFragmentDescStr2(fragment)));
    exchange_.setPrice(grade.getPrice());
    refreshCounts();

    selectionBorder_->setPosition(cell->icon->getPosition());
    // The border starts a fifth too large and settles on the cell, also when the same fragment is
    // selected again after an exchange.
    selectionBorder_->setScale(1.2f * minScale());
    selectionBorder_->runAction(scaleTo(0.15f, minScale()));
    cvlog("setview end");
}

void HeroBagInfoWidget::refreshCounts() {
    for (const Cell& cell : cells_) {
        const int count = FileStorage::getEquipFragmentCount(cell.fragment);
        cell.count->setString(corvane::format("x%d", count));
        cell.count->setVisible(count != 0);
        // A fragment out of stock keeps its cell, faded to a fifth, and can still be selected for
        // exchange.
        cell.icon->setOpacity(count != 0 ? 255 : 51);
    }
}

// Compares the touch with the icons' positions directly, so the page must share its origin with
// the screen. A selected cell is passed over; otherwise every small movement within it would
// repeat the sound and the border's animation.
void HeroBagInfoWidget::onGridTouch(const Touch& touch) {
    const Size size = screenSize(kCellSide, kCellSide);
    const auto cell = std::ranges::find_if(cells_, [&](const Cell& each) {
        return Rect(each.icon->getPosition() - size.center(), size).contains(touch.getLocation());
    });
    if (cell == cells_.end() || cell->fragment == selectedFragment_ || !isShown()) return;
    playButtonSound();
    setViewData(cell->fragment);
}

void HeroBagInfoWidget::onGetNow() {
    if (!card_.requireHero()) return;
    // A fragment without a known source leaves the button without effect.
    if (const auto* source = UIHeroController::getInstance()->getFragementLevelByName(selectedFragment_)) {
        showOnScene(ToBattleDialog::create(card_.getGameUILayer(), source->getLevel(), source->getSublevel(),
                                           source->getMode(), localNameOf(selectedFragment_)));
    }
}

void HeroBagInfoWidget::onExchange() {
    if (!card_.requireHero()) return;

    const int price = FragmentGrade::of(selectedFragment_).getPrice();
    // The taught exchange is free, so it comes before the check of the crystals and skips the
    // question.
    if (HeroTutorial::isTeaching(TutorialKey::kBuyEquipmentFragement)) {
        UIHeroController::getInstance()->hideTeach(TutorialKey::kBuyEquipmentFragement);
        HeroTutorial::finish();
        showClosingHint();
        buyFragement(0);
    } else if (!CrystalManager::getInstance()->canAfford(CrystalType::Purple, price)) {
        offerCrystals(CrystalType::Purple);
    } else if (KslPrefs::getIsFragementBuyWarn()) {
        showOnScene(WarnLayer::create(card_.getGameUILayer(), exchangeQuestion(selectedFragment_),
                                      whileAlive(this, [this, price] { buyFragement(price); })));
    } else {
        buyFragement(price);
    }
}

std::string HeroBagInfoWidget::exchangeQuestion(const std::string& fragment) {
    return StringTunables::format("fragement_exchange_content", FragmentGrade::of(fragment).getPrice(),
                                  localNameOf(fragment));
}

void HeroBagInfoWidget::buyFragement(int price) {
    // If the crystals cannot be taken, the stock must stay as it is. The flush comes after both
    // changes.
    if (!CrystalManager::getInstance()->addCoin(CrystalType::Purple, -price)) return;
    FileStorage::setEquipFragmentCount(selectedFragment_, FileStorage::getEquipFragmentCount(selectedFragment_) + 1);
    CrystalManager::flush();
    reportFragmentExchange(price);
    card_.onUpdateEquDot();
    setViewData(selectedFragment_);
}

void HeroBagInfoWidget::showClosingHint() {
    Node* hint = tutorial::makeBoard({.text = tutorial::text("tutorial_new_hero"),
                                      .tail = tutorial::Tail::UpRight,
                                      .tip = toScreen({396, 466}),
                                      .size = tutorial::sized({280, 125}, {{"us ru", {280, 150}}}),
                                      .textTop = tutorial::kTextUnderTail});
    addChild(hint, TutorialAdapter::kZOrder);
    tutorial::breathe(hint);
    // The hint holds back touches from what lies below it until one ends, which also removes it.
    swallowTouches(hint)->onEnded = [hint] { hint->removeFromParent(); };
}
