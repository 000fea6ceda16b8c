#include "economy/FreeCodeMgr.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "economy/screens/GiftFactory.h"
#include "economy/screens/ShopLayer.h"

void FreeCodeMgr::init() {}
BuyMaxCrystalDialog* BuyMaxCrystalDialog::create(GameUILayer*, bool) { return nullptr; }
NoTouchLayer* GiftFactory::createGift(GiftType, GameUILayer*) { return nullptr; }
ShopLayer* ShopLayer::create(bool, bool) { return nullptr; }
