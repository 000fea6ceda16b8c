// Loads the game library into a real Java VM. The classes in java/ answer each call through the natives.

#ifdef JAVA_CLASSES

#include <jni.h>

#include <thread>

#include "app/BuildConfig.h"
#include "app/StatisticAdapter.h"
#include "app/bridges/Advertising.h"
#include "app/bridges/AndroidUtil.h"
#include "app/bridges/Java.h"
#include "app/bridges/LogIn.h"
#include "app/bridges/Pay.h"
#include "engine/core/NotificationCenter.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/QVEditBox.h"
#include "support/ScratchAssets.h"

using namespace testing;

namespace {

/// What the VM has printed, which is where its checks of the JNI calls complain.
std::string vmOutput;
// Stays null until the VM has started, which the teardown relies on. The whole suite shares one
// VM, as JNI does not support several in a process.
JavaVM* vm = nullptr;

// Takes the place of the VM's own vfprintf. Each message is kept for the tests and still shown on
// stderr; one longer than 1023 characters is cut.
jint JNICALL collectOutput(FILE*, const char* format, va_list values) {
    char line[1024];
    std::vsnprintf(line, sizeof line, format, values);
    vmOutput += line;
    return std::fputs(line, stderr);
}

void startVm() {
    // The options take pointers to mutable characters, so these strings must outlive the creation
    // of the VM.
    std::string check = "-Xcheck:jni", classPath = "-Djava.class.path=" JAVA_CLASSES, hook = "vfprintf";
    JavaVMOption options[] = {
        {check.data()}, {classPath.data()}, {hook.data(), reinterpret_cast<void*>(collectOutput)}};
    // The last field makes the VM refuse to start on an option it does not know, instead of
    // passing over it.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    jclass activity = env->FindClass(java::kGameActivity);
    ASSERT_NE(activity, nullptr);
    // The path of the game library goes to the Java side, and a failure in there surfaces as a
    // pending exception, checked next.
    env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, "start", "(Ljava/lang/String;)V"),
                              env->NewStringUTF(GAME_LIBRARY));
    ASSERT_FALSE(env->ExceptionCheck());
}

class JavaVm : public ScratchAssets {
protected:
    static void SetUpTestSuite() { startVm(); }
    static void TearDownTestSuite() {
        if (vm) vm->DestroyJavaVM();
    }
    // Runs after each test, so a complaint from the JNI checks fails the test that caused it. The
    // output is not cleared in between: once something is in it, later tests fail too, and the
    // first failure is the one to look at.
    ~JavaVm() override { EXPECT_EQ(vmOutput, ""); }
};

TEST_F(JavaVm, AnswersQuestionsOnAnyThread) {
    EXPECT_EQ(AndroidUtil::getPackageName(), "com.fenbrook.td");
    EXPECT_EQ(AndroidUtil::getLocale(), "ru");
    EXPECT_FALSE(AndroidUtil::isInstall("no.game"));
    // A new native thread is unknown to the VM until it is attached, so the bridge has to see to
    // that itself.
    std::jthread([] { EXPECT_TRUE(AndroidUtil::isInstall("other.game")); }).join();
}

TEST_F(JavaVm, AFailedCallLeavesNothingPendingAndLeaksNothing) {
    // A single leaked reference would go unnoticed. Over 100 rounds they pile up until the JNI
    // checks complain, as they do when a call is made with an exception pending.
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(java::call("no/such/Class", "method"));
        EXPECT_EQ(Pay::getInstance()->isMusicEnable(), -1) << "there is no such method";
        EXPECT_EQ(AndroidUtil::getIMEI(), "") << "it throws";
        EXPECT_EQ(AndroidUtil::getWIFI(), "") << "it returns null";
    }
}

TEST_F(JavaVm, PassesArraysAndFractions) {
    BuildConfig::getInstance()->setValue("CountlyEnable", "true");
    StatisticAdapter::purpC_use("revive", 30);
    // The number must arrive as a fraction, 30.0, and the array with its elements in order.
    EXPECT_EQ(java::callString(java::kCountlyUtils, "getLast"), "DIAMOND_PURPLE TYPE,action use,revive 2 1 30.0");
}

TEST_F(JavaVm, EveryNativeReachesTheGame) {
    std::vector<std::string> heard;
    std::vector<engine::Subscription> subscriptions;
    for (const std::string name : {Notify::kPaidOk, Notify::kEndApp, Notify::kVungleVideoCompleted,
                                   Notify::kTapJoyAddCoin, Notify::kEditBoxOk}) {
        // The name is captured by copy, since the loop variable is gone when the event comes. A
        // payload is either plain text or an object, and the parts it lacks add nothing: for the
        // payment, "big_gift" and "5" make "big_gift5".
        subscriptions.push_back(engine::subscribe(name, [&heard, name](const engine::Value& payload) {
            heard.push_back(name + ' ' + payload.asString() + payload["productId"].asString() +
                            payload["paySource"].asString());
        }));
    }
    Pay::getInstance()->setYdPayConfig(true);
    Pay::getInstance()->pay("big_gift");
    Pay::getInstance()->onExitGame();
    VungleVideo::getInstance()->playVideoAd();
    EXPECT_TRUE(CrossPromotion::getInstance()->displayDialog());
    TapJoy::getInstance()->display();
    EXPECT_TRUE(Ad::getInstance()->isFullScreenAdReady());
    // Characters of several bytes must survive the way to Java and back.
    QVEditBox::show("名字", "é", 12);
    LogIn::logout();

    // The order is that of the calls above. The second endApp comes from the cross promotion's
    // dialog.
    EXPECT_THAT(heard, ElementsAre("event:paidOk big_gift5", "event:endApp ", "event:vungleVideoCompleted ",
                                   "event:endApp ", "event:tapJoyAddCoin 40", "event_editbox_on_ok 名字é12"));
    // The login and the player name raise none of these events, so their natives are checked by
    // the state they leave.
    EXPECT_EQ(LogIn::platform + '/' + LogIn::openId, "qq/123");
    EXPECT_EQ(KslPrefs::getEndlessPlayerName(), "Wren");
}

} // namespace

#endif
