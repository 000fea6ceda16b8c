#pragma once

#include "skills/Skill.h"
#include "skills/Targets.h"
#include "support/ScratchAssets.h"

/// A battlefield that needs no content and has no controls, waves or verdict: one straight road, from left to right
/// through the middle, and one build site beside it. Its units have 1000 health and leave each other alone, so all that
/// happens is what a test sets off.
class ProvingGround : public ScratchAssets {
protected:
    static constexpr engine::Vec2 kMiddle{500, 300};
    /// Of each animation of the effects that `defineEffects` makes.
    static constexpr float kEffectLength = 0.5f;

    ProvingGround();

    /// "Dummy", "Boss", "Hopper" and the flying "Bat" stand still; "Walker" walks.
    Enemy& addEnemy(const std::string& name = "Dummy", engine::Vec2 position = kMiddle);
    /// With an attack of 10.
    Hero& addHero(const std::string& name = "Knight", engine::Vec2 position = kMiddle);
    /// A "bunker", "cannon" or "magicTower", with an attack of 100 a second; the bunker upgrades to 200 every 0.7 s.
    Tower& addTower(const std::string& name = "bunker");
    static Skill& teach(Unit& unit, const std::string& name, const PropertyMap& properties);

    void defineEffects(std::initializer_list<const char*> names) const;
    void defineFrames(const std::string& name) const;

    static void play(float seconds);
    static float woundsOf(const Unit& unit) { return unit.getHP() - unit.getHPLeft(); }

private:
    void writeData(const std::string& file, const std::string& text) const;
    void loadUnits() const;
    void loadLevel() const;
};
