#pragma once

#include <set>

#include <functional>

#include "arena/ArenaDefense.h"
#include "arena/ArenaRecords.h"
#include "framework/Singleton.h"

class ServerRequest;
struct ServerReply;

/// The client of the arena server, and the holder of the arena state that screens and battles read.
/// Each kind of request has one callback, which the next request of that kind replaces. A reply calls whichever is
/// set when it arrives, so a screen that closes sets an empty one.
class ArenaMgr : public Singleton<ArenaMgr> {
public:
    using Callback = std::function<void(bool success)>;

    void getUserInfo(Callback callback);
    /// Each of these three empties its list, which stays empty if the request fails.
    void getChallengeList(Callback callback);
    void getRankList(Callback callback);
    void getHistoryMatchList(Callback callback);
    void fetchEnemyDefense(const std::string& did, Callback callback);
    /// Joins the stored parts of the defence, keeps the whole and uploads it.
    void submitDefense(Callback callback);
    /// Of the fight against the enemy whose defence was fetched last. A win earns its experience at once.
    void submitMatchResult(bool win, Callback callback);
    /// The results that the server could not take, kept in the save with their one-time proofs until it does.
    std::vector<std::string> getUnsentResults() const;
    /// Sends each of them again.
    void sendUnsentResults();
    /// The last result that failed is kept, to be sent again.
    bool isResultKept() const { return isResultKept_; }

    void setUserInfoCallback(Callback callback) { userInfoCallback_ = std::move(callback); }
    void setChallengeListCallback(Callback callback) { challengeListCallback_ = std::move(callback); }
    void setGetRankListCallback(Callback callback) { rankListCallback_ = std::move(callback); }
    void setGetHistoryListtCallback(Callback callback) { historyListCallback_ = std::move(callback); }
    void setFetchEnemyDefenseCallback(Callback callback) { enemyDefenseCallback_ = std::move(callback); }
    void setSubmitDefenseCallback(Callback callback) { submitDefenseCallback_ = std::move(callback); }
    void setMatchResultCallback(Callback callback) { matchResultCallback_ = std::move(callback); }

    const ArenaItem& getUserInfo() const { return userInfo_; }
    const ArenaItem& getEnemyInfo() const { return enemyInfo_; }
    void setEnemyInfo(ArenaItem enemy) { enemyInfo_ = std::move(enemy); }
    const std::vector<ArenaItem>& getChallengeList() const { return challengeList_; }
    const ArenaRankInfo& getArenaRankInfo() const { return rankInfo_; }
    const std::vector<ArenaHistoryItem>& getArenaHistoryList() const { return historyList_; }
    const ArenaMatchResult& getMatchResult() const { return matchResult_; }
    ArenaDefense& getMyDefense() { return myDefense_; }
    ArenaDefense& getEnemyDefense() { return enemyDefense_; }

    /// Each stores its part of the defence that is being edited, without flushing.
    void saveDefenseTowers();
    void saveHeroes();
    void saveTalent();
    void loadMyDefense();

    /// One number for the strength of a defence.
    static int calculateForceValue(const ArenaDefense& defense);
    void calculateMyForceValue() { forceValue_ = calculateForceValue(myDefense_); }
    void calculateEnemyForceValue() { enemyForceValue_ = calculateForceValue(enemyDefense_); }
    /// First brings the stored defence up to date with the player's heroes, pets, talents and skill.
    void calculateMyForceValueFromUI();
    int getForceValue() const { return forceValue_; }
    int getEnemyForceValue() const { return enemyForceValue_; }

private:
    /// `read` takes in the reply's root and tells whether that is a success.
    /// Drops a result from the save once the server has had its say on it, and answers whether it has.
    bool onResultAnswered(const std::string& result, const ServerReply& reply);
    /// Tells the player that a result that was kept for the server has been refused after all.
    static void tellKeptRefused();
    void send(const ServerRequest& request, Callback& slot, Callback callback,
              std::function<bool(const json::Value&)> read);
    /// Returns the document that it stored.
    std::string assembleDefense(const char* logFormat);

    QVValue<int> forceValue_;
    QVValue<int> enemyForceValue_;
    ArenaDefense myDefense_;
    ArenaDefense enemyDefense_;
    ArenaMatchResult matchResult_;
    std::vector<ArenaItem> challengeList_;
    ArenaRankInfo rankInfo_;
    std::vector<ArenaHistoryItem> historyList_;
    ArenaItem userInfo_;
    ArenaItem enemyInfo_;

    Callback userInfoCallback_;
    Callback challengeListCallback_;
    Callback rankListCallback_;
    Callback historyListCallback_;
    Callback enemyDefenseCallback_;
    Callback submitDefenseCallback_;
    Callback matchResultCallback_;
    std::set<std::string> resultsInFlight_;
    bool isResultKept_ = false;
};
