#pragma once

#include <string>
#include <vector>

#include "battle/UnitTable.h"
#include "battle/UnitTypes.h"
#include "engine/core/Geometry.h"

class Hero;
struct HeroInfo;

/// The battle's register of heroes, soldiers, summons and survivors; pets have their own. It places and steps them,
/// answers the enemies' searches, and shares out and saves their experience.
class HeroController {
public:
    /// Whether the player can own a hero of that name.
    static bool isMainHero(const std::string& name);
    /// Shows a hero's entrance.
    static void animateHero(const Hero* hero);

    /// Places the battle's heroes with their pets, and starts their entrance.
    void init();
    void update(float dt);
    /// Kills heroes that have no hit points left, ends those whose time is up, and removes the finished.
    void disposeDead();

    /// Each gives null when the name, the road or the point is unknown.
    Hero* produceHero(const std::string& name, engine::Vec2 position, int level, PVPFaction side);
    Hero* produceNPCHero(const std::string& name, engine::Vec2 position, int level, PVPFaction side);
    Hero* produceHero(const std::string& name, int roadIndex, int pointIndex, int level, bool npc, PVPFaction side);
    Hero* produceHero(const HeroInfo& info);
    void adoptPets();

    const UnitTable<Hero>& getHeros() const { return heroes_; }
    engine::Vec2 getPVPBasePos(PVPFaction side) const;

    /// The searches find living heroes in play, in id order, and skip the neutral, those of the excluded arena side
    /// and, but for the last, those that walk. A radius of -1 covers the whole field.
    Hero* searchHeroInRange(engine::Vec2 center, float radius, bool includeHidden, bool reachableOnly,
                            PVPFaction excludedSide) const;
    std::vector<Hero*> searchHeroesInRange(engine::Vec2 center, float radius, bool includeHidden,
                                           PVPFaction excludedSide) const;
    std::vector<Hero*> searchHeroesInRangeWithWalking(engine::Vec2 center, float radius, bool includeHidden,
                                                      PVPFaction excludedSide) const;

    /// Shares experience evenly among the heroes near the position.
    void gainHeroExp(engine::Vec2 position, int amount);
    /// Saves the level and experience of the main heroes.
    void flushHeroExp() const;

private:
    static void showEntrance(int heroId);

    Hero* produce(const std::string& name, engine::Vec2 position, int level, bool npc, PVPFaction side);
    void remove(Hero& hero);
    void enlist(Hero& hero, engine::Vec2 position);
    void produceOpponents();
    void scheduleEntrance();
    void playEntranceSound() const;

    UnitTable<Hero> heroes_;
};
