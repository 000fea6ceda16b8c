// What the Java side calls. It does so on the thread that runs the game's frames.

#include <algorithm>

#include "app/bridges/Advertising.h"
#include "app/bridges/LogIn.h"
#include "app/bridges/Pay.h"
#include "app/bridges/jni/JniBackend.h"
#include "framework/QVEditBox.h"

namespace {

std::string textOf(JNIEnv* env, jstring text) { return JniBackend::jstringTostring(env, text); }

// A null array gives an empty list. A null element becomes an empty text and keeps its place, so
// that keys and values still match by index.
std::vector<std::string> textsOf(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> texts(array ? env->GetArrayLength(array) : 0);
    for (jsize i = 0; i < std::ssize(texts); ++i) {
        jobject element = env->GetObjectArrayElement(array, i);
        texts[i] = textOf(env, static_cast<jstring>(element));
        // Without this, a long array would pile up local references until the native method
        // returns.
        env->DeleteLocalRef(element);
    }
    return texts;
}

} // namespace

extern "C" {

// The VM runs this when it loads the library, so the back end is in place before the other
// functions here can be called. The returned version is the one that `getEnv` asks for later.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    java::setBackend(std::make_shared<JniBackend>(vm));
    return JniBackend::kVersion;
}

// The VM finds these functions by name, which spells out the Java package, class and method;
// renaming either side breaks the link. The cast gives null for a back end of another type, and
// the call then does nothing.
JNIEXPORT void JNICALL Java_com_vrel_util_AndroidUtil_initAndroidUtil(JNIEnv* env, jclass, jobject activity,
                                                                      jobject surfaceView) {
    if (auto* backend = dynamic_cast<JniBackend*>(java::getBackend())) backend->init(env, activity, surfaceView);
}

// A null text arrives as an empty one.
JNIEXPORT void JNICALL Java_com_tarrowick_uicontrol_QVEditBox_onEditBoxClose(JNIEnv* env, jclass, jstring text) {
    QVEditBox::onOK(textOf(env, text));
}

// Pairs the two arrays by index and stops at the shorter: three keys with two values give two
// entries. If a key occurs twice, the later value wins.
JNIEXPORT void JNICALL Java_com_tarrowick_mx4_MXUtil_nLogin(JNIEnv* env, jclass, jobjectArray keyArray,
                                                            jobjectArray valueArray) {
    const auto keys = textsOf(env, keyArray);
    const auto values = textsOf(env, valueArray);
    std::map<std::string, std::string> result;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) result[keys[i]] = values[i];
    LogIn::onLogin(std::move(result));
}

JNIEXPORT void JNICALL Java_com_tarrowick_mx4_MXUtil_nOnGetUserInfo(JNIEnv* env, jclass, jstring nickname,
                                                                    jstring picture) {
    LogIn::onGetUserInfo(textOf(env, nickname), textOf(env, picture));
}

/// The reward for a rating does not wait for the store's answer.
JNIEXPORT void JNICALL Java_com_tarrowick_mx4_MXUtil_nOnRated(JNIEnv*, jclass) {}

// Java names the product and the source of the payment; both go on unchanged, and a null product
// id becomes empty.
JNIEXPORT void JNICALL Java_com_tarrowick_pay_util_PaymentUtil_nPaidOk(JNIEnv* env, jclass, jstring productId,
                                                                       jint paySource) {
    Pay::getInstance()->paidOk(textOf(env, productId), paySource);
}

// Ends the game by the same notification as the cross-promotion handler below.
JNIEXPORT void JNICALL Java_com_tarrowick_pay_util_PaymentUtil_nOnExitGame(JNIEnv*, jclass) {
    Pay::getInstance()->exitConfirmed();
}

// Here Java asks the game, so the value must be set before Java reads it; until then it is false.
JNIEXPORT jboolean JNICALL Java_com_tarrowick_pay_util_PaymentUtil_nYdPayConfig(JNIEnv*, jclass) {
    return Pay::getInstance()->getYdPayConfig();
}

JNIEXPORT void JNICALL Java_com_vungle_publisher_VungleUtil_nCompletedVideo(JNIEnv*, jclass) {
    VungleVideo::getInstance()->completedVideo();
}

// Lets the Java side respect the same switch that guards the calls from the game.
JNIEXPORT jboolean JNICALL Java_com_tarrowick_crosspromotion_CrossPromotionUtil_nShouldDisplayCrossPromotion(JNIEnv*,
                                                                                                             jclass) {
    return CrossPromotion::getInstance()->getIsEnabled();
}

JNIEXPORT void JNICALL Java_com_tarrowick_crosspromotion_CrossPromotionUtil_nOnExitGame(JNIEnv*, jclass) {
    CrossPromotion::getInstance()->exitConfirmed();
}

// Amounts of zero or less are passed on as they come and dropped in `addCoin`.
JNIEXPORT void JNICALL Java_com_orvanteq_tapjoy_TapJoyUtil_nAddCoins(JNIEnv*, jclass, jint coins) {
    TapJoy::getInstance()->addCoin(coins);
}

// Gives Java the answer that `Ad::display` uses, so the stored setting from `disableAd` holds for
// advertisements that Java starts after asking here.
JNIEXPORT jboolean JNICALL Java_com_tarrowick_ad_AdUtil_nShouldDisplayAd(JNIEnv*, jclass) {
    return Ad::getInstance()->shouldDisplay();
}

} // extern "C"
