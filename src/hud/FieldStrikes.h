#pragma once

#include <functional>
#include <vector>

#include "battle/UnitTypes.h"
#include "engine/core/Geometry.h"

/// What the battle props and the arena skills both bring down on the field. None of it costs mana.
namespace strikes {

/// Snow over the whole screen, with `freeze` called as it falls; without the snow in the content, at once.
void letItSnow(std::function<void()> freeze);
/// Each point is hit within two seconds.
void rainFire(const std::vector<engine::Vec2>& points, PVPFaction side);
/// Soldiers at each point, brought down by their arrival, or without one where the content lacks it. False when there
/// is no point.
bool dropSoldiers(const std::vector<engine::Vec2>& points, PVPFaction side);

/// Where a battle of one side shows its lives, on the field.
inline constexpr engine::Vec2 kLifeCounter{166, 543};

/// Hearts that fly to a life counter, each bringing a life. Places are on the screen.
struct HeartFlight {
    engine::Vec2 counter;
    /// The seconds in which the first heart becomes opaque.
    float fadeIn;
    bool forOpponent = false;
};
void sendHearts(int count, const HeartFlight& flight);

} // namespace strikes
