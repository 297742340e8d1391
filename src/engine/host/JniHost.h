#pragma once
// JniHost: the real channel host, the Java activity, reached through JNI.
// The activity is the static field `currentActivity` of our player class; methods are looked up by name on
// the activity's class for the three forms (no argument, one string, three strings) and called expecting no
// result. Every local reference is released on every path, and a pending Java exception is cleared and
// rethrown as HostError.
#include "engine/host/HostBridge.h"

#include <jni.h>

namespace engine {

class JniHost final : public HostBridge {
public:
    static constexpr const char* DEFAULT_PLAYER_CLASS = "com/minibox/player/MiniboxPlayer";

    /// Binds to the player class through vm. Call on a thread whose class loader sees the game's classes (the
    /// thread that loaded the library): the class is resolved and kept here. Throws HostError when it is
    /// missing.
    explicit JniHost(JavaVM* vm, const std::string& playerClass = DEFAULT_PLAYER_CLASS);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    void Invoke(const std::string& method, const std::vector<std::string>& args) override;
    std::string Name() const override { return "jni"; }

    /// Registers the player class's native sendMessage(object, method, arg), which posts to the game's
    /// message queue. Returns false (with the Java exception cleared and an error logged) on failure.
    static bool RegisterNatives(JNIEnv* env, jclass playerClass);

private:
    JNIEnv* Env() const;

    JavaVM* vm_;
    jclass playerClass_ = nullptr; // a global reference
};

/// Converts between UTF-8 and the UTF-16 that Java strings hold (not JNI's modified UTF-8, which cannot carry
/// characters outside the basic plane as written by NewStringUTF).
jstring ToJavaString(JNIEnv* env, const std::string& utf8);
std::string FromJavaString(JNIEnv* env, jstring text);

} // namespace engine
