/*
 * Gives callers of `create` a null layer, whatever the arguments.
 */
#include "hud/UnitUnlockLayer.h"
#include "ui/handbook/UnitType.h"


UnitUnlockLayer* UnitUnlockLayer::create(const std::string&, const std::string&, UnitType) { return nullptr; }
