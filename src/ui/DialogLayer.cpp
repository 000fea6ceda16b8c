/*
 * Builds one of three dialogs on the same paper panel, chosen by the type given at construction.
 * The two video types share one layout and differ only in their text, button and handlers.
 * Handlers close the dialog through onBack(), and that is also where a VideoReward dialog pays, so
 * a handler must not pay by itself.
 */
#include "ui/DialogLayer.h"

#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "app/bridges/Advertising.h"
#include "economy/CrystalManager.h"
#include "economy/DailyBonusController.h"
#include "economy/MXUtil.h"
#include "economy/screens/GlobalAwardUtil.h"
#include "framework/AudioMgr.h"
#include "framework/Notifications.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr int kDialogZ = 9999;
constexpr int kVideoBonusSource = 7;

// The label in the dialog and the payment both read this one setting, so the player is shown the
// amount that is paid.
std::string rewardText() { return GlobalConfig::getInstance()->getValue("movie_reward"); }

// Adds the crystals and flushes them before the award is shown and the statistics are sent.
void payReward() {
    const int reward = corvane::toInt(rewardText());
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, reward);
    CrystalManager::flush();
    GlobalAwardUtil::show(Director::getInstance()->getRunningScene(), GrantName::kBlueCrystal, reward);
    StatisticAdapter::bonus(reward, kVideoBonusSource);
    StatisticAdapter::blueC_get("countly_bc_get_watchVideo", reward);
}

} // namespace

DialogLayer* DialogLayer::create(DialogType type, GameUILayer* owner) {
    return withInit(make<DialogLayer>(type, owner));
}

bool DialogLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    setLocalZOrder(kDialogZ);
    addPaperPanel();
    // Shared by the button and the close button of the reward dialog. It names no amount, since
    // the payment follows from onBack().
    const auto receive = [this] {
        corvane::playEffect("ui_add_crystal");
        onBack();
    };
    switch (type_) {
        case DialogType::LockedProp: addLockedProp(); break;
        case DialogType::VideoOffer:
            addVideo(StringTunables::format("video_start_des", VungleVideo::getInstance()->videoAdCanPlayTimes()),
                     "ui_button_play_now", [this] { playVideo(); }, {});
            break;
        case DialogType::VideoReward:
            addVideo(StringTunables::getString("video_award_des"), "ui_button_recieve_now", receive, receive);
            break;
    }
    popIn();
    return true;
}

void DialogLayer::addLockedProp() {
    addCloseButton();
    addTitle(StringTunables::getString("ui_header_tab_prop"), "popup_props_title_bg.png", 354);
    const Spot text = at(100, 230).anchored(0, 1).scaled(0.833f).tinted(kInk);
    wrap(addText(contentPanel_, "prop_locked", FntName::Content, text), 400);
    // Takes over the anchor, scale and tint of the text above and sits 70 lower, at y = 160.
    addText(contentPanel_, "prop_unlock_after_43", FntName::Content, text.shifted(0, -70));
    addMainButton("ui_button_unlock_now", [this] {
        MXUtil::purchase({});
        onBack();
    })->setPosition({306, 18});
}

void DialogLayer::addVideo(const std::string& description, const std::string& buttonKey, MenuCallback onButton,
                           MenuCallback onClose) {
    addCloseButton({525, 312}, std::move(onClose));
    addTitle(StringTunables::getString("dialog_tip_title"));
    addBody(description);
    addPicture(contentPanel_, "blue_crystal.png", {265, 100});
    addLabel(contentPanel_, rewardText(), FntName::Content, at(285, 100).anchored(0, 0.5).tinted(kInk));
    addMainButton(buttonKey, std::move(onButton));
}

void DialogLayer::playVideo() {
    // The offer closes first, whether or not a video can be played. Its type is VideoOffer, so
    // this onBack() pays nothing.
    onBack();
    if (!VungleVideo::getInstance()->isVideoAdAvailable()) return;
    postNotification(Notify::kVideoWillPlay);
    StatisticAdapter::video_watch("video_in_ui");
    VungleVideo::getInstance()->playVideoAd();
}

void DialogLayer::onBack(Ref* sender) {
    // A second tap or back key during the closing stops here; otherwise it would pay the reward
    // again.
    if (isClosing()) return;
    NoTouchLayer::onBack(sender);
    if (type_ == DialogType::VideoReward) payReward();
}
