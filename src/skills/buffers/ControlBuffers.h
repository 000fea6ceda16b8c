#pragma once

#include <optional>

#include "skills/BufferInterval.h"

/// A buffer that keeps a role from acting. Holds may overlap in any order; the role is free when the last one ends.
class Hold : public BufferInterval {
protected:
    using BufferInterval::BufferInterval;

    /// False, and the hold ends, for a role that is out of play: one inside a wormhole would come out of the hold
    /// where it can be hit while it is still unseen.
    bool seize(Role& role, RoleState state);
    /// Hands the role over to the holds that are left, or lets it go.
    void letGo(Role& role);

    /// The hold was refused because its role was out of play.
    bool missedItsRole() const { return missed_; }

private:
    std::optional<RoleState> heldIn_;
    bool missed_ = false;
};

/// Dazes a role or a tower.
class Dizzy final : public Hold {
public:
    static Dizzy* create(float duration) { return engine::make<Dizzy>(duration); }
    explicit Dizzy(float duration) : Hold(BufferUniqueType::Dizzy, duration) {}

    void firstTick() override;
    void lastTick() override;

    bool getDizzyDffect() const { return showsStars_; }
    void setDizzyDffect(bool showsStars) { showsStars_ = showsStars; }

private:
    bool showsStars_ = true;
};

/// Closes a role in ice.
class Freeze final : public Hold {
public:
    static Freeze* create(float duration) { return engine::make<Freeze>(duration); }
    explicit Freeze(float duration) : Hold(BufferUniqueType::Freeze) { initWithDuration(duration); }

    void firstTick() override;
    void lastTick() override;
};

/// Locks a role in a magic jail.
class Imprison final : public Hold {
public:
    static Imprison* create(float duration) { return engine::make<Imprison>(duration); }
    explicit Imprison(float duration) : Hold(BufferUniqueType::Imprison, duration) {}

    void firstTick() override;
    void lastTick() override;
};

/// Charms a role, which lets its foe go and stands still.
class Fascinate final : public Hold {
public:
    static Fascinate* create(float duration) { return engine::make<Fascinate>(duration); }
    explicit Fascinate(float duration) : Hold(BufferUniqueType::None, duration) {}

    void firstTick() override;
    void lastTick() override;
};

/// Keeps a unit from using its skills.
class Silence final : public BufferInterval {
public:
    static Silence* create(float duration) { return engine::make<Silence>(duration); }
    explicit Silence(float duration) : BufferInterval(BufferUniqueType::Silence, duration) {}

    void firstTick() override;
    void lastTick() override;

    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    float range_ = 0;
};

/// Takes a role out of sight of most searches.
class Hiding final : public BufferInterval {
public:
    static Hiding* create(float duration) { return engine::make<Hiding>(duration); }
    explicit Hiding(float duration) : BufferInterval(BufferUniqueType::Hiding, duration) {}

    static void conceal(Role& role);
    static void reveal(Role& role);

    void firstTick() override;
    void lastTick() override;
};

/// Keeps all damage from a role.
class Invincible final : public BufferInterval {
public:
    static Invincible* create(float duration) { return engine::make<Invincible>(duration); }
    explicit Invincible(float duration) : BufferInterval(BufferUniqueType::Invincible, duration) {}

    void firstTick() override;
    void lastTick() override;
};

/// Hides an enemy while it passes through a wormhole of its road.
class Crossing final : public BufferInterval {
public:
    static Crossing* create(float duration) { return engine::make<Crossing>(duration); }
    explicit Crossing(float duration) : BufferInterval(BufferUniqueType::None, duration) {}

    void firstTick() override;
    void lastTick() override;
};
