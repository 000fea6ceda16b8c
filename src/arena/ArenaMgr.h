#pragma once

#include "arena/ArenaDefense.h"
#include "framework/Singleton.h"

/// The client of the arena server.
class ArenaMgr : public Singleton<ArenaMgr> {
public:
    ArenaDefense& getEnemyDefense() { return enemyDefense_; }

private:
    ArenaDefense enemyDefense_;
};
