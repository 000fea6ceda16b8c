/*
 * Shows three days of the login streak and spins a wheel for today. init picks the days, and
 * addSlot puts either a wheel or a still card in each slot. The wheels are kept in wheels_, so the
 * roll button can start them together through runAnimate. Cards of past days are drawn from the
 * prizes stored in KslPrefs under keys that BonusAnimateNode supplies.
 */
#include "economy/screens/LotteryLayer.h"

#include "economy/DailyBonusManager.h"
#include "economy/screens/BonusAnimateNode.h"
#include "framework/KslPrefs.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr int kSlots = 3;
constexpr int kSlotPitch = 146;
constexpr int kFirstJackpotDay = 7;

// Takes the picture's name without its ".png" ending, which is added only when the picture is
// loaded.
float prizeScale(const std::string& picture) {
    if (picture == "egg_card_0") return 0.486f;
    const bool isLarge = picture == "shop_blue_crystal_0" || picture == "shop_purple_crystal_0";
    return isLarge || picture.starts_with("prop_") ? 0.8f : 1;
}

Node* createBonusItem(int day, bool picked) {
    // Made without a parent; addSlot places the finished card on the panel.
    Sprite* card = addPicture(nullptr, "frame.png", {0, 0});
    const Spot center = centerOf(card);
    addPicture(card, picked ? "frame_r.png" : "frame_p.png", center);
    if (!picked) addPicture(card, "question_mark.png", center);
    const std::string prize = picked ? KslPrefs::getDailyBonus(BonusAnimateNode::pictureKey(day)) : "";
    // A past day with no stored prize keeps its bare frame, as does a coming day with its question
    // mark.
    if (prize.empty()) return card;

    // The prize and its count are drawn faintly, so that the picked mark stands out over them.
    addPicture(card, prize + ".png", center.scaled(prizeScale(prize)))->setOpacity(76);
    const int count = KslPrefs::getDailyBonusCount(BonusAnimateNode::countKey(day));
    addLabel(card, "+" + std::to_string(count), FntName::Title, center.shifted(0, 30).scaled(4.0f / 9))
        ->setOpacity(127);
    addPicture(card, "bonus_picked.png", at(center.position.x, -8).anchored(0.5, 0));
    return card;
}

} // namespace

bool LotteryLayer::init() {
    if (!initPad()) return false;
    const int today = DailyBonusManager::getInstance()->getTodayIndex() + 1;
    // Integer division finds the group of three that holds today. On day 5 it gives 4 / 3 * 3 + 1
    // = 4, so days 4, 5 and 6 are shown.
    const int firstShown = (today - 1) / kSlots * kSlots + 1;
    // From day 7 on each slot receives today itself, which makes addSlot create three wheels.
    for (int slot = 0; slot < kSlots; ++slot)
        addSlot(slot, today >= kFirstJackpotDay ? today : firstShown + slot, today);

    const auto roll = [this](Node* button) {
        // Hiding the button keeps the player from starting the wheels a second time.
        button->setVisible(false);
        runAnimate();
    };
    addMainButton("ui_button_lottery", withSound(roll))->setPosition({contentPanel_->getContentCenter().x, 20});
    popIn();
    return true;
}

void LotteryLayer::addSlot(int slot, int day, int today) {
    const int x = kSlotPitch * slot;
    addText(contentPanel_, "day" + std::to_string(day), FntName::Title,
            at(137 + x, day == today ? 236 : 215).scaled(5.0f / 9));
    if (day == today) {
        // The wheel is a child of the panel; wheels_ merely points to it.
        wheels_.push_back(add(contentPanel_, BonusAnimateNode::create(day), at(x - 192, -100)));
    } else {
        // An earlier day counts as picked, a later one does not.
        put(contentPanel_, createBonusItem(day, day < today), at(138 + x, 133));
    }
}

void LotteryLayer::runAnimate() {
    // One wheel on days 1 to 6, three after that.
    for (BonusAnimateNode* wheel : wheels_) wheel->runAnimate();
}
