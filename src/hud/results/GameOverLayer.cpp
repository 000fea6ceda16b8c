/*
 * Settles a lost battle, then shows the defeat banner with rows that suit the level and two
 * buttons. settle() has to run before the rows are built, because the standard ones show the
 * crystals it returns. Two independent timers follow: one shows the labels at the key frame of the
 * opening animation, the other lets the player continue after 1.5 seconds and may add a gift
 * offer. The buttons are not nodes of their own but areas of the banner's skeleton, each with a
 * touch listener on the banner.
 */
#include "hud/results/GameOverLayer.h"

#include "app/BuildConfig.h"
#include "app/StatisticAdapter.h"
#include "app/bridges/Advertising.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "battle/WaveController.h"
#include "economy/EconomyAdapter.h"
#include "economy/StoreManager.h"
#include "economy/screens/GiftFactory.h"
#include "economy/screens/ShopLayer.h"
#include "equipment/EquipmentSystem.h"
#include "equipment/screens/TalentLayer.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/SkAnimate.h"
#include "framework/SysUtil.h"
#include "hud/BattleExit.h"
#include "hud/MenuController.h"
#include "hud/results/ResultLabels.h"
#include "tasks/DailyTaskMgr.h"
#include "ui/Layout.h"
#include "ui/MapMenuController.h"
#include "ui/NoTouchLayer.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr int kBannerZ = 1;
constexpr int kOfferZ = 9999;
constexpr float kContinueDelay = 1.5f;
// The last level index without a gift offer: 6 shows none, 7 may show one.
constexpr int kLastLevelWithoutOffer = 6;
constexpr int kDefeatBonusSource = 4;

void leaveFor(Layer* screen) {
    ui::replaceScreen(screen);
    switchToMenuMusic();
}

void offerFreeCoins() {
    // The shop is the fallback for when the coin offers are disabled.
    if (TapJoy::getInstance()->getIsEnabled()) return TapJoy::getInstance()->display();
    leaveFor(ShopLayer::create(true, false));
}

int waveIndex() { return BattleMgr::getInstance()->getWaveController()->getWaveIndex(); }

} // namespace

bool GameOverLayer::init() {
    if (!ResultLayer::init()) return false;
    const bool isExpedition = LevelAdapter::isExpedition(levelIndex_);
    const bool isPVP = LevelAdapter::isPVP(levelIndex_);
    banner_ = addSkeleton(isExpedition ? "defeat_endless.json" : isPVP ? "defeat_pvp.json" : "defeat.json", kBannerZ);
    const SkAnimate* opening = play(banner_, "animation");
    const int crystals = settle();

    Label* title = makeResultTitleLabel("game_complete_title_failed");
    // Expedition and arena lead to the talents through the second button; on other levels the same
    // button restarts the battle.
    if (isExpedition || isPVP) {
        isPVP ? addArenaRows() : addMissionPanel();
        hang("defeat_title", title);
        addButton("button2", "bd2", "game_complete_upgrade", [] { leaveFor(TalentLayer::create()); });
    } else {
        addStandardRows(crystals);
        hangHidden("defeat_title", title);
        addButton("button2", "bd2", "game_complete_restart", [] { BattleMgr::getInstance()->restart(); });
    }
    addButton("button1", "bd", "game_complete_free_coins", offerFreeCoins);

    // Both delays count from here, so with an opening longer than 1.5 seconds the player may
    // continue before the labels are shown.
    after(opening->getKeyFrameTime(), [this] { showLabels(); });
    after(kContinueDelay, [this] { showDefeatOffers(); });
    addTapLine();
    DailyTaskMgr::getInstance()->flush();
    if (isPVP) submitMatch(false);
    return true;
}

void GameOverLayer::onEnter() {
    cvlog("GameOverLayer::onEnter");
    ResultLayer::onEnter();
}

void GameOverLayer::onExit() {
    cvlog("GameOverLayer::onExit");
    ResultLayer::onExit();
}

int GameOverLayer::settle() const {
    LevelAdapter::gameOnLose(levelIndex_);
    // An arena defeat grants nothing, and the economy is not even asked to settle it; the bonus is
    // then reported as 0.
    const int crystals = LevelAdapter::isPVP(levelIndex_) ? 0 : EconomyAdapter::settleOnGameLose();
    StatisticAdapter::levelLose(battle::level().name, minutesPlayed(), levelIndex_, true);
    StatisticAdapter::bonus(crystals, kDefeatBonusSource);
    // Fragments picked up in the lost battle are dropped here, whereas a victory outside the arena
    // hands them over.
    EquipmentSystem::getInstance()->clearEquipFragmentsInBattle();
    return crystals;
}

void GameOverLayer::addStandardRows(int crystals) {
    hangHidden("skeleton", makeResultLabel(outOf(waveIndex(), waveCount())));
    hangHidden("diamon_skeleton", makeResultCrystalLabel(crystals));
    hangHidden("diamon_total", makeResultTotalLabel(crystals));
    hang("total", makeResultHeadingLabel("game_complete_title_total"));
}

void GameOverLayer::addMissionPanel() {
    const std::optional<LevelMission>& mission = battle::level().mission;
    // An expedition level need not have a mission; its waves serve as the measure then.
    if (!mission) return addWaveRow(outOf(waveIndex(), waveCount()));
    const HUDInfo& hud = *battle::menu().getHUD();
    switch (mission->kind) {
        case LevelMission::Kind::WoodCollect:
            // The cast cuts a part of a unit off the wood, so the row shows whole pieces.
            return addMissionRow(*mission, outOf(static_cast<int>(hud.getWood()), mission->count));
        case LevelMission::Kind::Defense: return addMissionRow(*mission, outOf(waveCount() - 1, waveCount()));
        default: return addMissionRow(*mission, outOf(hud.getMissionCount(), hud.getMissionTargetCount()));
    }
}

void GameOverLayer::addButton(const std::string& name, const std::string& slot, const std::string& captionKey,
                              std::function<void()> onPress) {
    // Without a banner there is neither a bone for the caption nor a node to touch.
    if (!banner_) return;
    Label* caption = makeButtonLabel(captionKey);
    // Captions shrink to fit the button: to 0.8 in languages with long words, to 0.95 in English,
    // and not at all otherwise.
    caption->setScale(hasLongWords() ? 0.8f : StringTunables::isLocaleEnglish() ? 0.95f : 1);
    hang(name, caption);

    // Taken once, in the banner's own space, which is why the touch is converted into that space
    // below. The listener keeps a copy, so the area does not follow a slot that the animation
    // moves later. A missing slot gives an empty rectangle.
    const Rect area = banner_->getSlotRect(slot).value_or(Rect());
    banner_->addTouchListener([this, name, area, onPress = std::move(onPress)](const Touch& touch) {
        if (!area.contains(banner_->convertTouchToNodeSpace(touch))) return false;
        // Claims the touch without acting on it, so that a press during the wait is swallowed
        // instead of being offered further.
        if (isWaiting()) return true;
        ui::playButtonSound();
        banner_->runAction(SkAnimate::createFor(banner_, name));
        onPress();
        return true;
    });
}

void GameOverLayer::showDefeatOffers() {
    // Comes before the conditions, since each of the returns below would otherwise leave the
    // player unable to continue.
    allowContinue();
    if (levelIndex_ <= kLastLevelWithoutOffer) return;
    const long now = SysUtil::currentTimeSeconds();
    // More than the whole interval must have passed: with an interval of 3600 seconds, an offer
    // shown 3600 seconds ago still blocks this one, and 3601 does not.
    if (now - KslPrefs::getDialogLastShowTime() <= StoreManager::getInstance()->getDialogShowInterval()) return;
    // On this channel a roll other than 0 drops the offer, which makes it rarer there.
    if (BuildConfig::getInstance()->getChannelId() == BuildConfig::kTelecomChannel && battle::roll(3) != 0) return;
    if (!MapMenuController::isBigGiftShow()) return;
    ui::showOnScene(GiftFactory::createGift(GiftFactory::GiftType::Big, nullptr), kOfferZ);
    // Noted only when an offer was really shown, so the defeats that were passed over do not put
    // the next one off.
    KslPrefs::setDialogLastShowTime(now);
}
