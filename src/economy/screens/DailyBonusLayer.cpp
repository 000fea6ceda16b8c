/*
 * Draws the login streak as a grid of day cells and pays out today's bonus as part of being built.
 * BonusPadDialog supplies the pad, and a subclass must call initPad first, because everything
 * after it is placed on contentPanel_. DailyBonusLayer then adds one cell for each day and calls
 * claim at the end. The amounts on a cell and the amounts paid come from the same
 * DailyBonusFactory lookup, so a change there affects both.
 */
#include "economy/screens/DailyBonusLayer.h"

#include "economy/DailyBonusController.h"
#include "economy/DailyBonusManager.h"
#include "engine/render/TextureCache.h"
#include "framework/AudioMgr.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kPad[] = "images/daily_bonus_pad.png";
constexpr int kTitleZ = 1;
// Indexed by day minus one. Too many entries fail to compile, but too few leave null pointers at
// the end.
constexpr const char* kDayPictures[DailyBonusManager::kStreakLength] = {
    "daily_bonus_blue_crystal_0.png",   "daily_bonus_blue_crystal_0.png", "daily_bonus_purple_crystal_0.png",
    "daily_bonus_props_0.png",          "daily_bonus_blue_crystal_1.png", "daily_bonus_blue_crystal_2.png",
    "daily_bonus_purple_crystal_1.png", "daily_bonus_props_1.png",
};

/// "+100" for one item, "100+2+1" for several.
std::string amountsOf(const std::vector<DailyBonusItem>& items) {
    std::string text;
    for (const DailyBonusItem& item : items) text += "+" + std::to_string(item.count);
    // Every count is added with a plus before it, so counts 100, 2 and 1 give "+100+2+1", and the
    // first sign is cut off. A lone item keeps its sign, and an empty list gives an empty text.
    return items.size() > 1 ? text.substr(1) : text;
}

Sprite* addReceivedFlag(Node* cell) {
    return addPicture(cell, "daily_bonus_recieved_flag.png", at(cell->getContentSize().width + 8, -6).anchored(1, 0));
}

void celebrate(Node* cell) {
    // The flag is added from the animation's callback rather than at once, unlike on the cells of
    // past days.
    playAnimation(addSkeleton(cell, "ui", "daily_bonus.json", centerOf(cell)), "animation", [cell] {
        addReceivedFlag(cell)->runAction(sequence(fadeIn(0.2f), scaleTo(0.2f, 1.2f), scaleTo(0.3f, 1)));
    });
}

// Records the day and then grants its items one by one. Nothing here checks whether the day was
// claimed before, so the caller must build the layer only when a bonus is due.
void claim(int day) {
    DailyBonusManager::getInstance()->recordClaim(day);
    corvane::playEffect("ui_achievement");
    for (const DailyBonusItem& item : DailyBonusFactory::getInstance()->getBonusItemVec(day)) {
        DailyBonusController::addBonus(item.name, item.count, 0);
    }
}

} // namespace

bool BonusPadDialog::initPad() {
    if (!NoTouchLayer::init(true, true)) return false;
    contentPanel_ = addPicture(this, kPad, screenCenter());
    // The order is set on the button's parent, the node that is a direct child of the pad. It
    // keeps the button, like the title, above pictures that subclasses add later at the default
    // order.
    addCloseButton({487, 303})->getParent()->setLocalZOrder(kTitleZ);
    addText(contentPanel_, "daily_bonus_title", FntName::Title,
            at(contentPanel_->getContentCenter().x, 303).scaled(0.8055f).z(kTitleZ));
    return true;
}

void BonusPadDialog::onExit() {
    NoTouchLayer::onExit();
    // Drops the pad's picture from the cache when the dialog leaves the screen, so the next
    // opening loads it again.
    TextureCache::getInstance()->removeTextureForKey(kPad);
}

bool DailyBonusLayer::init() {
    if (!initPad()) return false;
    const Size pad = contentPanel_->getContentSize();
    addPicture(contentPanel_, "daily_bonus_title_grass.png", {288, pad.height - 52});
    // The manager counts days from 0, while the cells and the bonus table count from 1.
    const int today = DailyBonusManager::getInstance()->getTodayIndex() + 1;
    for (int day = 1; day <= DailyBonusManager::kStreakLength; ++day) addDay(day, today);
    addText(contentPanel_, "daily_bonus_des", FntName::Content,
            at(pad.width / 2, pad.height - 383).anchored(0.5, 1).scaled(0.75f).tinted(kInk))
        ->setAlignment(TextAlign::Center);
    claim(today);
    return true;
}

void DailyBonusLayer::addDay(int day, int today) {
    const int index = day - 1;
    // Four cells to a row. Day 6 has index 5, so it lies in column 1 of the lower row, at x = 232.
    const Spot spot = at(122 + 110 * (index % 4), contentPanel_->getContentSize().height - (index < 4 ? 215 : 325));
    Sprite* cell = addPicture(contentPanel_, day == today ? "bonus_recieved.png" : "bonus_unrecieved.png", spot);
    // A day without items still gets its cell, just without picture and amount.
    if (const auto items = DailyBonusFactory::getInstance()->getBonusItemVec(day); !items.empty()) {
        addPicture(cell, kDayPictures[index], centerOf(cell));
        addLabel(cell, amountsOf(items), FntName::Title, at(cell->getContentCenter().x, 20).scaled(5.0f / 9));
    }
    // Today's cell ends here, so it carries no day number.
    if (day == today) return celebrate(cell);

    addLabel(cell, std::to_string(day), FntName::Title,
             at(6, 96).anchored(0, 1).scaled(4.0f / 9).tinted({195, 225, 32}).named("day_num"));
    if (day < today) {
        addReceivedFlag(cell);
    } else {
        // Without the cascade the picture and labels inside the cell would stay fully opaque.
        cell->setCascadeOpacityEnabled(true);
        cell->setOpacity(140);
    }
}

std::vector<Vec2> DailyBonusLayer::posInCell(int count, const Node* cell) {
    const auto [width, height] = cell->getContentSize();
    // In a cell 120 wide and 120 high, left is 35, right is 85 and low is 35. Three pictures form
    // a triangle with the first on top.
    const float left = width / 3 - 5, right = 2 * width / 3 + 5, low = height / 3 - 5;
    if (count == 2) return {{left, height / 2}, {right, height / 2}};
    if (count == 3) return {{width / 2, 2 * height / 3 + 5}, {left, low}, {right, low}};
    return {};
}
