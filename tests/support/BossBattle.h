#pragma once

class Session;
class WDBoss;

/// Puts two heroes on the world boss's boards and opens its screen.
void openBossLobby(Session& session);
/// From the world-boss screen into a battle, with the boss alone on the field and none of its skills on.
WDBoss& startBossFight(Session& session);
