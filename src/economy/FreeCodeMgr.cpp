/*
 * Redeems promotion codes. `sendCode` turns away codes of the wrong length or already used and
 * asks the server about the rest; `redeem` decodes the answer into an amount, and the letters in
 * the code choose the reward. Used codes live in `codes_`, which `init` loads and `save` writes
 * back as one joined string. Run `init` before sending, or codes from earlier sessions are not
 * recognized here.
 */
#include "economy/FreeCodeMgr.h"

#include <algorithm>

#include "app/GlobalConfig.h"
#include "app/ServerRequest.h"
#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/MXUtil.h"
#include "economy/SupplyTunables.h"
#include "engine/net/HttpClient.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/Json.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/StringUtil.h"

using namespace corvane;

namespace {

constexpr char kUsedCodesKey[] = "key_one_time_free_code";
// Must not occur inside a code, or that code would be read back as two.
constexpr char kSeparator[] = "_";
constexpr char kAppId[] = "com.fenbrook.td";

void addProps(const char* key, int amount) {
    SupplyTunables::addOne(key, amount);
    SupplyTunables::saveSupplyCount();
}

// A kind of reward and how it is handed out. When `isCounted` is false, the reward is a single
// unlock: `grant` ignores the amount and analytics are told 1.
struct Reward {
    const char* tag;
    bool isCounted;
    void (*grant)(int amount);
};

/// The first whose tag a code holds is that code's reward.
constexpr Reward kRewards[] = {
    {"bc", true,
     [](int amount) {
         CrystalManager::getInstance()->addCoin(CrystalType::Blue, amount);
         StatisticAdapter::blueC_get("countly_bc_get_freeCode", amount);
     }},
    {"pc", true,
     [](int amount) {
         CrystalManager::getInstance()->addCoin(CrystalType::Purple, amount);
         StatisticAdapter::purpC_get("countly_pc_get_freeCode", amount);
     }},
    {"fr", true, [](int amount) { addProps(PropKey::kFireRain, amount); }},
    {"fz", true, [](int amount) { addProps(PropKey::kFreeze, amount); }},
    {"rf", true, [](int amount) { addProps(PropKey::kReinforcement, amount); }},
    {"li", true, [](int amount) { addProps(PropKey::kLives, amount); }},
    {"pe", true, [](int amount) { FileStorage::setPetEggsCount(FileStorage::getPetEggsCount() + amount); }},
    {"ha", false, [](int) { KslPrefs::setHeroHasBuy("Assassin", true); }},
    {"hw", false, [](int) { KslPrefs::setHeroHasBuy("Wizard", true); }},
    {"hb", false, [](int) { MXUtil::unlockHero("BombMan", MXUtil::kLocalPaySource); }},
    {"gr", false, [](int) { MXUtil::purcahseGrownthGift(MXUtil::kLocalPaySource); }},
};

const Reward* rewardOf(const std::string& code) {
    // The tag may stand anywhere in the code, so the order of the table matters: a code that holds
    // both "pc" and "bc" pays blue crystals, because that row comes first.
    const Reward* reward =
        std::ranges::find_if(kRewards, [&](const Reward& each) { return code.find(each.tag) != std::string::npos; });
    return reward == std::end(kRewards) ? nullptr : reward;
}

} // namespace

void FreeCodeMgr::init() {
    const std::string stored = CVUserDefault::getEncryptStringForKey(kUsedCodesKey);
    // Cleared first, so that a repeated `init` does not list the codes twice.
    codes_.clear();
    for (const std::string& code : strutil::split(stored, kSeparator)) addCode(code);
}

void FreeCodeMgr::save() const {
    if (!codes_.empty()) CVUserDefault::setEncryptStringForKey(kUsedCodesKey, strutil::joint(codes_, kSeparator));
}

bool FreeCodeMgr::isContainCode(const std::string& code) const { return std::ranges::count(codes_, code) > 0; }

void FreeCodeMgr::addCode(const std::string& code) {
    // Drops the empty piece that splitting an empty store can yield.
    if (!code.empty()) codes_.push_back(code);
}

int FreeCodeMgr::verifyPromoCode(const std::string& code, const std::string& value) {
    // The code is part of the key, so a value is decoded with the very code it was requested for.
    // The result is cut to a whole number.
    return static_cast<int>(
        strutil::decodeValue(value, GlobalConfig::getInstance()->getValue("promo_code_key") + code));
}

void FreeCodeMgr::sendCode(const std::string& code, std::function<void(Outcome)> onResult) {
    // Refused without a request; `onResult` then runs before this method returns.
    if (code.size() != kCodeLength || isContainCode(code)) return onResult(Outcome::Refused);
    engine::HttpRequest request;
    request.url = GlobalConfig::getInstance()->getValue("promo_code_url") + "?appid=" + kAppId +
                  "&key=" + strutil::UrlEncode(code);
    request.connectTimeoutSeconds = ServerRequest::kConnectTimeoutSeconds;
    // The callback owns copies of the code and of `onResult`, but holds only a pointer to this
    // manager, which must outlive the request.
    engine::http::send(
        std::move(request), [this, code, onResult = std::move(onResult)](const engine::HttpResponse& response) {
            if (response.succeeded) return onResult(redeem(code, response.body) ? Outcome::Granted : Outcome::Refused);
            cvlog("FreeCodeManager,response failed");
            // A refusal is the server's word on the code; anything else says nothing about it.
            const bool answered = ServerReply::isFinalRefusal(response.code, ServerReply::asksToWaitIn(response));
            onResult(answered ? Outcome::Refused : Outcome::Unreachable);
        });
}

bool FreeCodeMgr::redeem(const std::string& code, const std::string& reply) {
    cvlog("FreeCodeManager::onHttpResponse, result=%s", reply);
    // Only a body that has the outer shape of a JSON object goes to the parser.
    if (!reply.starts_with('{') || !reply.ends_with('}')) {
        cvlog("FreeCodeManager,ret format error");
        return false;
    }
    const std::string value = json::parse(reply).getString("value");
    if (value.size() <= kCodeLength) return false;
    const int amount = verifyPromoCode(code, value);
    cvlog("FreeCodeManager::onHttpResponse, codeRet=%d", amount);

    // The code may have been sent again while its first answer was on the way.
    const Reward* reward = rewardOf(code);
    // All checks come before the grant, so a refused code changes nothing. Even an unlock that
    // ignores the amount needs one above 0.
    if (amount <= 0 || !reward || isContainCode(code)) return false;
    StatisticAdapter::promotionCode(reward->tag, 1, reward->isCounted ? amount : 1);
    reward->grant(amount);
    // Noted and flushed right after the grant, so that the next attempt is refused without asking
    // the server, also after a restart.
    addCode(code);
    save();
    CVUserDefault::flush();
    return true;
}
