// The checker's part that holds maps and levels against each other.
#include "Checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace pack {
namespace {

constexpr int kCell = 8;
constexpr int kRows = 72;
constexpr char kOpenGround = '0';
/// A tower's foot, which a road must keep out of.
constexpr float kSiteHalfWidth = 32, kSiteHalfDepth = 18;
/// How far a tower on a build site reaches: the archers' first.
constexpr float kSiteReach = 145;
/// How far the heroes that every player has by the expeditions answer a shooter: the Priest's shot, as the Warrior
/// cannot strike a flying one.
constexpr float kHeroReach = 120;
/// A range is an ellipse this much flatter than it is wide, and only what stands on the field can be aimed at.
constexpr float kRangeFlatness = 0.7f;
constexpr float kFieldWidth = 960, kFieldHeight = 576;

struct Point {
    float x = 0, y = 0;
};

std::string textOf(const Element* element) { return element && element->GetText() ? element->GetText() : ""; }

Point pointIn(const std::string& text) {
    Point point;
    std::sscanf(text.c_str(), "{%f,%f}", &point.x, &point.y);
    return point;
}

Point pointOf(const Element& element) { return pointIn(textOf(&element)); }

std::string textOf(Point point) {
    return "{" + std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y)) + "}";
}

/// Whether the point lies strictly inside the range around the centre.
bool isInRange(Point center, float radius, Point point) {
    return std::hypot((point.x - center.x) / radius, (point.y - center.y) / (radius * kRangeFlatness)) < 1;
}

bool isOnField(Point point) { return point.x >= 0 && point.y >= 0 && point.x < kFieldWidth && point.y < kFieldHeight; }

/// The children of the element's child of that name.
std::vector<const Element*> listed(const Element& parent, const char* list) {
    const Element* element = parent.FirstChildElement(list);
    return element ? children(*element) : std::vector<const Element*>();
}

std::set<int> flaggedRoads(const Element& map) {
    std::set<int> roads;
    for (const Element* tip : listed(map, "wave_tips")) {
        std::istringstream list(attribute(*tip, "roadIndexs"));
        char separator = 0;
        for (int road = 0; list >> separator >> road;) roads.insert(road);
    }
    return roads;
}

} // namespace

void Checker::checkBattlefields() {
    Names enemies;
    Shooters shooters;
    if (const auto table = assets_.tables.find("data/enemies.xml"); table != assets_.tables.end()) {
        for (const Element* enemy : children(*table->second->RootElement())) {
            enemies.insert(attribute(*enemy, "name"));
            if (attribute(*enemy, "attackType") == "longrange")
                shooters[attribute(*enemy, "name")] = enemy->FloatAttribute("attackRange");
        }
    }
    for (const auto& [path, table] : assets_.tables) {
        place_ = path;
        if (path.starts_with("data/maps/")) checkMap(path, *table->RootElement());
        if (path.starts_with("data/levels")) checkLevel(path, *table->RootElement(), enemies, shooters);
    }
}

void Checker::checkMap(const std::string& path, const Element& map) {
    const std::string terrain = textOf(map.FirstChildElement("terrain"));
    const auto columns = static_cast<int>(terrain.size()) / kRows;
    std::vector<Point> sites;
    for (const Element* set : listed(map, "tower_locations")) {
        for (const Element* site : children(*set)) sites.push_back(pointOf(*site));
    }

    for (int index = 0; const Element* road : listed(map, "roads")) {
        const std::string name = "road " + std::to_string(index++) + " of " + path;
        for (const Element* element : children(*road, "p")) {
            const auto [x, y] = pointOf(*element);
            if (x < 0 || y < 0 || x >= columns * kCell || y >= kRows * kCell) continue;
            if (terrain[static_cast<int>(x) / kCell + static_cast<int>(y) / kCell * columns] != kOpenGround)
                report(name + " leaves the open ground");
            const auto covers = [x, y](Point site) {
                return std::hypot((site.x - x) / kSiteHalfWidth, (site.y - y) / kSiteHalfDepth) < 1;
            };
            if (std::ranges::any_of(sites, covers)) report(name + " runs through a build site");
        }
    }
}

void Checker::checkLevel(const std::string& path, const Element& level, const Names& enemies,
                         const Shooters& shooters) {
    const auto found = assets_.tables.find(textOf(level.FirstChildElement("map")));
    if (found == assets_.tables.end()) return report(path + " has no map");
    const Element& map = *found->second->RootElement();
    const auto roadCount = std::ssize(listed(map, "roads"));
    const std::set<int> flagged = flaggedRoads(map);
    const auto requireEnemy = [&](const std::string& name) {
        if (!enemies.contains(name)) report(path + " names the unknown enemy " + name);
    };

    for (const Element* wave : listed(level, "waves")) {
        for (const Element* enemy : children(*wave)) {
            // An entry with a negative delay only shifts those after it.
            if (enemy->IntAttribute("d") < 0) continue;
            requireEnemy(attribute(*enemy, "n"));
            const int road = enemy->IntAttribute("r");
            if (road < 0 || road >= roadCount) {
                report(path + " names the unknown road " + std::to_string(road));
            } else if (!flagged.contains(road)) {
                report(path + " uses road " + std::to_string(road) + ", which has no flag");
            }
        }
    }
    if (const Element* generator = level.FirstChildElement("generateWavesInfo")) {
        for (const Element* enemy : listed(*generator, "enemies")) requireEnemy(attribute(*enemy, "name"));
    }

    const auto sets = listed(map, "tower_locations");
    const Element* setIndex = level.FirstChildElement("tower_loc_index");
    const std::size_t set = setIndex ? setIndex->UnsignedText() : 0;
    if (set >= sets.size()) return report(path + " names an unknown set of build sites");
    for (const Element* preset : children(level, "preset")) {
        for (const Element* tower : listed(*preset, "towers")) {
            if (tower->UnsignedAttribute("portalIndex") >= children(*sets[set]).size())
                report(path + " puts " + attribute(*tower, "name") + " on an unknown build site");
        }
    }
    checkStandoffs(path, level, map, *sets[set], shooters);
}

void Checker::checkStandoffs(const std::string& path, const Element& level, const Element& map, const Element& siteSet,
                             const Shooters& shooters) {
    // A shooter stops for a hero who stands on the open ground within its range, and shoots from there until one of
    // them falls: a hero at a post must not be able to hold one where no tower could be built to reach it.
    const std::string terrain = textOf(map.FirstChildElement("terrain"));
    const auto columns = static_cast<int>(terrain.size()) / kRows;
    const auto isOpenGround = [&](Point point) {
        const int column = std::clamp(static_cast<int>(point.x) / kCell, 0, columns - 1);
        const int row = std::clamp(static_cast<int>(point.y) / kCell, 0, kRows - 1);
        return columns > 0 && terrain[column + row * columns] == kOpenGround;
    };
    std::vector<Point> posts;
    for (const Element* preset : children(level, "preset")) {
        for (const Element* hero : listed(*preset, "heroes")) {
            if (const Point post = pointIn(attribute(*hero, "pos")); isOpenGround(post)) posts.push_back(post);
        }
    }
    std::vector<Point> sites;
    for (const Element* site : children(siteSet)) sites.push_back(pointOf(*site));
    const auto roads = listed(map, "roads");
    // A hunt and an escort lose no lives to escapes, so only a clear field ends them: a shooter that stops for a hero
    // at a post where the Priest, at whichever post, cannot shoot back holds out there for a player who builds
    // nothing, and the battle with it.
    const Element* mission = level.FirstChildElement("mission");
    const bool endsOnlyWhenCleared =
        mission && (mission->FirstChildElement("killer") || mission->FirstChildElement("protectSurvivors"));

    std::set<std::pair<std::string, int>> checked;
    for (const Element* wave : listed(level, "waves")) {
        for (const Element* enemy : children(*wave)) {
            const auto shooter = shooters.find(attribute(*enemy, "n"));
            const int road = enemy->IntAttribute("r");
            if (enemy->IntAttribute("d") < 0 || shooter == shooters.end() || road < 0 || road >= std::ssize(roads) ||
                !checked.emplace(shooter->first, road).second)
                continue;
            for (const Element* element : children(*roads[road], "p")) {
                const Point stop = pointOf(*element);
                const auto post =
                    std::ranges::find_if(posts, [&](Point place) { return isInRange(stop, shooter->second, place); });
                if (post == posts.end()) continue;
                const bool reached =
                    std::ranges::any_of(sites, [&](Point site) { return isInRange(site, kSiteReach, stop); });
                const auto unanswered =
                    endsOnlyWhenCleared
                        ? std::ranges::find_if(posts, [&](Point place) { return !isInRange(place, kHeroReach, stop); })
                        : posts.end();
                if (isOnField(stop) && reached && unanswered == posts.end()) continue;
                const std::string where = !isOnField(stop) ? ", off the field"
                                          : !reached       ? ", out of every build site's reach"
                                                           : ", out of reach of the hero at " + textOf(*unanswered) +
                                                           ", and escapes cost this mission no lives";
                report(path + ": " + shooter->first + " on road " + std::to_string(road) + " stops for the hero at " +
                       textOf(*post) + " at " + textOf(stop) + where);
                break;
            }
        }
    }
}

} // namespace pack
