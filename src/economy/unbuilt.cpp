#include "economy/screens/BuyMaxCrystalDialog.h"
#include "economy/FreeCodeMgr.h"

void FreeCodeMgr::init() {}
BuyMaxCrystalDialog* BuyMaxCrystalDialog::create(GameUILayer*, bool) { return nullptr; }
