/*
 * Turns a map's XML into roads, build sites, decorations, signs and the terrain grid.
 * MapInfo::load picks a reader by the name of each child element and passes over names it does not
 * know; roads and tips then parse themselves. The lists are appended to, so a second load into the
 * same object adds to the first. The grid's width goes into the static MAPX, which all maps share,
 * so the last terrain read decides it.
 */
#include "battle/map/MapInfo.h"

#include "framework/Json.h"
#include "framework/Log.h"
#include "framework/StringUtil.h"
#include "framework/Xml.h"

using corvane::cvlog;
using namespace engine;

namespace {

void appendPoints(const xml::Element& parent, std::vector<Vec2>& points) {
    for (const auto& child : parent.children()) {
        if (!child.text().empty()) points.push_back(parseVec2(child.text()));
    }
}

// Each child gives a record, even one with nothing in it, so a record's index is its place in the
// file.
template <class Record>
void appendRecords(const xml::Element& parent, std::vector<Record>& records) {
    for (const auto& child : parent.children()) records.emplace_back().load(child);
}

} // namespace

void Road::load(const xml::Element& element) {
    element.read("center", center);
    for (const auto& child : element.children()) {
        // The position stays unset until the next point is read, because it depends on both
        // neighbours.
        if (child.name() == "wormhole") points.push_back({{}, true, child.getFloat("duration")});
        if (child.name() != "p" || child.text().empty()) continue;
        points.push_back({parseVec2(child.text())});
        // A wormhole lies midway between its neighbours; one at the very start lies at its only one.
        const std::size_t count = points.size();
        // Between points at (100, 0) and (300, 0) the wormhole lands on (200, 0). With only two
        // entries the point is blended with itself, which gives its own position.
        if (count >= 2 && points[count - 2].isWormhole) {
            points[count - 2].position =
                points.back().position.lerp(points[count >= 3 ? count - 3 : count - 1].position, 0.5f);
        }
    }
    calculateLength();
}

void Road::calculateLength() {
    length = 0;
    // Written as i + 2 < size because size - 2 would wrap round on a road of fewer than two
    // points. For x = 0, 100, a wormhole, then 300, 400 and 500, the sum is 100 + 100: the extra
    // ++i resumes at 300, and 400 to 500 is left out.
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        if (points[i + 1].isWormhole) {
            ++i;
        } else {
            length += points[i].position.distance(points[i + 1].position);
        }
    }
}

void TipInfo::load(const xml::Element& element) {
    position = parseVec2(element.getString("p"));
    element.read("a", angle);
    roadIndexs = corvane::intArrayFromString(element.getString("roadIndexs"));
}

// The answer tells only whether the file could be read: a terrain of the wrong length still gives
// true.
bool MapInfo::loadWithFile(const std::string& file) {
    cvlog("loadMapWithFile begin: %s ...", file);
    const xml::Element root = xml::load(file);
    if (root) load(root);
    cvlog(root ? "loadMapWithFile %s, success" : "loadMapWithFile %s, fail", file);
    return static_cast<bool>(root);
}

void MapInfo::load(const xml::Element& root) {
    for (const auto& element : root.children()) {
        const std::string_view name = element.name();
        if (name == "image") {
            // The assignment happens inside the log call, so taking out the log would lose the
            // value; portalType below works the same way.
            cvlog("mapImage = %s", mapImage_ = element.text());
        } else if (name == "portalType") {
            cvlog("portalType = %s", portalType_ = element.text());
        } else if (name == "overlaps") {
            loadOverlaps(element);
        } else if (name == "terrain") {
            loadTerrain(element.text());
        } else if (name == "roads") {
            appendRecords(element, roads_);
        } else if (name == "tower_locations") {
            // A set is added even if it holds no points, which keeps the set numbers in step with
            // the file.
            for (const auto& set : element.children("tower_location"))
                appendPoints(set, towerLocations_.emplace_back());
        } else if (name == "fire_rain_locations") {
            appendPoints(element, fireRainLocations_);
        } else if (name == "call_solider_locations") {
            appendPoints(element, callSoliderLocations_);
        } else if (name == "wave_tips") {
            appendRecords(element, tips_);
        } else if (name == "road_signs") {
            appendRecords(element, signs_);
        } else if (name == "roadMode" && element.has("roads")) {
            loadRoadMode(element.getString("roads"));
        }
    }
}

void MapInfo::loadOverlaps(const xml::Element& element) {
    if (element.read("spriteFrame", spriteFrame_)) cvlog("spriteFrame = %s", spriteFrame_);
    for (const auto& child : element.children()) {
        const bool isImage = child.name() == "image";
        // Checked before the record is added, so a skipped child leaves no blank decoration
        // behind.
        if (!child.has("name") || (!isImage && child.name() != "effect")) continue;
        OverlapImageInfo& overlap = overlapImages_.emplace_back();
        child.read("name", isImage ? overlap.name : overlap.effect);
        child.read("zOrder", overlap.zOrder);
    }
}

void MapInfo::loadTerrain(const std::string& text) {
    if (text.empty()) return;
    // Only the length tells the two widths apart: 156 * 72 = 11232 characters mean the wide grid,
    // and anything else is measured against 120 * 72 = 8640. A mismatch empties the grid, and
    // MapController then finds no place reachable.
    MAPX = std::ssize(text) == kArenaColumns * MAPY ? kArenaColumns : kColumns;
    const bool fits = std::ssize(text) == MAPX * MAPY;
    if (!fits) cvlog("error terrain len! expectedLen = %d", MAPX * MAPY);
    mapData_ = fits ? text : std::string();
}

void MapInfo::loadRoadMode(const std::string& text) {
    roadMode_.clear();
    for (const auto& group : json::parse(text).items()) {
        std::vector<int> roads;
        for (const auto& road : group.items()) roads.push_back(road.asInt());
        // Empty groups are dropped, so [[0, 1], [], [2]] gives two groups and a chosen group has
        // at least one road.
        if (!roads.empty()) roadMode_.push_back(std::move(roads));
    }
}
