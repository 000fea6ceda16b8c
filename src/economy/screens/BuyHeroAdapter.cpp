/*
 * Answers a request to buy a hero with a direct purchase, a notice or one of two dialogs.
 */
#include "economy/screens/BuyHeroAdapter.h"

#include "app/BuildConfig.h"
#include "economy/MXUtil.h"
#include "economy/screens/BuyHeroDialog.h"
#include "tasks/ActivityMgr.h"
#include "ui/Layout.h"
#include "ui/UIToast.h"

void BuyHeroAdapter::onBuy(GameUILayer* owner, const std::string& hero, bool withDialog) {
    if (!withDialog) {
        // The product id is the hero's name behind "buy_". This path asks neither the channel nor
        // the activity.
        MXUtil::purchase("buy_" + hero);
    } else if (BuildConfig::getInstance()->isTencentChannel()) {
        UIToast::showKey(engine::Director::getInstance()->getRunningScene(), "toast_hero_not_buy");
    } else if (ActivityMgr::getInstance()->getValidActivity(ActivityName::buyHero(hero))) {
        // Reached only off the Tencent channel, whose notice takes precedence over a running
        // award.
        ui::showOnScene(HeroBuyWithAwardDialog::create(owner, hero));
    } else {
        ui::showOnScene(BuyHeroDialog::create(owner, hero));
    }
}
