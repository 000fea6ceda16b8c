#pragma once

/// What the bot does in a battle besides building.
namespace tactics {

/// Rains fire on a crowd that is worth it, and holds up whoever is about to get through.
void castSpells();
/// Sends the heroes who are not fighting to meet the enemy that leads on foot.
void moveHeroes();
/// A flyer that hovers out of every tower's reach would shoot for ever at the soldiers or heroes below it, who cannot
/// strike back. This sells a barracks near it, and once nothing walks any more, sends the level's barracks' soldiers
/// and the heroes out of its range, so that it flies on.
void breakStandoff();

} // namespace tactics
