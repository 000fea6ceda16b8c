/*
 * Turns field points into screen points and back by the screen's x and y scale, and works out the
 * scales and offsets for art. Nothing is cached, so a changed scale counts from the next call.
 */
#include "battle/BattleSpace.h"

#include "battle/BattleMgr.h"
#include "framework/ResolutionMgr.h"

using corvane::ResolutionMgr;
using engine::Vec2;

Vec2 toScreen(Vec2 fieldPoint) {
    const ResolutionMgr* screen = ResolutionMgr::getInstance();
    return {fieldPoint.x * screen->getXScale(), fieldPoint.y * screen->getYScale()};
}

Vec2 toField(Vec2 screenPoint) {
    const ResolutionMgr* screen = ResolutionMgr::getInstance();
    return {screenPoint.x / screen->getXScale(), screenPoint.y / screen->getYScale()};
}

float artScale() { return ResolutionMgr::getInstance()->getMinScale(); }

float roleArtScale() { return artScale() * BattleMgr::s_role_scale; }

Vec2 artOffset(Vec2 pixels) { return pixels; }

// At a role scale of 0.8, an offset of (10, 20) becomes (8, 16).
Vec2 roleOffset(Vec2 pixels) { return artOffset(pixels) * BattleMgr::s_role_scale; }

Vec2 towerOffset(Vec2 pixels) { return artOffset(pixels) * BattleMgr::s_tower_scale; }
