/*
 * Supplies the stage, buttons, text lines and countdown from which the offer dialogs are put
 * together. One of the two stage methods has to succeed before any other helper is used, because
 * they all add to the contentPanel_ it makes. Curtains, title, close button and buy buttons share
 * a raised z-order, so content added later at the default order stays behind them. A countdown
 * runs as an action on its own label and dismisses the dialog when its time source turns negative.
 */
#include "economy/screens/OfferDialog.h"

#include "economy/MXUtil.h"
#include "economy/StoreManager.h"
#include "engine/render/TextureCache.h"
#include "framework/SysUtil.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr Size kStageSize{642, 435};
constexpr int kFrameZ = 1;
constexpr float kTitleScale = 0.8055f;
// The caption keeps clear of the button's rounded ends.
constexpr float kCaptionMargin = 24;

} // namespace

bool OfferDialog::initGiftStage(const std::string& titleKey) {
    if (!NoTouchLayer::init(true, true)) return false;
    contentPanel_ = addPanel(this, "gift_bg_9.png", kStageSize, screenCenter(), {147, 66, 147, 66});
    addCurtains();
    addCaption(addPicture(contentPanel_, "newer_gift_dialog_title.png", at(321, 404).z(kFrameZ)), titleKey,
               FntName::Tab, kTitleScale);
    addButton(contentPanel_, "newer_gift_close.png", at(626, 430).z(kFrameZ), [this](Ref* button) { onBack(button); });
    popIn();
    return true;
}

bool OfferDialog::initPaperStage(const std::string& titleKey) {
    if (!NoTouchLayer::init(true, true)) return false;
    addPaperPanel(kStageSize);
    addCurtains();
    addCaption(addPicture(contentPanel_, "popup_props_title_bg.png", at(321, 409).z(kFrameZ)), titleKey, FntName::Title,
               kTitleScale);
    // The close button comes back as an item inside a parent, and it is the parent that is ordered
    // among the panel's children, so the z-order is set there.
    addCloseButton({604, 388})->getParent()->setLocalZOrder(kFrameZ);
    popIn();
    return true;
}

// One picture serves both sides, flipped for the left. The places mirror each other about the
// stage's middle: 321 - 46 and 596 - 321 are both 275.
void OfferDialog::addCurtains() {
    addPicture(contentPanel_, "ui_cloth_right.png", at(46, 229).z(kFrameZ))->setFlippedX(true);
    addPicture(contentPanel_, "ui_cloth_right.png", at(596, 229).z(kFrameZ));
}

void OfferDialog::onExit() {
    NoTouchLayer::onExit();
    // The file name doubles as the cache key. One name is kept, so a dialog can have a single
    // poster dropped this way; an empty name means there was none.
    if (!posterFile_.empty()) TextureCache::getInstance()->removeTextureForKey(posterFile_);
}

void OfferDialog::addPackArea() {
    addPanel(contentPanel_, "newer_gift_item_bg.png", {591, 295}, {320, 179}, {22, 20, 33, 20});
}

void OfferDialog::addPoster(const std::string& file, Vec2 position) {
    posterFile_ = file;
    addPicture(contentPanel_, file, position);
}

MenuItem* OfferDialog::addBuyButton(Vec2 position, std::function<void()> buy, const std::string& caption) {
    MenuItem* button =
        addButton(contentPanel_, "gift_buy_btn.png", Spot(position).z(kFrameZ), withSound(std::move(buy)));
    Label* label = addLabel(button, caption.empty() ? StringTunables::getString("ui_button_buy") : caption,
                            FntName::Button, centerOf(button));
    shrinkToWidth(label, button->getContentSize().width - kCaptionMargin);
    return button;
}

std::string OfferDialog::buyFor(float price) {
    return StringTunables::format("gift_btn_buy_price", StoreManager::getInstance()->priceTostring(price));
}

MenuItem* OfferDialog::addBuyButton(Vec2 position, const std::string& productId, const std::string& caption) {
    // The lambda keeps its own copy of the id, because the caller's string may be gone by the time
    // the button is pressed.
    return addBuyButton(
        position, [productId] { MXUtil::purchase(productId); }, caption);
}

void OfferDialog::addAmount(int amount, Vec2 position, float scale) {
    addLine("x" + std::to_string(amount), position, scale);
}

Label* OfferDialog::addLine(const std::string& text, Vec2 position, float scale) {
    return addLabel(contentPanel_, text, FntName::Title, Spot(position, scale).anchored(0, 0.5));
}

// Works for lines anchored at their left, as addLine makes them: a line at x = 200 that is 90 wide
// puts the picture's left edge at 290. The width is measured once, so the text must be final.
void OfferDialog::addAfter(const Node* line, const std::string& picture) {
    addPicture(contentPanel_, picture,
               Spot(line->getPosition()).shifted(line->getBoundingBox().size.width, 0).anchored(0, 0.5));
}

void OfferDialog::addCountdown(Vec2 position, const std::string& formatKey, std::function<int()> secondsLeft) {
    Label* label = addLine({}, position, 4.0f / 9);
    const auto updateRemainTime = [=, this, secondsLeft = std::move(secondsLeft)] {
        const int seconds = secondsLeft();
        if (seconds < 0) return dismiss();
        // 3725 seconds give 1, 2 and 5: one whole hour, 125 / 60 minutes of the rest, and 3725 %
        // 60 seconds.
        label->setString(StringTunables::format(formatKey, seconds / kSecondsPerHour,
                                                seconds % kSecondsPerHour / kSecondsPerMinute,
                                                seconds % kSecondsPerMinute));
    };
    label->runAction(repeatForever(sequence(call(updateRemainTime), delay(1))));
}

void OfferDialog::addClock(Vec2 position, const std::string& formatKey, std::function<int()> secondsLeft) {
    const Sprite* icon = addPicture(contentPanel_, "mysterious_time_icon.png", position);
    addCountdown(position + Vec2(icon->getContentSize().width, 0), formatKey, std::move(secondsLeft));
}
