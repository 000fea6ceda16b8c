/*
 * Gives the shop, bonus, gift and hero-buying entry points bodies that do nothing. The create
 * functions build no screen and return null, so a caller has to test the result before using it,
 * and init and onBuy return without any effect.
 */
#include "economy/screens/BuyHeroAdapter.h"
#include "economy/screens/GiftFactory.h"
#include "economy/screens/DailyBonusLayer.h"
#include "economy/screens/CrazyDiscountLayer.h"
#include "economy/screens/PropsLayer.h"
#include "economy/screens/ShopLayer.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "economy/FreeCodeMgr.h"

void FreeCodeMgr::init() {}
BuyMaxCrystalDialog* BuyMaxCrystalDialog::create(GameUILayer*, bool) { return nullptr; }
ShopLayer* ShopLayer::create(bool, bool) { return nullptr; }
PropsLayer* PropsLayer::create() { return nullptr; }
CrazyDiscountLayer* CrazyDiscountLayer::create(GameUILayer*) { return nullptr; }
DailyBonusLayer* DailyBonusLayer::create(GameUILayer*) { return nullptr; }
NoTouchLayer* GiftFactory::createGift(GiftType, GameUILayer*) { return nullptr; }
void BuyHeroAdapter::onBuy(GameUILayer*, const std::string&, bool) {}
