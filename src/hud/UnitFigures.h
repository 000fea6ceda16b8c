#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

class Unit;

/// One number of the unit information board. The letters from `colorFrom` up to `colorTo` stand out.
struct Figure {
    enum Kind { Life, Attack, Speed, Armor, AttackSpeed, Range, ProduceInterval, kKinds };

    /// "60+30", with the bonus in green.
    static Figure withBonus(Kind kind, float x, float base, float bonus = 0);
    /// "250/300", with the first number in red once the unit is hurt.
    static Figure ofLife(float x, float current, float maximum);

    Kind kind;
    float x; ///< of its icon on the board
    std::string text;
    int colorFrom = 0;
    int colorTo = 0;
    engine::Color3 color{};
};

/// What the board says of a unit just now. What pets, equipment and spells add is shown apart from the base.
struct UnitFigures {
    static UnitFigures of(const Unit& unit);

    std::optional<int> level;
    std::vector<Figure> figures;
};
