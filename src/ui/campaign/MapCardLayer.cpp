/*
 * Builds the card of one battlefield: a paper panel with a close button and the localised name,
 * then the picture with its overlays and the parchment on top. The map info is read while the card
 * is built and kept in `map_`, because `onExit` needs the same file names again to release what
 * was loaded. A map without a file or a picture still gets its card, only with bare parchment.
 */
#include "ui/campaign/MapCardLayer.h"

#include <algorithm>

#include "battle/UnitFactory.h"
#include "battle/map/MapInfo.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "ui/Layout.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

constexpr char kParchment[] = "images/ui_parchment.png";

} // namespace

Node* MapCardLayer::addCard(float pictureY) {
    Node* panel = addPaperPanel({761, 434});
    panel->setPosition(toScreen({480, 278}));
    addCloseButton({715, 390});
    Sprite* plate = addTitle(StringTunables::getString(format("map_%d_name", mapIndex_)));
    plate->setAnchorPoint({0.5, 0.5});
    plate->setPosition(379, 402);
    addMapPicture({261, pictureY});
    addPicture(panel, kParchment, {261, pictureY});
    return panel;
}

void MapCardLayer::addMapPicture(Vec2 center) {
    const std::string file = format("data/maps/map%d.xml", mapIndex_);
    UnitFactory& factory = *UnitFactory::getInstance();
    if (files::exists(file) && factory.loadMapInfoWithFile(file)) map_ = factory.getMapInfo(file);
    if (!map_ || map_->getMapImage().empty()) return;

    Sprite* picture = addPicture(contentPanel_, map_->getMapImage(), Spot(center, 0.4145f));
    if (map_->getSpriteFrame().empty()) return;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(map_->getSpriteFrame());
    std::vector<OverlapImageInfo> overlays = map_->getOverlapImages();
    // The lowest `zOrder` is added first and so lies beneath the others; overlays with equal
    // values keep the order of the map info.
    std::ranges::stable_sort(overlays, {}, &OverlapImageInfo::zOrder);
    for (const OverlapImageInfo& overlay : overlays) {
        if (!overlay.name.empty()) addPicture(picture, overlay.name, centerOf(picture));
    }
}

void MapCardLayer::onExit() {
    NoTouchLayer::onExit();
    // Released before the null check, since `addCard` uses the parchment even when the map has no
    // file.
    TextureCache::getInstance()->removeTextureForKey(kParchment);
    if (!map_) return;
    TextureCache::getInstance()->removeTextureForKey(map_->getMapImage());
    if (!map_->getSpriteFrame().empty())
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(map_->getSpriteFrame());
}
