/*
 * Forwards purchases, level events and exit requests to the Java payment class, and posts into the
 * game what that class reports back. An order leaves through `pay` and returns separately through
 * `paidOk`, so `pay` itself says nothing about success.
 */
#include "app/bridges/Pay.h"

#include "app/bridges/Java.h"
#include "economy/PayCacheMgr.h"
#include "engine/core/NotificationCenter.h"
#include "framework/Log.h"
#include "framework/Notifications.h"

using namespace corvane;
using namespace engine;

using java::kPaymentUtil;

// The first log line marks the request; the second follows only when Java could be called.
void Pay::pay(const std::string& productId) const {
    if (!getIsEnabled()) return;
    cvlog("Pay::pay pid = %s", productId);
    if (java::call(kPaymentUtil, "pay", {productId})) cvlog("Pay::pay productId=%s", productId);
}

void Pay::buy(int cash, int count, int source) const { java::call(kPaymentUtil, "buy", {cash, count, source}); }

void Pay::startLevel(int levelIndex) const { java::call(kPaymentUtil, "startLevel", {levelIndex}); }

void Pay::finishLevel(int levelIndex) const { java::call(kPaymentUtil, "finishLevel", {levelIndex}); }

void Pay::failLevel(int levelIndex) const { java::call(kPaymentUtil, "failLevel", {levelIndex}); }

void Pay::onExitGame() const {
    cvlog("Pay onExitGame");
    java::call(kPaymentUtil, "onExitGame");
}

void Pay::onMoreGame() const {
    cvlog("Pay onMoreGame");
    java::call(kPaymentUtil, "onMoreGame");
}

// A failed call gives -1 rather than 0, so that it is not taken for a "no" to music.
int Pay::isMusicEnable() const {
    const auto answer = java::callInt(kPaymentUtil, "isMusicEnabled");
    if (answer) cvlog("Pay isMusicEnable = %d", *answer);
    return answer.value_or(-1);
}

// Does not look at the switch: an order paid before the service was switched off is still posted.
void Pay::paidOk(const std::string& productId, int paySource) const {
    cvlog("Pay::paidOk post event  >>> %s, pid = %s", Notify::kPaidOk, productId);
    PayOrder{productId, paySource}.post();
}

void Pay::exitConfirmed() const {
    cvlog("PaymentUtil_nOnExitGame");
    postNotification(Notify::kEndApp);
}
