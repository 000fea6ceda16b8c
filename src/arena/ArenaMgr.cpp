#include "arena/ArenaMgr.h"

#include "app/GlobalConfig.h"
#include "app/PlayerIdentity.h"
#include "app/ServerRequest.h"
#include "arena/ArenaAdapter.h"
#include "arena/FightDigest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "ui/UIToast.h"

using namespace corvane;
using engine::Director;
using engine::Scene;

namespace {

constexpr int kOpponentCount = 12;
constexpr int kRankCount = 50;
constexpr int kHistoryCount = 20;

std::string myId() { return PlayerIdentity::getUniqueUserId(); }

/// A JSON text as the log may show it.
std::string withoutSecrets(const std::string& text) {
    const json::Value root = json::parse(text);
    if (!root.isObject()) return text.find("salt") == std::string::npos ? text : "(hidden)";
    json::Object shown;
    for (const auto& [name, value] : root.members()) {
        if (name != "salt" && name != "md5") shown.add(name, value);
    }
    return shown.str();
}

ServerRequest makeSubmission(const std::string& name, const std::string& urlKey, const std::string& bodyPattern,
                             const json::Object& data) {
    auto request = ServerRequest::post(name, urlKey, bodyPattern, data.str());
    PlayerIdentity::concealUserId(request);
    cvlog("%s, url = %s, postData = %s", name, request.getUrl(),
          request.forLog(format(bodyPattern, withoutSecrets(data.str()))));
    return request;
}

/// Each a result's body, as it was first sent.
constexpr char kUnsentResultsKey[] = "arena_unsent_results";

void saveUnsentResults(const std::vector<std::string>& results) {
    json::Array list;
    for (const std::string& result : results) list.add(result);
    CVUserDefault::setSecretStringForKey(kUnsentResultsKey, list.str());
    CVUserDefault::flush();
}

/// Whether the server has had its say on a result: taken, or refused for good. Otherwise it is sent again.
bool isSettled(const ServerReply& reply) {
    return reply.isRefusal() || (reply.root.isObject() && reply.root.getInt("status", ArenaMatchResult::kNoStatus) ==
                                                              ArenaMatchResult::kAccepted);
}

bool parseObject(const json::Value& root, auto& record) {
    if (root.isObject()) record.parse(root);
    return root.isObject();
}

} // namespace

void ArenaMgr::getUserInfo(Callback callback) {
    sendUnsentResults();
    send(ServerRequest::get("ArenaMgr::getUserInfo", "arena_get_user_info", myId()), userInfoCallback_,
         std::move(callback), [this](const json::Value& root) { return parseObject(root, userInfo_); });
}

void ArenaMgr::getChallengeList(Callback callback) {
    challengeList_.clear();
    send(ServerRequest::get("ArenaMgr::getChallengeList", "arena_get_match_list", myId(), kOpponentCount),
         challengeListCallback_, std::move(callback),
         [this](const json::Value& root) { return parseRecords(root, challengeList_); });
}

void ArenaMgr::getRankList(Callback callback) {
    rankInfo_ = {};
    send(ServerRequest::get("ArenaMgr::getRankList", "arena_get_ranklist", myId(), kRankCount), rankListCallback_,
         std::move(callback), [this](const json::Value& root) { return parseObject(root, rankInfo_); });
}

void ArenaMgr::getHistoryMatchList(Callback callback) {
    historyList_.clear();
    send(ServerRequest::get("ArenaMgr::getHistoryMatchList", "arena_get_history", myId(), kHistoryCount),
         historyListCallback_, std::move(callback),
         [this](const json::Value& root) { return parseRecords(root, historyList_); });
}

void ArenaMgr::fetchEnemyDefense(const std::string& did, Callback callback) {
    send(ServerRequest::get("ArenaMgr::fetchEnemyDefense", "arena_get_defense", did, myId()), enemyDefenseCallback_,
         std::move(callback), [this](const json::Value& root) {
             if (!root["defense"].isString()) return false;
             enemyDefense_.parse(root.getString("defense"));
             enemyDefense_.dropUnknown();
             enemyDefense_.power = root.getInt("power");
             enemyDefense_.score = root.getInt("score");
             enemyDefense_.salt = root.getString("salt");
             return true;
         });
}

void ArenaMgr::submitDefense(Callback callback) {
    const std::string document = assembleDefense("ArenaMgr::submitDefense save --> \n%s");
    json::Object data;
    data.add("did", myId()).add("name", PlayerIdentity::getMyNickName()).add("region", PlayerIdentity::getUserRegion());
    data.add("level", ArenaAdapter::getArenaLevel()).add("defense", document).add("power", forceValue_);
    send(makeSubmission("ArenaMgr::submitDefense", "arena_submit_defense",
                        GlobalConfig::getInstance()->getValue("arena_submit_defense_post"), data),
         submitDefenseCallback_, std::move(callback), [](const json::Value& root) {
             return root.getInt("status", ArenaMatchResult::kNoStatus) == ArenaMatchResult::kAccepted;
         });
}

void ArenaMgr::submitMatchResult(bool win, Callback callback) {
    sendUnsentResults();
    if (win) ArenaAdapter::setArenaExp(ArenaAdapter::getArenaExp() + 1);
    // Until this fight's answer comes, an earlier fight's acceptance does not stand for it.
    matchResult_.status = ArenaMatchResult::kNoStatus;
    json::Object data;
    data.add("mdid", myId()).add("edid", enemyInfo_.did);
    const std::string sharedSalt = GlobalConfig::getInstance()->getValue(kFightSaltKey);
    data.add("md5", fightDigest(myId(), enemyDefense_.salt, sharedSalt, enemyInfo_.did)).add("result", win ? 1 : -1);
    // So that a result sent again, after its answer was lost, is counted once.
    data.add("result_id", ServerRequest::makeReportId());
    // Kept before it is sent: the server holds the fight's proof until it takes the result, however long that is.
    const std::string result = data.str();
    std::vector<std::string> unsent = getUnsentResults();
    unsent.push_back(result);
    saveUnsentResults(unsent);
    resultsInFlight_.insert(result);
    isResultKept_ = false;

    matchResultCallback_ = std::move(callback);
    const ServerRequest request =
        makeSubmission("ArenaMgr::submitMatchResult", "arena_submit_match_result", "data=%s", data);
    request.send([this, result, shown = request](const ServerReply& reply) {
        if (!reply.body.empty()) cvlog("%s, ret = %s", shown.getName(), shown.forLog(withoutSecrets(reply.body)));
        isResultKept_ = !onResultAnswered(result, reply);
        const bool success =
            parseObject(reply.root, matchResult_) && matchResult_.status == ArenaMatchResult::kAccepted;
        if (const Callback current = matchResultCallback_) current(success);
    });
}

std::vector<std::string> ArenaMgr::getUnsentResults() const {
    std::vector<std::string> results;
    bool isNamed = false;
    for (const json::Value& result : json::parse(CVUserDefault::getStringForKey(kUnsentResultsKey)).items()) {
        if (!result.isString()) continue;
        std::string kept = result.asString();
        // Kept before results had ids: it is named now, and keeps that name, so that it counts once however often it
        // is sent, across restarts too.
        if (const json::Value fields = json::parse(kept);
            fields.isObject() && !fields.has("result_id") && kept.size() > 2 && kept.ends_with('}')) {
            kept.insert(kept.size() - 1, R"(,"result_id":")" + ServerRequest::makeReportId() + "\"");
            isNamed = true;
        }
        results.push_back(kept);
    }
    if (isNamed) saveUnsentResults(results);
    return results;
}

void ArenaMgr::sendUnsentResults() {
    for (const std::string& result : getUnsentResults()) {
        if (!resultsInFlight_.insert(result).second) continue;
        auto request =
            ServerRequest::post("ArenaMgr::sendUnsentResults", "arena_submit_match_result", "data=%s", result);
        PlayerIdentity::concealUserId(request);
        cvlog("ArenaMgr::sendUnsentResults, url = %s, postData = %s", request.getUrl(),
              request.forLog("data=" + withoutSecrets(result)));
        request.send([this, result](const ServerReply& reply) {
            // The player was told that it is kept: a refusal now is told too, not dropped in silence.
            if (onResultAnswered(result, reply) && reply.isRefusal()) tellKeptRefused();
        });
    }
}

void ArenaMgr::tellKeptRefused() {
    cvlog("ArenaMgr::sendUnsentResults, a kept result was refused");
    if (Scene* scene = Director::getInstance()->getRunningScene()) UIToast::showKey(scene, "pvp_kept_refused", 3);
}

bool ArenaMgr::onResultAnswered(const std::string& result, const ServerReply& reply) {
    resultsInFlight_.erase(result);
    if (!isSettled(reply)) return false;
    std::vector<std::string> unsent = getUnsentResults();
    std::erase(unsent, result);
    saveUnsentResults(unsent);
    return true;
}

void ArenaMgr::send(const ServerRequest& request, Callback& slot, Callback callback,
                    std::function<bool(const json::Value&)> read) {
    slot = std::move(callback);
    ServerRequest shown = request;
    PlayerIdentity::concealUserId(shown);
    shown.send([&slot, read = std::move(read), shown](const ServerReply& reply) {
        if (!reply.body.empty()) {
            cvlog("%s, ret = %s", shown.getName(), shown.forLog(withoutSecrets(reply.body)));
        } else if (reply.arrived) {
            cvlog("%s, empty data", shown.getName());
        }
        const bool success = read(reply.root);
        // A copy, because the callback may well replace itself.
        if (const Callback current = slot) current(success);
    });
}
