#pragma once

#include "battle/BattleAccess.h"
#include "battle/EnemyController.h"
#include "battle/level/EnemyInfo.h"
#include "support/ScratchAssets.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/TowerController.h"

/// A running battle on an open field, with a small roster of its own and no art, so that blows land without a wind-up.
/// Road 0 runs along y = 300; road 1 along y = 100, with a wormhole from x = 100 to 500. No wave ever comes.
class Skirmish : public ScratchAssets {
protected:
    /// Build site 0; site 1 lies far from both roads.
    static constexpr engine::Vec2 kSite{400, 360};

    Skirmish();

    /// An enemy that stands still at the point, unless it is given a speed.
    static Enemy* spawn(const std::string& name, engine::Vec2 position, float speedFactor = 0, int roadIndex = 0);
    static Hero* enlist(const std::string& name, engine::Vec2 position, int level = 1);
    static Tower* build(const std::string& name, int site = 0);
    static float damageTo(const Unit* unit) { return unit->getHP() - unit->getHPLeft(); }
    /// Adds a frame animation of five frames, which takes half a second.
    static void addAnimation(const std::string& key, unsigned keyFrame);

private:
    std::string writeData(const std::string& name, const std::string& text) const;
};
