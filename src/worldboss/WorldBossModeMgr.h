#pragma once

#include "framework/QVValue.h"
#include "framework/Singleton.h"
#include "modes/HeroBoards.h"

/// What the player earned in one war.
struct WorldBossMatchItem {
    std::string matchId;
    QVValue<int> rank;
    QVValue<int> award; ///< crystals
    QVValue<int> score;
    QVValue<int> isReceived;
};

/// What the world-boss mode keeps on the device: the hero boards, the awards of finished wars, each of which is paid
/// once, and the score, which is also spent.
class WorldBossModeMgr : public Singleton<WorldBossModeMgr>, public TeamBoards {
public:
    /// Ranks below this one are paid in blue crystals.
    static constexpr int kLowestPurpleRank = 5000;
    /// The blue crystals of everyone who is ranked in a war that kills the boss.
    static constexpr int kVictoryAward = 300;

    static int rankToScore(int rank);
    static int rankToAward(int rank);
    /// The purple crystals for the killing blow.
    static int getKillAward();

    WorldBossModeMgr() : TeamBoards("worldboss_select_hero_info") {}

    /// Reads the saved state.
    void init();

    long getTotalScore() const;
    /// Flushes.
    void setTotalScore(long score);

    /// Records the war of the final ranking at hand, once: credits its score and sends the awards for the kill.
    void onBattleFinished();
    /// Sends the unpaid rank awards to the inbox, and answers whether there were any.
    bool onAward();
    bool getAwardReceived(const std::string& matchId, bool& exists) const;
    void setAwardReceived(const std::string& matchId, bool received);
    /// Forgets the wars that have nothing left to pay.
    void cleanMatch();
    /// Nothing else saves the awards. Does not flush, and never stores an empty list.
    void saveRankAward() const;

    /// The `WarStatus` of the match information at hand.
    int getWordBossStaue() const;
    /// Adds a sample award.
    void test() { matchItems_.emplace("100", WorldBossMatchItem{"100", 100, 10, 100, 0}); }

private:
    std::map<std::string, WorldBossMatchItem> matchItems_;
};
