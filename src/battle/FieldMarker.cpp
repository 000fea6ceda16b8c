/*
 * Puts a marker's picture on the unit layer and, for an order, lets it hop, stay and fade on the
 * battle clock.
 */
#include "battle/FieldMarker.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "engine/Engine.h"

using namespace engine;

void FieldMarker::show(Vec2 point) const {
    constexpr int kTag = 100;
    // Clears the last order's marker. One that was only planted does not get this tag here, so it
    // stays.
    battle::unitLayer()->removeChildByTag(kTag);
    Sprite* sprite = plant(point);
    sprite->setTag(kTag);
    runOnBattleClock(sprite, sequence(hopAction(sprite->getScale()), delay(stay), fadeOut(fade), removeSelf()));
}

Sprite* FieldMarker::plant(Vec2 point) const {
    Sprite* sprite = makePicture(picture);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(point);
    battle::unitLayer()->addChild(sprite, z);
    return sprite;
}
