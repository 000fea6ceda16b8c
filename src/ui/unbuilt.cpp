#include "ui/heroes/HeroLayer.h"
#include "ui/handbook/HandBookLayer.h"
#include "ui/DialogLayer.h"

DialogLayer* DialogLayer::create(DialogType, GameUILayer*) { return nullptr; }
HandBookLayer* HandBookLayer::create() { return nullptr; }
HeroLayer* HeroLayer::create(const std::string&, const std::string&) { return nullptr; }
