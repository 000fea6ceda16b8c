#pragma once

#include <array>

/// The three spells, in their order on the control bar.
enum class Spell { CallSoldiers, Freeze, FireRain };
inline constexpr std::array kSpells{Spell::CallSoldiers, Spell::Freeze, Spell::FireRain};

/// One value for each spell.
template <class T>
struct BySpell {
    constexpr T& operator[](Spell spell) { return values[static_cast<int>(spell)]; }
    constexpr const T& operator[](Spell spell) const { return values[static_cast<int>(spell)]; }

    std::array<T, kSpells.size()> values{};
};
