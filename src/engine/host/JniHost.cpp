/*
 * Carries calls and strings between the game and Java. The constructor keeps a global reference to
 * the player class and registers sendMessage on it; Invoke then fetches the activity from that
 * class anew for each call, finds the method by name and argument count and calls it. Replies come
 * the other way through SendMessageNative into MessageQueue. Java exceptions raised during Invoke
 * are cleared by TakeException before HostError is thrown.
 */
#include "engine/host/JniHost.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"

namespace engine {

namespace {

/// Releases every local reference made while it lives, on every path out of a call.
class LocalFrame {
public:
    // A failed push leaves nothing to pop, so pushed_ guards the destructor and the user of the
    // frame must test ok() first.
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {}
    ~LocalFrame() {
        if (pushed_) {
            env_->PopLocalFrame(nullptr);
        }
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool ok() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

/// Describes and clears the pending Java exception; returns "" when none is pending.
std::string TakeException(JNIEnv* env) {
    jthrowable error = env->ExceptionOccurred();
    if (error == nullptr) {
        return {};
    }
    // Cleared before the lookups below, because JNI forbids most calls while an exception is
    // pending; error itself stays a valid reference.
    env->ExceptionClear();
    std::string text = "Java exception";
    jclass cls = env->GetObjectClass(error);
    jmethodID toString = cls ? env->GetMethodID(cls, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString != nullptr) {
        auto description = static_cast<jstring>(env->CallObjectMethod(error, toString));
        // toString is Java code and may throw as well; the general text is kept then, and that
        // second exception is cleared below.
        if (!env->ExceptionCheck() && description != nullptr) {
            text = FromJavaString(env, description);
        }
        env->ExceptionClear();
        env->DeleteLocalRef(description);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(error);
    return text;
}

// The V at the end asks for a void method, so a Java method that returns something is not matched.
// Null marks a count the host does not take.
const char* SignatureFor(std::size_t argCount) {
    switch (argCount) {
    case 0:
        return "()V";
    case 1:
        return "(Ljava/lang/String;)V";
    case 3:
        return "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    default:
        return nullptr;
    }
}

void JNICALL SendMessageNative(JNIEnv* env, jclass, jstring objectName, jstring method, jstring arg) {
    MessageQueue::Post(FromJavaString(env, objectName), FromJavaString(env, method),
                       FromJavaString(env, arg));
}

} // namespace

// Decodes one code point per pass and re-encodes it as UTF-16. A byte that cannot start a sequence
// becomes U+FFFD and is stepped over alone.
jstring ToJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6) {
            len = 2;
        } else if ((c >> 4) == 0xE) {
            len = 3;
        } else if ((c >> 3) == 0x1E) {
            len = 4;
        }
        if (len > 1) {
            if (i + len > utf8.size()) {
                len = utf8.size() - i; // truncated sequence: one replacement character
            } else {
                // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
                // three, 0x07 for four. E4 B8 AD gives 4, then 0x138, then 0x4E2D.
                cp = c & (0x7F >> len);
                bool valid = true;
                for (std::size_t k = 1; k < len; ++k) {
                    const auto cc = static_cast<unsigned char>(utf8[i + k]);
                    valid = valid && (cc >> 6) == 0x2;
                    cp = (cp << 6) | (cc & 0x3F);
                }
                if (!valid || cp > 0x10FFFF) {
                    cp = 0xFFFD;
                    len = 1;
                }
            }
        }
        // Beyond the basic plane a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, whose
        // top ten bits give D83D and low ten DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return env->NewString(reinterpret_cast<const jchar*>(out.data()), static_cast<jsize>(out.size()));
}

// Null text and a failed GetStringChars both give an empty string. Past that point the characters
// have to be released before returning.
std::string FromJavaString(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (chars == nullptr) {
        return {};
    }
    std::string out;
    for (jsize i = 0; i < length; ++i) {
        char32_t cp = chars[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] < 0xE000) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra ++i skips its
            // second half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD; // a lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    env->ReleaseStringChars(text, chars);
    return out;
}

JniHost::JniHost(JavaVM* vm, const std::string& playerClass) : vm_(vm) {
    JNIEnv* env = Env();
    if (env == nullptr) {
        throw HostError("no Java environment for the host");
    }
    jclass local = env->FindClass(playerClass.c_str());
    if (local == nullptr) {
        const std::string why = TakeException(env);
        throw HostError("host player class '" + playerClass + "' not found: " + why);
    }
    // FindClass returns a local reference, which is valid only for a limited time and on this
    // thread; the global one can be used by later calls and other threads.
    playerClass_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    RegisterNatives(env, playerClass_);
}

JniHost::~JniHost() {
    if (JNIEnv* env = Env(); env != nullptr && playerClass_ != nullptr) {
        env->DeleteGlobalRef(playerClass_);
    }
}

// A JNIEnv belongs to one thread, so it is looked up on each use and not stored. A thread unknown
// to the VM is attached first; null means no environment could be had.
JNIEnv* JniHost::Env() const {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_EDETACHED) {
        if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            return nullptr;
        }
    }
    return env;
}

bool JniHost::RegisterNatives(JNIEnv* env, jclass playerClass) {
    JNINativeMethod methods[] = {
        {const_cast<char*>("sendMessage"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendMessageNative)},
    };
    if (env->RegisterNatives(playerClass, methods, 1) != 0) {
        Log::Error("Host bridge: registering sendMessage failed: {}", TakeException(env));
        return false;
    }
    return true;
}

void JniHost::Invoke(const std::string& method, const std::vector<std::string>& args) {
    const char* signature = SignatureFor(args.size());
    if (signature == nullptr) {
        throw HostError("host method '" + method + "' called with " + std::to_string(args.size()) +
                        " arguments; the host takes none, one or three");
    }
    JNIEnv* env = Env();
    if (env == nullptr) {
        throw HostError("no Java environment for host method '" + method + "'");
    }
    // Room for eight: the activity, its class and three strings make five, and TakeException needs
    // up to three more.
    LocalFrame frame(env, 8);
    if (!frame.ok()) {
        throw HostError("host method '" + method + "': " + TakeException(env));
    }
    // The signature must equal the declared type of the field, so it has to be declared as Object,
    // whatever class the activity has.
    jfieldID field = env->GetStaticFieldID(playerClass_, "currentActivity", "Ljava/lang/Object;");
    if (field == nullptr) {
        throw HostError("host player class has no currentActivity: " + TakeException(env));
    }
    jobject activity = env->GetStaticObjectField(playerClass_, field);
    if (activity == nullptr) {
        throw HostError("no current host activity for method '" + method + "'");
    }
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID id = env->GetMethodID(activityClass, method.c_str(), signature);
    if (id == nullptr) {
        // The returned text is dropped, as the message below names the method and signature, but
        // the pending exception must still be cleared.
        TakeException(env);
        throw HostError(std::string("host activity has no method '") + method + signature + "'");
    }
    jvalue values[3] = {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        values[i].l = ToJavaString(env, args[i]);
        if (values[i].l == nullptr) {
            throw HostError("host method '" + method + "': " + TakeException(env));
        }
    }
    env->CallVoidMethodA(activity, id, values);
    if (env->ExceptionCheck()) {
        throw HostError("host method '" + method + "' threw: " + TakeException(env));
    }
}

} // namespace engine
