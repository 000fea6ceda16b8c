#pragma once

#include "server/Protocol.h"

namespace server {

/// Ranks each player's best run of each endless level, and the sum of the best scores of the expedition's stages.
/// Of equal results the earlier ranks higher.
class Leaderboards {
public:
    /// The tables and views that it keeps, which the database is made with.
    static const char kSchema[];

    /// On a database made with `kSchema`.
    Leaderboards(Database& database, Routes& routes);

private:
    void seed();
    Reply listEndless(const Fields& query);
    Reply describeEndless(const std::string& did);
    Reply submitEndless(const Fields& form);
    Reply listExpedition(const Fields& query);
    Reply describeExpedition(const std::string& did);
    Reply submitExpedition(const Fields& form);

    void recordRun(const std::string& did, const std::string& name, Number level, Number wave, Number score);
    void recordStage(const std::string& did, const std::string& name, Number stage, Number score);
    Number expeditionRank(const std::string& did);

    Database& db_;
};

} // namespace server
