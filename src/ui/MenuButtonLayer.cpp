/*
 * Builds the menu bar of a map screen, with a row of feature buttons along the bottom and a column
 * of offers on either side, and keeps it up to date. init creates the buttons once; later calls
 * only show, hide, move or relabel them. MapMenuController decides which offers appear, and
 * updateButtonPos arranges them. onEnter refreshes positions and red dots and starts observing
 * notifications, which onExit ends. A tap pushes a new screen or opens a dialog on the parent,
 * which must be a GameUILayer for dialogs to appear.
 */
#include "ui/MenuButtonLayer.h"

#include <algorithm>

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "app/bridges/Advertising.h"
#include "economy/GrownthGiftController.h"
#include "economy/StoreManager.h"
#include "economy/screens/CrazyDiscountLayer.h"
#include "economy/screens/PropsLayer.h"
#include "equipment/screens/TalentLayer.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "pets/screens/PetLayer.h"
#include "tasks/AchievementTunables.h"
#include "tasks/MessageCenter.h"
#include "tasks/screens/AchievementLayer.h"
#include "tasks/screens/ActivityAndMessageLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/DialogLayer.h"
#include "ui/Layout.h"
#include "ui/MapMenuController.h"
#include "ui/UIToast.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/handbook/HandBookLayer.h"
#include "ui/heroes/HeroLayer.h"
#include "ui/heroes/UIHeroController.h"

using namespace engine;
using namespace ui;

namespace {

constexpr float kRowY = 48;
constexpr float kVideoX = 266;
constexpr float kColumnTop = 435;
constexpr float kColumnStep = 116;
constexpr float kCaptionWidth = 102;
constexpr char kVideoPrompt[] = "video_prompt";

// Expects a button that has a child named "dot", so pass one of the five that init hands to
// addRedDot.
void showDot(Node* button, bool shown) { button->getChildByName("dot")->setVisible(shown); }

std::string videosLeft() { return corvane::format("x%d", VungleVideo::getInstance()->videoAdCanPlayTimes()); }

/// Empty when there is none.
std::string firstHeroWithUpgrade() {
    // The order of the controller's hero list decides which hero wins when several have an
    // upgrade.
    const UIHeroController& controller = *UIHeroController::getInstance();
    for (const std::string& hero : controller.getHeroList()) {
        if (controller.hasHeroEquipmentUpgrade(hero)) return hero;
    }
    return {};
}

// Binds the gift type now and leaves the screen open, which gives the signature that addOffer
// expects for its dialog.
auto gift(GiftFactory::GiftType type) {
    return [type](GameUILayer* screen) { return GiftFactory::createGift(type, screen); };
}

auto videoDialog(DialogType type) {
    return [type](GameUILayer* screen) { return DialogLayer::create(type, screen); };
}

} // namespace

MenuButtonLayer::MenuButtonLayer() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/ui/menu_ui.plist");
}

bool MenuButtonLayer::init() {
    if (!Layer::init()) return false;
    addFeatures();
    addOffers();
    // The dots start hidden; onEnter and onBackground decide which of them to show.
    for (Node* button : {notices_, achievements_, pets_, heroes_, grownthGift_.button}) {
        addRedDot(button, at(70, 70))->setVisible(false);
    }
    // addOffers leaves the offers at placeholder positions, so they need this call to reach their
    // columns.
    updateButtonPos();
    // The timer is set up only if the sale is on when the bar is built. Ticking every 0.8 seconds,
    // a little faster than the clock, keeps the displayed seconds from lagging by a full one.
    if (StoreManager::getInstance()->isCrazyDiscount()) schedule("countdown", 0.8f, [this] { updateCountdown(); });
    return true;
}

MenuItem* MenuButtonLayer::addCaptioned(const std::string& picture, const std::string& captionKey, float x,
                                        MenuCallback onTap) {
    MenuItem* button = addButton(this, picture, onScreen(x, kRowY), std::move(onTap));
    // The caption's middle lies 32 layout units below that of the picture. The distance is
    // converted to screen units and then divided by minScale, as the label is placed inside the
    // button. Text wider than kCaptionWidth is shrunk to fit.
    const float drop = toScreen({0, 32}).y / minScale();
    shrinkToWidth(addText(button, captionKey, FntName::Title, centerOf(button).shifted(0, -drop).scaled(5.f / 9)),
                  kCaptionWidth);
    return button;
}

void MenuButtonLayer::addFeatures() {
    video_ = addCaptioned("video_button.png", "ui_button_video", kVideoX, [this] { onVideo(); });
    // Must be settled before the notice button is added, since that button's place depends on
    // whether this one is visible.
    video_->setVisible(MapMenuController::isVideoEnable());
    videoCount_ = addLabel(video_, videosLeft(), FntName::Tab, at(70, 70).scaled(13.f / 18));

    // Takes the video button's place at 266 when there is no video, and otherwise stands to its
    // left at 160. onHideVideoBtn makes the same move later.
    notices_ = addCaptioned("notification_btn.png", "ui_button_notify", video_->isVisible() ? 160 : kVideoX,
                            withSound([this] { showDialog(ActivityAndMessageLayer::create); }));
    notices_->setVisible(MapMenuController::isNotifyShow());
    achievements_ = addCaptioned("ui_achievement.png", "ui_button_achievement", 370,
                                 withSound([] { pushScreen(AchievementLayer::create()); }));
    addCaptioned("ui_handbook.png", "ui_button_handbook", 476, withSound([] { pushScreen(HandBookLayer::create()); }));
    addCaptioned("ui_skills.png", "ui_button_talent", 582, withSound([this] { selectTalent(); }));
    pets_ = addCaptioned("ui_pets.png", "ui_button_pets", 680, withSound([this] { enterPet(); }));
    heroes_ = addCaptioned("ui_root_hero_btn.png", "ui_button_hero", 788, withSound([this] { enterHero(); }));
    addCaptioned("ui_props.png", "ui_button_prop", 892, withSound([this] {
                     if (passesLevelGate("props_unlock_level")) pushScreen(PropsLayer::create());
                 }));
}

void MenuButtonLayer::addOffers() {
    using enum GiftFactory::GiftType;
    const bool usesIcon = BuildConfig::getInstance()->isGooglePlayChannel();
    newerGift_ = addOffer("newerGift_button.png", "ui_button_newergift", "newer_gift_light", gift(Newer));
    grownthGift_ = addOffer("grownth_gift_btn.png", "ui_button_grownthgift", "grownth_gift_light", gift(Grownth));
    mysteriousGift_ = addOffer(usesIcon ? "mysterious_gift_icon.png" : "mysterious_gift_btn.png",
                               "ui_button_mysteriousgift", "mysterious_gift_light", gift(Mysterious));
    bigGift_ = addOffer("ui_big_gift.png", "ui_button_biggift", "big_gift_light", gift(Big));
    discount_ =
        addOffer("chaozhi_button.png", "ui_button_crazydiscount", "crazy_discount_light", CrazyDiscountLayer::create);

    // Hangs from its top edge under the discount button, lower in English. The text stays empty
    // until the first updateCountdown.
    const Spot below = at(discount_.button->getContentCenter().x, StringTunables::isLocaleEnglish() ? -14 : -5);
    countdown_ = addLabel(discount_.button, "", FntName::Title, below.anchored(0.5, 1).scaled(4.f / 9));
}

MenuButtonLayer::Offer MenuButtonLayer::addOffer(const std::string& picture, const std::string& captionKey,
                                                 const std::string& glowName,
                                                 std::function<Node*(GameUILayer*)> createDialog) {
    // Glow and button are siblings in this bar, not parent and child, so whatever moves or hides
    // one must do the same to the other. The glow makes a full turn in 16 seconds.
    Sprite* glow = addPicture(this, "ui_icon_light.png", onScreen(0, 0).scaled(0.8f).named(glowName));
    glow->runAction(repeatForever(rotateBy(16, 360)));
    // The tap handler keeps the factory instead of a finished dialog, so every tap builds a new
    // one.
    return {glow, addCaptioned(picture, captionKey, 0, withSound([this, createDialog = std::move(createDialog)] {
                                   showDialog(createDialog);
                               }))};
}

void MenuButtonLayer::Offer::hide() const {
    glow->setVisible(false);
    button->setVisible(false);
}

/// Closes up both columns. An offer that was hidden once stays hidden while this bar lasts.
void MenuButtonLayer::updateButtonPos() {
    // y moves down only after an offer that shows, so hidden ones leave no gap. With the newer
    // gift hidden, the growth gift stands at 435 and the mysterious gift at 435 - 116 = 319.
    const auto stack = [](float x, std::initializer_list<std::pair<Offer, bool>> column) {
        float y = kColumnTop;
        for (const auto& [offer, shows] : column) {
            if (!shows) {
                offer.hide();
                continue;
            }
            offer.glow->setPosition(toScreen({x, y}));
            offer.button->setPosition(toScreen({x, y}));
            y -= kColumnStep;
        }
    };
    stack(58, {{newerGift_, MapMenuController::isNewerGiftShow()},
               {grownthGift_, MapMenuController::isGrownGiftShow()},
               {mysteriousGift_, MapMenuController::isMysteriousGiftShow()}});
    // The discount comes last in its column, so hiding it on its own elsewhere leaves no hole to
    // close.
    stack(891, {{bigGift_, MapMenuController::isBigGiftShow()}, {discount_, MapMenuController::isDiscountBtnShow()}});
}

void MenuButtonLayer::updateCountdown() {
    // The timer keeps running after the offer has gone or sold out; this turns its ticks into
    // no-ops.
    if (!MapMenuController::isDiscountBtnShow()) return;
    if (const int seconds = StoreManager::getInstance()->getRemainTime(); seconds > 0) {
        countdown_->setString(StoreManager::formateTimeString(seconds));
    } else {
        discount_.hide();
    }
}

void MenuButtonLayer::onEnter() {
    Layer::onEnter();
    // Offers may have run out or been bought while another screen was on top, so the columns are
    // arranged again on every entry.
    updateButtonPos();
    showDot(pets_, FileStorage::getPetEggsCount() > 0);
    showDot(achievements_, AchievementTunables::canRecieveCount() > 0);
    showDot(heroes_, KslPrefs::getAssassHasNew() || KslPrefs::getWizardHasNew() || !firstHeroWithUpgrade().empty());
    onBackground();

    // Each of these can take an offer out of its column, so the remaining ones have to move up.
    for (const char* offerTaken : {Notify::kNewerGiftHasBuy, Notify::kGrownGiftFinished, Notify::kBigGiftBuySuccess,
                                   Notify::kMysteriousGiftHide}) {
        observe(offerTaken, [this] { updateButtonPos(); });
    }
    observe(Notify::kDiscountFinished, [this] { discount_.hide(); });
    observe(Notify::kVideoWillPlay, [this] { onHideVideoBtn(); });
    observe(Notify::kVungleVideoCompleted, [this] { onVideoAward(); });
}

void MenuButtonLayer::onExit() {
    Layer::onExit();
    // Pairs with the observe calls in onEnter. Without it, each return to the screen would add
    // another set of handlers, and one event would be handled several times.
    unobserveAll();
}

// Refreshes the dots and the notice button without touching the offers' positions; onEnter uses it
// as its last refreshing step.
void MenuButtonLayer::onBackground() {
    showDot(grownthGift_.button, GrownthGiftController::getInstance()->canRecieveCount() > 0);
    notices_->setVisible(MapMenuController::isNotifyShow());
    showDot(notices_, !MessageCenter::getInstance()->getAwards().empty());
}

// Null when the bar has no parent or the parent is of another type, so callers check the result.
GameUILayer* MenuButtonLayer::convertParent() const { return dynamic_cast<GameUILayer*>(getParent()); }

void MenuButtonLayer::showDialog(const std::function<Node*(GameUILayer*)>& createDialog) const {
    // The dialog becomes a child of the screen, not of this bar. Without a suitable screen the
    // factory is not even called.
    if (GameUILayer* screen = convertParent()) add(screen, createDialog(screen), at(0, 0));
}

void MenuButtonLayer::dismissLesson(const std::string& key) const {
    // The lesson's layer hangs on the parent, so the bar must have one while the lesson is
    // pending. For any other key nothing is removed.
    if (TutorialAdapter::needTutorial(key)) getParent()->removeChildByName(TutorialAdapter::kLayerName);
}

bool MenuButtonLayer::passesLevelGate(const std::string& configKey) const {
    // The configured level is read as a float and cut to a whole number, so 7.9 would count as 7.
    const int level = static_cast<int>(GlobalConfig::getInstance()->getFloatValue(configKey));
    if (LevelTunables::isPassedLevel(level)) return true;
    // Only the message depends on finding a screen; the gate stays closed either way.
    if (GameUILayer* screen = convertParent()) UIToast::showLockedUntil(screen, level);
    return false;
}

void MenuButtonLayer::selectTalent() const {
    dismissLesson(TutorialKey::kSelectTalent);
    pushScreen(TalentLayer::create());
}

void MenuButtonLayer::enterPet() const {
    // Comes before the level gate, so a tap ends the lesson even when the player's level is still
    // too low.
    dismissLesson(TutorialKey::kEnterPet);
    if (passesLevelGate("pet_unlock_level")) pushScreen(PetLayer::create());
}

void MenuButtonLayer::enterHero() const {
    dismissLesson(TutorialKey::kEnterHero);
    dismissLesson(TutorialKey::kEnterHeroChoosePet);
    // Opens on the first hero that has an equipment upgrade waiting; the name is empty when there
    // is none.
    if (passesLevelGate("hero_unlock_level")) pushScreen(HeroLayer::create(firstHeroWithUpgrade(), ""));
}

void MenuButtonLayer::onVideo() const {
    // The prompt has served its purpose once the button is tapped, so it goes before its four
    // seconds are up.
    getParent()->removeChildByName(kVideoPrompt);
    showDialog(videoDialog(DialogType::VideoOffer));
}

void MenuButtonLayer::onHideVideoBtn() {
    video_->setVisible(false);
    // Moves the notice button into the freed place, from 160 to 266 in layout units, as
    // addFeatures would have done without a video.
    notices_->setPosition(video_->getPosition());
}

void MenuButtonLayer::onVideoAward() {
    corvane::cvlog("onVideoAward");
    StatisticAdapter::video_end("video_in_ui");
    videoCount_->setString(videosLeft());
    // The count changes at once, while the reward dialog waits half a second. The action runs on
    // this bar, and the parent is looked up only when the delay ends.
    runAction(sequence(delay(0.5f), call([this] { showDialog(videoDialog(DialogType::VideoReward)); })));
}

void MenuButtonLayer::showVideoPrompt() {
    GameUILayer* screen = convertParent();
    // Looking the bubble up by name keeps a second one from being added while the first is still
    // there.
    if (!screen || !video_->isVisible() || screen->getChildByName(kVideoPrompt)) return;

    // Narrow enough to stay clear of the captions of the offers' column on its left; the bubble's tail, which points
    // at the button, keeps its distance from the right end however wide the bubble is stretched.
    constexpr Size kSize{200, 125};
    constexpr float kTailFromRight = 61, kTextLeft = 16, kTextRight = 26;
    // The bubble's lower edge lies half its height, 62.5 units before scaling, above the middle of
    // the button. Its horizontal anchor is (200 - 61) / 200 = 0.695, which puts the tail over the
    // button.
    const Spot spot = Spot(video_->getPosition(), minScale()).shifted(0, kSize.height / 2 * minScale());
    Node* bubble =
        addPanel(screen, "frame_down.png", kSize,
                 spot.anchored((kSize.width - kTailFromRight) / kSize.width, 0).named(kVideoPrompt), {15, 40, 16, 40});
    // The text wraps at 200 - 16 - 26 = 158 units.
    wrap(addText(bubble, "video_prompt_des", FntName::Content,
                 at(kTextLeft, kSize.height - 15).anchored(0, 1).scaled(11.f / 12).tinted(kBlack)),
         kSize.width - kTextLeft - kTextRight);
    // The second factor is the inverse of the first, so each one-second pulse ends at the starting
    // size and the bubble does not shrink over time. The separate action below runs alongside and
    // removes it after four seconds.
    bubble->runAction(repeatForever(sequence(scaleBy(0.5f, 0.95f), scaleBy(0.5f, 1 / 0.95f))));
    bubble->runAction(sequence(delay(4), removeSelf()));
}
