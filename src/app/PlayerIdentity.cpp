#include "app/PlayerIdentity.h"

#include <cstdlib>

#include "app/BuildConfig.h"
#include "app/ServerRequest.h"
#include "app/bridges/LogIn.h"
#include "framework/BuildSettings.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/MD5.h"

using namespace corvane;

namespace {

constexpr char kUserIdKey[] = "rank_user_id";
constexpr char kRegionKey[] = "rank_user_region";

/// A social login yields the same id on every device, for as long as the salt stays the same.
std::string makeUserId() {
    if (BuildConfig::getInstance()->isTencentChannel() && !LogIn::openId.empty()) {
        return MD5String(LogIn::openId + BuildSettings::kRankUserIdSalt);
    }
    const std::string nickname = PlayerIdentity::getMyNickName();
    if (nickname.empty()) return {};
    return MD5String(CVUserDefault::_globalKey + nickname + std::to_string(lrand48() % 1000));
}

} // namespace

std::string PlayerIdentity::getMyNickName() { return KslPrefs::getEndlessPlayerName(); }

std::string PlayerIdentity::getUniqueUserId() {
    std::string id = getStoredUserId();
    if (id.empty()) {
        id = makeUserId();
        if (!id.empty()) CVUserDefault::setEncryptStringForKey(kUserIdKey, id);
    }
    return id;
}

std::string PlayerIdentity::getStoredUserId() { return CVUserDefault::getEncryptStringForKey(kUserIdKey, ""); }

// Only an id that exists can be in a request or its reply: logging one makes none.
void PlayerIdentity::concealUserId(ServerRequest& request) { request.conceal(getStoredUserId()); }

std::string PlayerIdentity::getUserRegion() {
    std::string region = CVUserDefault::getEncryptStringForKey(kRegionKey, "");
    if (region.empty()) {
        region = "China";
        CVUserDefault::setEncryptStringForKey(kRegionKey, region);
    }
    return region;
}
