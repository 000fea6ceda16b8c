/*
 * Asks static Java methods for facts about the device and hands them a few actions, turning a
 * failed call into an empty text or false. Apart from the remembered locale nothing is kept, so
 * each question is a new call.
 */
#include "app/bridges/AndroidUtil.h"

#include "app/bridges/Java.h"
#include "framework/Log.h"

using namespace corvane;

using java::Handle;

std::string AndroidUtil::getPackageName() { return java::getBackend() ? java::getBackend()->getPackageName() : ""; }

// Only an answer with text in it is remembered; after a failed call the next one asks Java again.
std::string AndroidUtil::getLocale() {
    if (_locale.empty()) _locale = java::callString(java::kAndroidUtil, "getLocale", {Handle::Activity}).value_or("");
    return _locale;
}

std::string AndroidUtil::getPhoneNumber() {
    return java::callString(java::kAndroidUtil, "getNativePhoneNumber", {Handle::Activity}).value_or("");
}

// `method` must name a static Java method that takes a Context and returns a String. One declared
// with an Activity parameter has a different signature and is not found.
std::string AndroidUtil::getString(const std::string& method) {
    return java::callString(java::kAndroidUtil, method, {Handle::Context}).value_or("");
}

bool AndroidUtil::isInstall(const std::string& packageName) {
    return java::callInt(java::kAndroidUtil, "isInstall", {Handle::Context, packageName}).value_or(0) != 0;
}

void AndroidUtil::downloadAppFromMarket(const std::string& packageName) {
    java::call(java::kAndroidUtil, "downloadAppFromMarket", {Handle::Activity, packageName});
}

void AndroidUtil::exitGame() {
    cvlog("AndroidUtil::exitGame");
    java::call(java::kGameActivity, "exitGame");
    cvlog("AndroidUtil::exitGame end");
}

void ToastUtil::show(const std::string& text) { java::call(java::kToastUtil, "alertShort", {Handle::Activity, text}); }

void MXJavaHelper::showAbloutDialog() { java::call(java::kMXUtil, "showAboutDialog"); }
