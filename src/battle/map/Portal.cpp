/*
 * Keeps a build site's two pictures, its footprint in the routing grid and its range extensions in
 * step with the site's state. addTo drives the setup: pictures and touch listener first, then the
 * position, then the switch to Empty, which marks the ground. Later state changes swap or hide the
 * upper picture and close the ground. That picture is a child of the unit layer, so moving, hiding
 * and removing the site must each be passed on to it by hand.
 */
#include "battle/map/Portal.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/LevelAdapter.h"
#include "battle/map/MapController.h"
#include "engine/Engine.h"
#include "framework/Game.h"
#include "hud/BuildingLayer.h"
#include "units/towers/BarracksTower.h"
#include "units/towers/TowerController.h"

using namespace engine;

namespace {

constexpr int kUpperZ = 5;
constexpr int kMarkerTag = 2;
constexpr float kOuterWidth = 68;
// Before scaling, this strip is 8 narrower than the outer one, which leaves 4 on either side of an
// empty site.
constexpr float kInnerWidth = 60;
constexpr float kDepth = 24;

int levelIndex() { return BattleMgr::getInstance()->getLevelIndex(); }

float restingScale() { return artScale() * BattleMgr::s_portal_scale; }

} // namespace

Portal* Portal::createWithType(const std::string& type) {
    auto* portal = make<Portal>();
    portal->initWithType(type);
    return portal;
}

Portal* Portal::addTo(Node& layer, const std::string& type, Vec2 fieldPoint, int index) {
    const float scale = restingScale();
    Portal* portal = createWithType(type);
    portal->setPortalIndex(index);
    // The position must be known before the state is set, because setPortalState marks the ground
    // around fieldPoint_.
    portal->placeAt(fieldPoint);
    layer.addChild(portal);
    portal->setPortalState(PortalState::Empty);
    portal->setScale(0.2f * scale);
    portal->runAction(scaleTo(0.2f, scale));
    return portal;
}

bool Portal::initWithType(const std::string&) {
    // This sprite only lends its frame to the site. If it is missing, the early return leaves
    // upper_ null and adds no touch listener.
    const Sprite* ground = Sprite::createWithSpriteFrameName(LevelAdapter::getPortalDownTextureName(levelIndex()));
    if (!ground) return false;
    setSpriteFrame(ground->getSpriteFrame());
    upperFrame_ = LevelAdapter::getPortalUpTextureName(levelIndex());
    upper_ = makePicture(upperFrame_);
    upper_->setScale(restingScale());
    battle::unitLayer()->addChild(upper_, kUpperZ);
    addTouchListener([this](const Touch& touch) { return onTouchBegan(touch); });
    return true;
}

void Portal::setPortalState(PortalState state) {
    const PortalState previous = std::exchange(state_, state);
    // The new state is already stored here, so a site without pictures still reports it but leaves
    // the grid alone.
    if (state == previous || state == PortalState::Initial || !upper_) return;
    if (state == PortalState::Empty) {
        showUpper(upperFrame_);
        // The order matters: the wide strip is opened first and the narrower one closed over it.
        // Swapped, the opening would wipe out the closed middle.
        markGround(kOuterWidth, true);
        markGround(kInnerWidth, false);
        return;
    }
    if (state == PortalState::UnderConstruction) {
        showUpper(LevelAdapter::getPortalUpEmptyTextureName());
    } else {
        upper_->setVisible(false);
    }
    // Going from UnderConstruction to Occupied needs no marking, as leaving Empty has closed the
    // full width already.
    if (previous == PortalState::Empty) markGround(kOuterWidth, false);
}

void Portal::showUpper(const std::string& frame) {
    upper_->setSpriteFrame(findSpriteFrame(frame));
    upper_->setVisible(true);
}

void Portal::markGround(float width, bool open) const {
    const Size size = Size(width, kDepth) * BattleMgr::s_portal_scale;
    battle::map().toggleMapData({fieldPoint_ - size.center(), size}, open);
}

void Portal::setExtRange(int source, float range) {
    extensions_[source] = range;
    refreshExtRange();
    if (getChildByTag(kMarkerTag)) return;
    const FrameEffect marker = makeFrameEffect("extRange");
    if (!marker) return;
    marker.node->setPosition(getContentCenter());
    addChild(marker.node, 0, kMarkerTag);
    runOnBattleClock(marker.node, repeatForever(sequence(keepLastFrame(marker.action), delay(1))));
}

void Portal::removeExtRange(int source) {
    extensions_.erase(source);
    refreshExtRange();
    if (extensions_.empty()) removeChildByTag(kMarkerTag);
}

void Portal::refreshExtRange() {
    const auto largest = std::ranges::max_element(extensions_, {}, [](const auto& entry) { return entry.second; });
    // Extensions do not add up: 30 and 50 give 50, and when the 50 is removed the range falls back
    // to 30.
    extRange_ = largest == extensions_.end() ? 0 : largest->second;
}

void Portal::step(float) {
    Node* marker = getChildByTag(kMarkerTag);
    if (!marker) return;
    const Tower* tower = battle::towers().getTowerAtPortalIndex(index_);
    marker->setVisible(tower && !dynamic_cast<const BarracksTower*>(tower) &&
                       tower->getTowerState() != TowerState::Building && !tower->getIsNeutral());
}

void Portal::placeAt(Vec2 fieldPoint) {
    fieldPoint_ = fieldPoint;
    setPosition(toScreen(fieldPoint));
    if (upper_) upper_->setPosition(toScreen(fieldPoint));
}

void Portal::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (upper_) upper_->setVisible(visible);
}

void Portal::cleanup() {
    if (const auto upper = std::move(upper_)) upper->removeFromParent();
    Sprite::cleanup();
}

bool Portal::containsTouchLocation(const Touch& touch) const {
    const float margin = 4 * artScale();
    return Rect({}, getContentSize()).expanded(margin, margin).contains(convertTouchToNodeSpace(touch));
}

bool Portal::onTouchBegan(const Touch& touch) {
    if (!corvane::Game::getInstance()->isPlaying() || state_ != PortalState::Empty || !containsTouchLocation(touch))
        return false;
    // displayPortal is called before the level is checked; on an arena level the tap is taken and
    // the picture hops even if it returns false.
    if (!battle::scene().getBuildingLayer()->displayPortal(index_) && !LevelAdapter::isArena(levelIndex()))
        return false;
    // From its resting scale, so that quick taps cannot pump it up.
    upper_->runAction(hopAction(restingScale()));
    return true;
}
