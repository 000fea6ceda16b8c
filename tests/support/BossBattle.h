#pragma once

class Session;
class WDBoss;

/// Puts two heroes on the world boss's boards and opens its screen.
void openBossLobby(Session& session);
/// From the world-boss screen into a battle: the first wave is called from its flag and brings the boss, who then
/// stands alone on the field with none of her skills on.
WDBoss& startBossFight(Session& session);
/// After the boss has fallen: through the battle's curtain back to the world-boss screen, as a player goes. False when
/// the screen does not come back.
bool returnFromBossFight(Session& session);
