#pragma once

/// The kinds of card that introduce a unit.
enum class UnitType {
    Enemy = 0,
    Tower = 1,
    Hero = 2,
    /// A tower outside the four families.
    SpecialTower = 3,
    /// An evolved tower, shown with its skills.
    TowerSkills = 4,
};

/// The properties of a unit that the handbook rates.
enum class UnitPropertyType {
    HitPoints = 0,
    Attack = 1,
    MoveSpeed = 2,
    SoldierInterval = 3,
    AttackInterval = 4,
    Range = 5,
    LifeCost = 6,
};
