/*
 * Lists the shop, gift, task and notice screens. Most go through dialog(), which waits for the
 * server's data before it creates the layer, while notices and full screens open at once. Two
 * openers depend on the activities that are running, and one first fills the message centre so
 * that its list is not empty.
 */
#include "drive/Screens.h"
#include "drive/Session.h"
#include "economy/screens/BigGiftLayer.h"
#include "economy/screens/BuyHeroAdapter.h"
#include "economy/screens/BuyHeroDialog.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "economy/screens/CrazyDiscountLayer.h"
#include "economy/screens/GrownthGiftLayer.h"
#include "economy/screens/LotteryLayer.h"
#include "economy/screens/MysteriousGiftLayer.h"
#include "economy/screens/NewerGiftLayer.h"
#include "economy/screens/PropsLayer.h"
#include "economy/screens/ShopLayer.h"
#include "tasks/ActivityMgr.h"
#include "tasks/MessageCenter.h"
#include "tasks/screens/AchievementLayer.h"
#include "tasks/screens/ActivityAndMessageLayer.h"
#include "tasks/screens/ActivityPromptDialog.h"
#include "tasks/screens/DailyTaskLayer.h"
#include "ui/DialogLayer.h"
#include "ui/Layout.h"
#include "ui/campaign/MissionLayer.h"

namespace {

// Makes an opener for any dialog whose create takes the owner first and then the given arguments.
// They are copied into the opener, which runs much later.
template <class Dialog, class... Args>
Screens::Open dialog(Args... args) {
    return [=](Session& session) {
        // Time for the server's clock and the activities' pictures to arrive.
        session.wait(2);
        // The owner is asked for as the dialog opens, since there is no scene yet when the list is
        // built.
        ui::showOnScene(Dialog::create(Screens::owner(), args...));
    };
}

// Needs no wait, unlike dialog(): the type alone decides what is shown.
Screens::Open notice(DialogType type) {
    return [=](Session&) { ui::showOnScene(DialogLayer::create(type, Screens::owner())); };
}

// Puts the activities' awards into the message centre, then opens the layer that lists both.
void openWithPost(Session& session) {
    for (const ActivityItem& activity : ActivityMgr::getInstance()->getActivities()) {
        // An award without a description key is left out, as it would have no text to show in a
        // message.
        if (!activity.getAwardItem().descKey.empty()) MessageCenter::getInstance()->addAward(activity.getAwardItem());
    }
    // Builds the opener and calls it at once. The awards are in place before its wait and before
    // the layer is created.
    dialog<ActivityAndMessageLayer>()(session);
}

/// As the hero screens offer a hero for hire: with its poster while its sale runs, which a save below the sale's
/// level never sees, and plainly otherwise.
void buyHero(Session& session) {
    // The sale is known only once the server's data has arrived. Without the wait the plain dialog
    // could come up even while the sale runs.
    session.wait(2);
    BuyHeroAdapter::onBuy(Screens::owner(), "BombMan", true);
}

/// As the campaign map announces the extra drops. A save below the event's level meets no notice, only the map.
void announceDrops(Session& session) {
    session.wait(2);
    // Null when the event does not run for this save. The map then opens instead, so that the
    // visit still ends on a screen and does not fail.
    if (ActivityMgr::getInstance()->getValidActivity(ActivityName::kExtDrop)) {
        ui::showOnScene(ActivityPromptDialog::create(Screens::owner(), ActivityPromptType::ExtDrop));
    } else {
        ui::replaceScreen(MissionLayer::create());
    }
}

// The names are what a script or the tour opens by, and also the names of the pictures, so each
// must be different.
const Screens store{
    {"ShopLayer", [](Session&) { ui::pushScreen(ShopLayer::create(true, false)); }},
    {"PropsLayer", [](Session&) { ui::pushScreen(PropsLayer::create()); }},
    {"AchievementLayer", [](Session&) { ui::pushScreen(AchievementLayer::create()); }},
    {"BuyMaxCrystalDialog", dialog<BuyMaxCrystalDialog>(true)},
    {"BuyHeroDialog", dialog<BuyHeroDialog>("Priest")},
    {"HeroBuyWithAwardDialog", buyHero},
    {"CrazyDiscountLayer", dialog<CrazyDiscountLayer>()},
    {"DailyBonusLayer", dialog<DailyBonusLayer>()},
    {"LotteryLayer", dialog<LotteryLayer>()},
    {"NewerGiftLayer", dialog<NewerGiftLayer>()},
    {"NewerGiftLayerGp", dialog<NewerGiftLayerGp>()},
    {"BigGiftLayer", dialog<BigGiftLayer>()},
    {"BigGiftLayerGp", dialog<BigGiftLayerGp>()},
    {"GrownthGiftLayer", dialog<GrownthGiftLayer>()},
    {"GrownthGiftLayerGp", dialog<GrownthGiftLayerGp>()},
    {"MysteriousGiftLayer", dialog<MysteriousGiftLayer>()},
    {"MysteriousGiftLayerGp", dialog<MysteriousGiftLayerGp>()},
    {"DialogLayer.prop", notice(DialogType::LockedProp)},
    {"DialogLayer.offer", notice(DialogType::VideoOffer)},
    {"DialogLayer.reward", notice(DialogType::VideoReward)},
    {"DailyTaskLayer", dialog<DailyTaskLayer>()},
    {"ActivityPromptDialog", announceDrops},
    {"ActivityAndMessageLayer", openWithPost},
};

} // namespace
