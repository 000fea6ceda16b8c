#pragma once

#include <array>

#include "server/Protocol.h"

namespace server {

/// Holds the wars against the world boss, one after another with a short rest between, in which the last one's ranking
/// is final. Time moves on only when someone asks: the rest begins when the end is first seen, and after a war that
/// nobody joined the next one follows at once. Each war's id is one more than the last one's, and names no other war,
/// not even in a database made again later. Rivals take most of the boss's health in the course of a war, but never the
/// last of it alone.
class WorldBoss {
public:
    using Parts = std::array<Number, 5>;

    static constexpr Parts kFullHealth{600'000, 100'000, 100'000, 100'000, 100'000};
    static constexpr Number kWarSeconds = 12 * 60;
    static constexpr Number kRestSeconds = 3 * 60;

    /// The tables and views that it keeps, which the database is made with.
    static const char kSchema[];

    /// On a database made with `kSchema`.
    WorldBoss(Database& database, Routes& routes);

private:
    struct War {
        Number healthLeft() const;
        bool isOpen(Number now) const { return start <= now && now < start + kWarSeconds && healthLeft() > 0; }

        Number id = 0;
        Number start = 0;
        Parts health = kFullHealth;
        std::string killer;
    };
    struct Fighter {
        std::string did;
        std::string name;
        std::string region;
    };

    Reply describeMatch(Number now);
    Reply listRanks(const Fields& query, Number now);
    Reply sync(const Fields& report, Number now);

    /// The war that is open or announced.
    War advance(Number now);
    /// The open war, or else the last one.
    War shownWar(Number now);
    War follow(const War& ended, Number now);
    /// The last war before `id` that a player has fought in.
    std::optional<War> lastJoinedBefore(Number id);
    /// Makes room for damage that is reported after its war's time, as though it had come when it was dealt: what
    /// the rivals took meanwhile is given back, as far as the damage needs it.
    void letRivalsYield(War& war, const Parts& damage);
    void letRivalsFight(War& war, Number now);
    void strike(War& war, const Fighter& fighter, const Parts& damage);
    std::optional<War> load(Number id);
    void save(const War& war);

    Database& db_;
};

} // namespace server
