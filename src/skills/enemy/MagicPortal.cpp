#include "skills/enemy/MagicPortal.h"

#include <optional>

#include "battle/BattleMgr.h"
#include "skills/Moves.h"
#include "skills/buffers/MagicPortalEntity.h"

using namespace engine;

namespace {

/// No entrance lies within this many points of either end of the road, and no exit within the second margin.
constexpr int kEntranceMargin = 5;
constexpr int kExitMargin = 3;

using RoadPoints = std::span<const RoadPoint>;

/// Of the segment that starts at that point, in whole units. A wormhole has none.
int lengthFrom(RoadPoints road, int index) {
    if (road[index].isWormhole || road[index + 1].isWormhole) return 0;
    return static_cast<int>(road[index].position.distance(road[index + 1].position));
}

/// A random point that has the distance left ahead of it, if the road has any such.
std::optional<int> chooseEntrance(RoadPoints road, float distance) {
    int limit = std::ssize(road) - kEntranceMargin;
    for (int index = limit - 1, length = 0; index >= kEntranceMargin; --index) {
        length += lengthFrom(road, index);
        if (length < distance) continue;
        limit = index;
        break;
    }
    if (limit <= kEntranceMargin) return std::nullopt;
    return kEntranceMargin + rollBelow(limit - kEntranceMargin);
}

std::optional<int> findExit(RoadPoints road, int entrance, float distance) {
    for (int index = entrance, length = 0; index < std::ssize(road) - kExitMargin; ++index) {
        length += lengthFrom(road, index);
        if (length > distance) return index + 1;
    }
    return std::nullopt;
}

} // namespace

void MagicPortal::init(const PropertyMap& properties) {
    Skill::init(properties);
    duration_ = properties.getFloat("duration");
    properties.read("distance", distance_);
    range_ = properties.getFloat("range");
}

bool MagicPortal::shouldAutoTriggle() { return alive(ableOwner()); }

void MagicPortal::trigger() {
    Enemy* warlock = enemyById(getTarget());
    if (!warlock) return;
    const RoadPoints road = roadPoints(warlock->getRoadIndex());
    const auto entrance = chooseEntrance(road, distance_);
    const auto exit = entrance ? findExit(road, *entrance, distance_) : std::nullopt;
    if (!exit) return;

    RefPtr portal = make<MagicPortalEntity>();
    portal->setDuration(duration_);
    portal->setDistance(distance_);
    portal->setRange(range_);
    portal->setRoadIndex(warlock->getRoadIndex());
    portal->setStartPoint(road[*entrance].position);
    portal->setEndPoint(road[*exit].position);
    portal->setPointIndex(*exit);
    castDefault(*warlock, [portal](Unit& caster) {
        Effect::flash("warlock_protal", caster.getPosition())
            .mirrored(isFlipped(caster))
            .scaledBy(BattleMgr::s_role_scale);
        portal->placeOnMap(caster.getpvpFT());
        corvane::playEffect("skill_magic_portal_summon");
    });
}

std::string MagicPortal::getDesc() const {
    return describe({{"range", range_}, {"duration", duration_}, {"distance", distance_}});
}
