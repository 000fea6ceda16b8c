#pragma once

#include "arena/ArenaDefense.h"
#include "framework/Singleton.h"

/// The client of the arena server.
class ArenaMgr : public Singleton<ArenaMgr> {
public:
    ArenaDefense& getMyDefense() { return myDefense_; }
    ArenaDefense& getEnemyDefense() { return enemyDefense_; }

    void loadMyDefense();
    void calculateMyForceValue();
    void calculateEnemyForceValue();
    int getForceValue() const;
    int getEnemyForceValue() const;
    std::string getEnemyName() const;

private:
    ArenaDefense myDefense_;
    ArenaDefense enemyDefense_;
};
