#pragma once

class BattleMgr;

/// Gives a loaded endless level its first waves. Each load generates sixty more and keeps them on disk, until there
/// are 180; from then on they are only read.
void loadEndlessWaves(BattleMgr& battle, int levelIndex);
