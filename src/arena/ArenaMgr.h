#pragma once

#include <functional>

#include "arena/ArenaDefense.h"
#include "framework/Singleton.h"

/// The client of the arena server.
class ArenaMgr : public Singleton<ArenaMgr> {
public:
    ArenaDefense& getMyDefense() { return myDefense_; }
    ArenaDefense& getEnemyDefense() { return enemyDefense_; }

    void loadMyDefense();
    /// Each stores its part of the defence that is being edited.
    void saveDefenseTowers();
    void saveHeroes();
    void saveTalent();
    void submitDefense(std::function<void(bool)> callback);
    void setSubmitDefenseCallback(std::function<void(bool)> callback);
    void calculateMyForceValue();
    void calculateEnemyForceValue();
    int getForceValue() const;
    int getEnemyForceValue() const;
    std::string getEnemyName() const;

private:
    ArenaDefense myDefense_;
    ArenaDefense enemyDefense_;
};
