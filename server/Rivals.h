#pragma once

#include <string>

namespace server {

/// A player whom the server plays, so that there is someone to rank among, to attack and to fight beside. Everything
/// about one follows from its number.
struct Rival {
    static constexpr int kCount = 120;
    static constexpr char kIdPrefix[] = "rival-";

    struct Defense {
        std::string document;
        /// Close to the force value that the game works out.
        int power;
    };

    explicit Rival(int number);

    /// A number below `count` that is the same whenever this rival is asked about that topic.
    int pick(int topic, int count) const;
    /// One that a player of that arena level could afford.
    Defense buildDefense(int arenaLevel) const;

    int number;
    std::string did;
    std::string name;
    std::string region;
};

} // namespace server
