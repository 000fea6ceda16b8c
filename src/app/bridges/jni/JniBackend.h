#pragma once

#include <jni.h>

#include "app/bridges/Java.h"

/// Makes the game's calls in a real Java VM. A thread is attached when it first calls, and detached when it ends.
/// A missing class or method, or an exception, fails the call and leaves nothing pending.
class JniBackend final : public java::Backend {
public:
    static constexpr jint kVersion = JNI_VERSION_1_4;

    explicit JniBackend(JavaVM* vm) : vm_(vm) {}

    /// Keeps the activity and its drawing view for the calls that take them.
    void init(JNIEnv* env, jobject activity, jobject surfaceView);
    std::optional<java::Result> call(const java::Call& call) override;
    std::string getPackageName() override;

    /// A null string gives the fallback.
    static std::string jstringTostring(JNIEnv* env, jstring text, std::string fallback = {});

private:
    struct JniPair {
        jclass owner;
        jmethodID method;
    };

    /// Null when the thread cannot be attached.
    JNIEnv* getEnv() const;
    static std::optional<JniPair> getJniPair(JNIEnv* env, const java::Call& call);
    jvalue toJava(JNIEnv* env, const java::Argument& argument) const;

    JavaVM* vm_;
    jobject ctx_ = nullptr;
    jobject glSurfaceView_ = nullptr;
};
