/*
 * Puts a Portal marker on each build site of the running level and turns the markers' positions
 * back into map file text. It needs a battle, as the sites and the look of the markers come from
 * there. The order of markers_ sets both the numbering and the order of the output.
 */
#include "devtools/MapEditorLayer.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "battle/map/Portal.h"
#include "framework/Log.h"
#include "ui/Layout.h"

using namespace engine;

bool MapEditorLayer::init() {
    for (Vec2 site : battle::level().towerLocations) addMarker(site, static_cast<int>(markers_.size()));
    return true;
}

void MapEditorLayer::addMarker(Vec2 fieldPoint, int index) {
    markers_.push_back(
        Portal::addTo(*this, BattleMgr::getInstance()->getMapInfo()->getPortalType(), fieldPoint, index));
}

void MapEditorLayer::addNewPortal() {
    // The shift is half the rolled extent: (0, 0) lands on (240, 144), and (480, 288) on (720,
    // 432).
    addMarker(battle::rollPoint(480, 288) + Vec2(240, 144), static_cast<int>(markers_.size()) + 1);
}

void MapEditorLayer::reset() {
    for (int index = 0; Portal * marker : markers_) marker->setPortalIndex(index++);
}

std::string MapEditorLayer::printPos() {
    constexpr int kNumberTag = 200;
    // Renumbers first, so the labels match the order of the printed sites.
    reset();
    std::string text = "\n<tower_location>\n";
    for (Portal* marker : markers_) {
        const Vec2 site = toField(marker->getPosition());
        text += corvane::format("<p>{%.0f,%.0f}</p>\n", site.x, site.y);

        const Size size = marker->getContentSize();
        // Takes away the label of an earlier call, so repeated calls don't stack numbers.
        marker->removeChildByTag(kNumberTag);
        ui::addLabel(marker, std::to_string(marker->getPortalIndex()), FntName::Title,
                     ui::at(size.width / 2, size.height / 3).scaled(0.5f).z(100).tagged(kNumberTag));
    }
    text += "</tower_location>";
    corvane::cvlog("%s", text);
    return text;
}
