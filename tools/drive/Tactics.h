#pragma once

/// What the bot does in a battle besides building.
namespace tactics {

/// Rains fire on a crowd that is worth it, and holds up whoever is about to get through.
void castSpells();
/// Sends the heroes who are not fighting to meet the enemy that leads on foot.
void moveHeroes();
/// A flyer that hovers out of every tower's reach would shoot at a barracks' soldiers for ever. This sells the
/// barracks.
void breakStandoff();

} // namespace tactics
