/*
 * Asks the game server for the time, stores the answer and derives the present time from it.
 * onGetTimeResponse() checks and decodes the reply and hands the time to updateServerTimeStamp(),
 * which saves it with the device's time of that moment. The getters work from that saved pair, so
 * both values must be written together.
 */
#include "app/StatManager.h"

#include <limits>

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/ServerRequest.h"
#include "economy/MXUtil.h"
#include "engine/net/HttpClient.h"
#include "framework/CVUserDefault.h"
#include "framework/Json.h"
#include "framework/Log.h"
#include "framework/StringUtil.h"
#include "framework/SysUtil.h"
#include "ui/RateManager.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kServerTimeKey[] = "getLastServerTimeStamp";
constexpr char kDeviceTimeKey[] = "getLastServerTimeLocalTimeStamp";
constexpr char kTimePath[] = "/games/mx4/google/login.php";
constexpr int kSyncLifetime = kSecondsPerHour;
constexpr std::size_t kShortestSignedTime = 8;

} // namespace

void StatManager::syncServerTime(const std::string& userId) {
    cvlog("StatManager::syncServerTime");
    HttpRequest request;
    request.url = GlobalConfig::getInstance()->getValue("game_server_url") + kTimePath;
    request.body = "gid=" + userId;
    request.connectTimeoutSeconds = ServerRequest::kConnectTimeoutSeconds;
    http::send(request, [userId](const HttpResponse& response) {
        if (response.succeeded) {
            getInstance()->onGetTimeResponse(response.body, userId);
        } else {
            cvlog("StatManager::syncServerTime, network error");
        }
    });
}

void StatManager::onGetTimeResponse(const std::string& body, const std::string& userId) {
    cvlog("onGetTimeResponse=%s", body);
    if (!body.starts_with('{') || !body.ends_with('}')) return;
    const json::Value reply = json::parse(body);

    // The switches are applied before the time is checked, so a reply with a bad time still sets
    // them. A value other than 1 leaves a switch as it is.
    if (reply.getInt("erate") == 1) RateManager::getInstance()->setEnable();
    if (BuildConfig::getInstance()->isGooglePlayChannel()) {
        if (reply.getInt("especial") == 1) MXUtil::setSpecialPackEnable();
        if (reply.getInt("ecross") == 1) crossEnabled_ = true;
    }

    const std::string signedTime = reply.getString("time");
    // Decoding needs the user id that went out as gid, so the callback carries it along. A text of
    // fewer than 8 characters counts as 0 and is dropped below.
    const std::time_t time = signedTime.size() < kShortestSignedTime ? 0 : strutil::decodeValue(signedTime, userId);
    if (time <= 0 || time > std::numeric_limits<int>::max()) return;
    cvlog("StatManager::syncServerTime, date = %s\ntimeStamp = %ld", std::ctime(&time), time);
    updateServerTimeStamp(static_cast<int>(time));
}

void StatManager::updateServerTimeStamp(int serverTime) {
    CVUserDefault::setEncryptIntForKey(kServerTimeKey, serverTime);
    CVUserDefault::setEncryptIntForKey(kDeviceTimeKey, static_cast<int>(SysUtil::currentTimeSeconds()));
}

int StatManager::getLastServerTimeStamp() const { return CVUserDefault::getEncryptIntForKey(kServerTimeKey); }

int StatManager::getLastServerTimeLocalTimeStamp() const { return CVUserDefault::getEncryptIntForKey(kDeviceTimeKey); }

// With 1000 saved for the server and 900 for the device, a device clock of 950 gives 950 - 900 +
// 1000 = 1050.
int StatManager::getCurrentTimeStamp() const {
    return static_cast<int>(SysUtil::currentTimeSeconds() - getLastServerTimeLocalTimeStamp() +
                            getLastServerTimeStamp());
}

std::tm StatManager::getCurrentDateTime() const { return SysUtil::localTime(getCurrentTimeStamp()); }

bool StatManager::isValid() const {
    // A device clock set back to before the sync makes the age negative, and the sync no longer
    // counts.
    const long age = SysUtil::currentTimeSeconds() - getLastServerTimeLocalTimeStamp();
    return age > 0 && age < kSyncLifetime;
}
