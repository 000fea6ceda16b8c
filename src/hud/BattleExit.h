#pragma once

/// Stops the battle's music and starts that of the menus.
void switchToMenuMusic();
/// Returns, with that music, to the map that the battle was started from.
void leaveBattleForMap();
