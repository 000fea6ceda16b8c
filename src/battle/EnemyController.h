#pragma once

#include <vector>

#include "battle/UnitTable.h"
#include "battle/UnitTypes.h"
#include "engine/core/Geometry.h"

class Enemy;
struct EnemyInfo;

/// The battle's register of enemies. It brings them onto the field, steps them, answers the searches by which towers,
/// heroes and skills pick their targets, pays for the dead and charges for the escaped.
class EnemyController {
public:
    /// What `searchEnemyInRange` prefers; combine with `|`. Of the first four, only the first one given counts.
    enum Preference {
        kNearestToExit = 0x01,
        kFirst = 0x02,
        kFastest = 0x04,
        kUnengaged = 0x08,
        kNoAir = 0x10,
        kNearest = 0x20, ///< among the unengaged
    };

    /// Null when no enemy has the entry's name.
    Enemy* produceEnemy(const EnemyInfo& info);
    void update(float dt);
    /// Kills enemies that have no hit points left, pays for the dead, and removes the finished and the escaped.
    void disposeDead();
    /// Ends every enemy without a reward.
    void clearEnemies();
    /// Each removes the enemy at once, and neither pays nor charges.
    void enemyDie(Enemy* enemy);
    void enemyEscape(Enemy* enemy);

    const UnitTable<Enemy>& getEnemies() const { return enemies_; }

    /// The searches find living enemies in play, in id order, and skip those of the searcher's own arena side. A
    /// radius of 0 finds nothing, and one of -1 covers the whole field.
    Enemy* searchEnemyInRange(engine::Vec2 center, float radius, int preferences, bool includeHidden,
                              PVPFaction ownSide) const;
    std::vector<Enemy*> searchEnemiesInRange(engine::Vec2 center, float radius, bool includeHidden,
                                             PVPFaction ownSide) const;
    std::vector<Enemy*> searchEnemiesInRangeNoAir(engine::Vec2 center, float radius, bool includeHidden,
                                                  PVPFaction ownSide) const;

private:
    void retire(Enemy& enemy);
    void dismiss(Enemy* enemy, const char* reason);
    void remove(Enemy& enemy);

    UnitTable<Enemy> enemies_;
};
