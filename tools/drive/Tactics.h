#pragma once

#include <map>

/// What the bot does in a battle besides building.
namespace tactics {

/// Rains fire on a crowd that is worth it, and holds up whoever is about to get through.
void castSpells();
/// Sends the heroes who are not fighting to meet the enemy that leads on foot.
void moveHeroes();
/// The health of each flyer that hovered at the last look, by id.
using Hovering = std::map<int, float>;
/// A flyer that hovers out of every tower's reach would shoot for ever at the soldiers or heroes below it, who cannot
/// strike back. This sells a barracks near it; and once nothing walks any more, if nothing has hurt it since the last
/// look, it sends the soldiers of the level's own barracks and the heroes out of its range, so that it flies on.
void breakStandoff(Hovering& lastLook);

} // namespace tactics
