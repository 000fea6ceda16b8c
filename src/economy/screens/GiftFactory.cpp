/*
 * Maps a gift type to its dialog class and lets one build flag choose between the plain and the
 * new-pack variant.
 */
#include "economy/screens/GiftFactory.h"

#include "app/BuildConfig.h"
#include "economy/screens/BigGiftLayer.h"
#include "economy/screens/GrownthGiftLayer.h"
#include "economy/screens/MysteriousGiftLayer.h"
#include "economy/screens/NewerGiftLayer.h"

namespace {

// Both classes need a static create that takes the owner and a result that converts to
// NoTouchLayer*.
template <class Plain, class NewPack>
NoTouchLayer* createVariant(GameUILayer* owner) {
    if (BuildConfig::getInstance()->isNewPackEnable()) return NewPack::create(owner);
    return Plain::create(owner);
}

} // namespace

NoTouchLayer* GiftFactory::createGift(GiftType type, GameUILayer* owner) {
    switch (type) {
        case GiftType::Newer: return createVariant<NewerGiftLayer, NewerGiftLayerGp>(owner);
        case GiftType::Big: return createVariant<BigGiftLayer, BigGiftLayerGp>(owner);
        case GiftType::Grownth: return createVariant<GrownthGiftLayer, GrownthGiftLayerGp>(owner);
        case GiftType::Mysterious: return createVariant<MysteriousGiftLayer, MysteriousGiftLayerGp>(owner);
    }
    // Reached only by a value outside the enum, such as one cast from an integer, so such callers
    // must expect null.
    return nullptr;
}
