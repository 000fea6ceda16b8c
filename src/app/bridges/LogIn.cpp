/*
 * Stores what the social login returns and starts the game's own login with it, while the player's
 * name and picture go to the preferences.
 */
#include "app/bridges/LogIn.h"

#include "app/AppDelegate.h"
#include "app/bridges/Java.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"

using namespace corvane;
using namespace engine;

void LogIn::logout() {
    if (java::call(java::kMXUtil, "logout")) cvlog("LogIn::logout");
}

// Taken by value because `[]` inserts a missing key, which then reads as empty. Both fields are
// set before `AppDelegate::login`, so that it finds them filled.
void LogIn::onLogin(std::map<std::string, std::string> result) {
    cvlog("MXUtil_nLogin");
    openId = result["openid"];
    platform = result["platform"];
    AppDelegate::login();
}

void LogIn::onGetUserInfo(const std::string& nickname, const std::string& picture) {
    cvlog("MXUtil_nOnGetNick = %s, pic = %s", nickname, picture);
    KslPrefs::setEndlessPlayerName(nickname);
    CVUserDefault::setEncryptStringForKey(kPictureKey, picture);
    CVUserDefault::flush();
}
