#include "drive/Screens.h"
#include "drive/Session.h"
#include "economy/screens/BigGiftLayer.h"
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

namespace {

template <class Dialog, class... Args>
Screens::Open dialog(Args... args) {
    return [=](Session& session) {
        // Time for the server's clock and the activities' pictures to arrive.
        session.wait(2);
        ui::showOnScene(Dialog::create(Screens::owner(), args...));
    };
}

Screens::Open notice(DialogType type) {
    return [=](Session&) { ui::showOnScene(DialogLayer::create(type, Screens::owner())); };
}

void openWithPost(Session& session) {
    for (const ActivityItem& activity : ActivityMgr::getInstance()->getActivities()) {
        if (!activity.getAwardItem().descKey.empty()) MessageCenter::getInstance()->addAward(activity.getAwardItem());
    }
    dialog<ActivityAndMessageLayer>()(session);
}

const Screens store{
    {"ShopLayer", [](Session&) { ui::pushScreen(ShopLayer::create(true, false)); }},
    {"PropsLayer", [](Session&) { ui::pushScreen(PropsLayer::create()); }},
    {"AchievementLayer", [](Session&) { ui::pushScreen(AchievementLayer::create()); }},
    {"BuyMaxCrystalDialog", dialog<BuyMaxCrystalDialog>(true)},
    {"BuyHeroDialog", dialog<BuyHeroDialog>("Priest")},
    {"HeroBuyWithAwardDialog", dialog<HeroBuyWithAwardDialog>("BombMan")},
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
    {"ActivityPromptDialog", dialog<ActivityPromptDialog>(ActivityPromptType::ExtDrop)},
    {"ActivityAndMessageLayer", openWithPost},
};

} // namespace
