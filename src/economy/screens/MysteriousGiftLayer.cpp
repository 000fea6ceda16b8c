/*
 * Builds the shared stage of two gift dialogs and plays the opening of paid gifts. The buy button
 * starts a purchase and opens nothing itself; payment is learned from a flag in KslPrefs, read
 * when the dialog enters and when a notification comes. While the flag is up, hasBuyGift asks the
 * variant's openGift for a prize number, and reveal turns that number into an animation, a caption
 * and floating awards. A variant's init must call initStage first, because the panel and the
 * skeleton are made there.
 */
#include "economy/screens/MysteriousGiftLayer.h"

#include "economy/DailyBonusController.h"
#include "economy/MXUtil.h"
#include "economy/MysteriousGift.h"
#include "economy/screens/GlobalAwardUtil.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/AudioMgr.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/SkAnimate.h"
#include "framework/StringUtil.h"
#include "ui/Layout.h"
#include "ui/MapMenuController.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

constexpr char kProduct[] = "mysterious_gift";
constexpr Vec2 kStageCenter{321, 232.5f};
// Listed in the order of the prize numbers: addPrizes gives the bone at index n the amount
// getBonus(n), so reordering this list would move amounts to other cards.
constexpr const char* kTierBones[] = {"x100", "x1000", "x5000"};
// What the hero's name may take of its card, in the space of the card's bone, leaving the card's rim clear.
constexpr float kHeroNameWidth = 70;

std::string heroText() { return StringTunables::getString("mysterious_gift_" + MysteriousGift::getHero()); }

std::string payCountText() {
    return StringTunables::format("mysterious_gift_count_pay_gp", MysteriousGift::getPayCount());
}

void floatAwards(int prize, Node* scene) {
    GlobalAwardUtil::show(scene, GrantName::kBlueCrystal, MysteriousGift::getBaseBonus(), 1.2f);
    if (prize == MysteriousGift::kHeroPrize) {
        GlobalAwardUtil::show(scene, "ga_hero_" + strutil::toLowercase2(MysteriousGift::getHero()), 1, 2.4f);
    } else {
        GlobalAwardUtil::show(scene, GrantName::kBlueCrystal, MysteriousGift::getBonus(prize), 2.4f);
    }
}

} // namespace

bool MysteriousGiftDialog::initStage(const Variant& variant) {
    if (!initGiftStage("mysterious_gift_title")) return false;
    observe(Notify::kMysteriousGiftHasBuy, [this] { hasBuyGift(); });
    skeleton_ = addSkeleton(contentPanel_, "ui", variant.skeletonFile, kStageCenter);
    if (skeleton_) skeleton_->runAction(repeatForever(sequence(SkAnimate::createFor(skeleton_, "normal"), delay(1))));
    addPrizes(variant.baseBonusFont);
    loopAnimation(addSkeleton(contentPanel_, "ui", "mysterious_gift_a1.json", kStageCenter));

    MenuItem* buyButton = addBuyButton(
        {321, 23},
        [this] {
            if (canBuy()) MXUtil::purchase(kProduct);
        },
        buyFor(MXUtil::priceOf(kProduct)));
    // The clock closes the dialog on a negative value, so a dialog that must outlast the offer
    // reports 0 instead. At -5 seconds the button is hidden either way, but with outlastsOffer_
    // set the clock gets 0 and the dialog stays. The button is therefore judged by the raw
    // seconds.
    addClock({240, 350}, variant.timeKey, [this, buyButton, secondsLeft = variant.secondsLeft] {
        const int seconds = secondsLeft();
        buyButton->setVisible(seconds >= 0);
        return outlastsOffer_ ? std::max(seconds, 0) : seconds;
    });
    return true;
}

// The bone moves a holder and the node sits inside it, so the node's own scale remains free for
// shrinkToWidth and keepUnder to change. Without a skeleton the holder is bound to nothing, and
// heroIcon_ and resultLabel_ stay valid through their RefPtr.
void MysteriousGiftDialog::hang(Node* node, const char* bone, float scale) {
    Node* holder = Node::create();
    put(holder, node, at(0, 0).scaled(scale));
    if (skeleton_) skeleton_->bindNodeToBone(holder, bone);
}

void MysteriousGiftDialog::keepUnder(Label* text, const char* textBone, const Sprite* picture,
                                     const char* pictureBone) const {
    if (!skeleton_ || !picture->getSpriteFrame()) return;
    // In the skeleton's space, where the bones put the nodes that hang on them; a name is written about its middle.
    const Rect part(picture->getOffsetPosition(), picture->getSpriteFrame()->getTrimmedRect().size);
    const float bottom =
        skeleton_->getBonePosition(pictureBone).y +
        skeleton_->getBoneScale(pictureBone).y * picture->getNodeToParentTransform().apply(part).minY();
    const float room = bottom - skeleton_->getBonePosition(textBone).y;
    const float top =
        skeleton_->getBoneScale(textBone).y * text->getNodeToParentTransform().apply(text->getInkRect()).maxY();
    // With the picture's bottom at -40 and the text's bone at -60 the room is 20; letters that
    // reach 25 above their bone have the scale multiplied by 20 / 25, so 0.6 becomes 0.48. Where
    // the room is 0 or less the scale is left alone, since the factor would hide or flip the text.
    if (top > room && room > 0) text->setScale(text->getScale() * room / top);
}

void MysteriousGiftDialog::addPrizes(FntName baseBonusFont) {
    const std::string hero = MysteriousGift::getHero();
    const auto picture = [](const std::string& name) { return addPicture(nullptr, name, {0, 0}); };
    attachToBone(StringTunables::makeBMF(format("x%d", MysteriousGift::getBaseBonus()), baseBonusFont), "x600",
                 2.0f / 3);
    for (int tier = 0; const char* bone : kTierBones) {
        attachToBone(StringTunables::makeBMF(format("x%d", MysteriousGift::getBonus(tier++)), FntName::Tab), bone,
                     5.0f / 9);
    }
    Sprite* portrait = attachToBone(picture(format("images/mysterious_gift_pad_%s.png", hero)), "hero_position", 1);
    Label* name =
        attachToBone(StringTunables::makeBMFWithKey("mysterious_gift_" + hero, FntName::Tab), "hero_text", 11.0f / 18);
    shrinkToWidth(name, kHeroNameWidth);
    keepUnder(name, "hero_text", portrait, "hero_position");
    heroIcon_ = attachToBone(picture(format("mysterious_gift_icon_%s.png", hero)), "hero_icon", 1);
    heroIcon_->setVisible(false);
    resultLabel_ = attachToBone(StringTunables::makeBMF({}, FntName::Tab), "text", 5.0f / 9);
}

void MysteriousGiftDialog::onEnter() {
    OfferDialog::onEnter();
    // Read before hasBuyGift, which does not return until the flag is down. The |= keeps an
    // earlier true if the dialog enters again.
    outlastsOffer_ |= KslPrefs::getMysteriouGiftHasBuy();
    hasBuyGift();
}

// More than one gift may be waiting, so this goes on until the flag reads false. It relies on
// openGift to use up a paid gift; otherwise the loop would not end.
void MysteriousGiftDialog::hasBuyGift() {
    while (KslPrefs::getMysteriouGiftHasBuy()) reveal(openGift());
}

void MysteriousGiftDialog::reveal(int prize) {
    corvane::playEffect("mysterious_gift_recieve");
    const bool isHero = prize == MysteriousGift::kHeroPrize;
    heroIcon_->setVisible(isHero);
    resultLabel_->setString(isHero ? heroText() : format("x%d", MysteriousGift::getBonus(prize)));
    // Ends the repeating idle from initStage, which would otherwise cut into the prize's
    // animation.
    if (skeleton_) skeleton_->stopAllActions();
    // Prize numbers start at 0 and the animations at 1: prize 2 plays start3, then loops loop3.
    playAnimation(skeleton_, format("start%d", prize + 1),
                  [this, prize] { loopAnimation(skeleton_, format("loop%d", prize + 1)); });
    floatAwards(prize, Director::getInstance()->getRunningScene());
}

bool MysteriousGiftLayer::init() {
    const auto secondsLeft = [] { return MapMenuController::outTimeFromInstallTime(1, 0); };
    if (!initStage({"mysterious_gift_a2.json", "mysterious_gift_time", FntName::Title, secondsLeft})) return false;
    attachToBone(StringTunables::makeBMFWithKey("mysterious_gift_des", FntName::Title), "text2", 4.0f / 9);
    return true;
}

int MysteriousGiftLayer::openGift() { return MysteriousGift::open(false); }

bool MysteriousGiftLayerGp::init() {
    if (!initStage({"mysterious_gift_a2_gp.json", "newer_gift_time_gp", FntName::Tab,
                    MapMenuController::mysteriousRemainTime})) {
        return false;
    }
    addText(contentPanel_, "mysterious_gift_des_gp", FntName::Content,
            at(104, 320).anchored(0, 0.5).scaled(0.5833f).tinted({242, 110, 216}));
    // openGift writes to this label without a null check, so it must exist before onEnter can open
    // a waiting gift.
    payCountLabel_ = addLabel(contentPanel_, payCountText(), FntName::Content,
                              at(104, 295).anchored(0, 0.5).scaled(2.0f / 3).tinted({5, 49, 115}));
    const float scale = StringTunables::isLocaleRussian() ? 0.44f : 0.5f;
    addText(contentPanel_, "mysterious_gift_baseReceive_des_gp", FntName::Title, at(122, 172).scaled(scale));
    addText(contentPanel_, "mysterious_gift_awardReceive_des_gp", FntName::Title, at(330, 176).scaled(scale));
    return true;
}

bool MysteriousGiftLayerGp::canBuy() const { return MysteriousGift::getPayCount() < MysteriousGift::kPurchaseLimit; }

int MysteriousGiftLayerGp::openGift() {
    const int prize = MysteriousGift::open(true);
    payCountLabel_->setString(payCountText());
    // Checked after open, so the gift just opened is counted. At the limit nothing is left to
    // sell, and the three seconds leave the prize on view before the dialog goes.
    if (!canBuy()) {
        postNotification(Notify::kMysteriousGiftHide);
        runAction(sequence(delay(3), removeSelf()));
    }
    return prize;
}
