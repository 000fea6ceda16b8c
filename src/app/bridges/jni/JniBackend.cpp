/*
 * Carries out calls through JNI: it finds the thread's environment, looks up the class and method,
 * converts the arguments, calls, and copies the result into C++ values. Local references live in a
 * frame that ends with each call, so nothing returned may refer to a Java object. The activity and
 * the view are held as global references, and must be set by `init` before calls that pass them.
 */
#include "app/bridges/jni/JniBackend.h"

#include "framework/Log.h"

namespace {

/// Releases the local references that are made during its life.
class LocalFrame {
public:
    // A null environment or a failed push leaves `env_` null. The frame then tests false, and the
    // destructor pops nothing.
    explicit LocalFrame(JNIEnv* env) : env_(env && env->PushLocalFrame(kCapacity) == JNI_OK ? env : nullptr) {}
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (env_) env_->PopLocalFrame(nullptr);
    }
    explicit operator bool() const { return env_ != nullptr; }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* env_;
};

/// A thread that ends while it is attached brings the VM down.
struct Attachment {
    // Runs at the end of the thread, through the thread-local object in `getEnv`.
    ~Attachment() { detachEnv(); }
    void detachEnv() const {
        if (vm) vm->DetachCurrentThread();
    }

    JavaVM* vm = nullptr;
};

/// Clears a pending exception, with which no further call is allowed.
bool caughtException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    if (pending) env->ExceptionClear();
    return pending;
}

// Returns null when Java runs out of memory. The exception is then still pending, and the caller
// has to clear it.
jobjectArray makeStringArray(JNIEnv* env, const std::vector<std::string>& texts) {
    const auto count = static_cast<jsize>(texts.size());
    jobjectArray array = env->NewObjectArray(count, env->FindClass("java/lang/String"), nullptr);
    for (jsize i = 0; array && i < count; ++i) {
        jstring text = env->NewStringUTF(texts[i].c_str());
        if (!text) return nullptr;
        env->SetObjectArrayElement(array, i, text);
        // Released in each round, so that a long list does not fill the local frame.
        env->DeleteLocalRef(text);
    }
    return array;
}

// The references that Java passes in die when the native method returns; a global one stays valid
// until it is deleted, on every thread.
void replaceGlobal(JNIEnv* env, jobject& global, jobject object) {
    if (global) env->DeleteGlobalRef(global);
    global = env->NewGlobalRef(object);
}

} // namespace

// May be called again with a new activity; the old references are released, so the old activity is
// not kept alive.
void JniBackend::init(JNIEnv* env, jobject activity, jobject surfaceView) {
    replaceGlobal(env, ctx_, activity);
    replaceGlobal(env, glSurfaceView_, surfaceView);
}

std::optional<java::Result> JniBackend::call(const java::Call& call) {
    JNIEnv* env = getEnv();
    // Opened before the class lookup, so that it covers the references made from there on.
    const LocalFrame frame(env);
    const auto target = frame ? getJniPair(env, call) : std::nullopt;
    if (!target) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const java::Argument& argument : call.arguments) {
        arguments.push_back(toJava(env, argument));
        // Checked after each argument, because the next conversion may not run with an exception
        // pending.
        if (caughtException(env)) return std::nullopt;
    }

    java::Result result;
    jobject text = nullptr;
    if (std::holds_alternative<int>(call.resultKind)) {
        result = env->CallStaticIntMethodA(target->owner, target->method, arguments.data());
    } else if (std::holds_alternative<std::string>(call.resultKind)) {
        // Sets the kind first, so that a null from Java becomes an empty string and not a result
        // without a value.
        result = std::string();
        text = env->CallStaticObjectMethodA(target->owner, target->method, arguments.data());
    } else {
        env->CallStaticVoidMethodA(target->owner, target->method, arguments.data());
    }
    // Must come before the text is read: after an exception the returned reference means nothing.
    if (caughtException(env)) return std::nullopt;
    if (text) result = jstringTostring(env, static_cast<jstring>(text));
    return result;
}

// Calls an instance method on the activity, which `call` cannot do, as it handles static ones
// only. Empty before `init`.
std::string JniBackend::getPackageName() {
    JNIEnv* env = getEnv();
    const LocalFrame frame(env);
    if (!frame || !ctx_) return {};
    jmethodID method = env->GetMethodID(env->GetObjectClass(ctx_), "getPackageName", "()Ljava/lang/String;");
    jobject name = method ? env->CallObjectMethod(ctx_, method) : nullptr;
    return caughtException(env) ? "" : jstringTostring(env, static_cast<jstring>(name));
}

// The characters belong to the VM and are invalid once released, hence the copy.
std::string JniBackend::jstringTostring(JNIEnv* env, jstring text, std::string fallback) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return fallback;
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

// An environment is valid on its own thread only, so it is looked up for each call and never
// stored.
JNIEnv* JniBackend::getEnv() const {
    void* env = nullptr;
    if (vm_->GetEnv(&env, kVersion) == JNI_OK) return static_cast<JNIEnv*>(env);
    if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        corvane::cvlog("getEnv: failed to attach current thread");
        return nullptr;
    }
    // Reached only by threads attached here. Threads that were attached already, such as Java's
    // own, return earlier and are not detached by this class.
    thread_local Attachment attachment;
    attachment.vm = vm_;
    return static_cast<JNIEnv*>(env);
}

// The names are copied into strings because JNI needs a terminating zero, which a `string_view`
// does not promise.
std::optional<JniBackend::JniPair> JniBackend::getJniPair(JNIEnv* env, const java::Call& call) {
    jclass owner = env->FindClass(std::string(call.className).c_str());
    jmethodID method =
        owner ? env->GetStaticMethodID(owner, std::string(call.method).c_str(), call.signature().c_str()) : nullptr;
    if (caughtException(env) || !method) return std::nullopt;
    return JniPair{owner, method};
}

jvalue JniBackend::toJava(JNIEnv* env, const java::Argument& argument) const {
    if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
    if (const auto* number = std::get_if<double>(&argument)) return {.d = *number};
    if (const auto* text = std::get_if<std::string>(&argument)) return {.l = env->NewStringUTF(text->c_str())};
    if (const auto* texts = std::get_if<std::vector<std::string>>(&argument))
        return {.l = makeStringArray(env, *texts)};
    // Activity and Context pass the same object; they differ only in the signature, which must
    // match the Java declaration.
    return {.l = std::get<java::Handle>(argument) == java::Handle::SurfaceView ? glSurfaceView_ : ctx_};
}
