#pragma once

#include <functional>

#include "server/Protocol.h"

namespace server {

/// Keeps the players' defences, scores and fights. A defence is handed out with a salt, which proves one result.
/// Now and then a rival attacks a player, who may then take revenge.
class Arena {
public:
    /// `sharedSalt` gives the salt that the game mixes into a result's digest, which is one of its tunables.
    /// The tables and views that it keeps, which the database is made with.
    static const char kSchema[];

    /// On a database made with `kSchema`.
    Arena(Database& database, Routes& routes, std::function<std::string()> sharedSalt);

private:
    void seed();
    void takeOverSaltsLentOneAtATime();
    Reply describePlayer(const Request& request);
    Reply listOpponents(const Fields& query);
    Reply listRanks(const Fields& query);
    Reply listHistory(const Request& request);
    Reply lendDefense(const Fields& query);
    Reply storeDefense(const Fields& upload);
    Reply takeResult(const Fields& result, Number now);

    void letRivalAttack(const std::string& did, Number now);
    void recordFight(const std::string& attacker, const std::string& defender, bool attackerWins, Number now);
    Number rankOf(const std::string& did);

    Database& db_;
    std::function<std::string()> sharedSalt_;
};

} // namespace server
