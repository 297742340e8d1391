// Runs the JNI host against a real JVM and a small Java test activity.
#include "engine/host/JniHost.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

// Set once by JvmEnvironment before the first test and used until the program ends.
JavaVM* gVm = nullptr;

// GetEnv yields an environment only on a thread attached to the JVM. JNI_CreateJavaVM attaches the
// thread that calls it, and the tests run on that same thread.
JNIEnv* Env() {
    JNIEnv* env = nullptr;
    gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

/// One JVM for the whole program: a process can create only one.
class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The option stores a bare pointer to these characters, so the string must outlive the
        // options array.
        static std::string classPath = std::string("-Djava.class.path=") + MINIBOX_JNI_CLASSES;
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        // Must equal the number of entries in options.
        args.nOptions = 2;
        args.options = options;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&gVm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }
};

// Registered during static initialisation, so it is in place before the tests start. GoogleTest
// takes ownership of the environment and deletes it.
const auto* const gJvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// Fetches the calls the test activity has recorded, as one string. SetUp throws the result away so
// that a test sees only its own calls.
std::string TakeCalls() {
    JNIEnv* env = Env();
    jclass cls = env->FindClass("com/minibox/test/TestActivity");
    jmethodID take = env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, take));
    std::string out = engine::FromJavaString(env, text);
    // This thread never returns to Java, so the JVM would not free local references by itself and
    // they would pile up over the tests.
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
    return out;
}

// Puts a new activity, or null, into the static field through which the host finds its activity.
void SetActivity(bool present) {
    JNIEnv* env = Env();
    jclass player = env->FindClass("com/minibox/player/MiniboxPlayer");
    jfieldID field = env->GetStaticFieldID(player, "currentActivity", "Ljava/lang/Object;");
    jobject activity = nullptr;
    if (present) {
        jclass cls = env->FindClass("com/minibox/test/TestActivity");
        activity = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
        env->DeleteLocalRef(cls);
    }
    // The static field keeps its own reference, so the activity stays alive when the local one is
    // deleted below.
    env->SetStaticObjectField(player, field, activity);
    env->DeleteLocalRef(activity);
    env->DeleteLocalRef(player);
}

// Records each message and, for RewardCallBack, the thread on which the handler ran.
struct Receiver : engine::Component {
    std::vector<std::string> got;
    std::thread::id thread;
    void Awake() override {
        RegisterMessage("RewardCallBack", [this](const std::string& arg) {
            got.push_back(arg);
            thread = std::this_thread::get_id();
        });
        RegisterMessage("setEmail", [this](const std::string& arg) { got.push_back("email " + arg); });
    }
};

class JniHostTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on without a
        // JVM.
        ASSERT_NE(gVm, nullptr);
        SetActivity(true);
        TakeCalls();
        host = std::make_unique<engine::JniHost>(gVm);
        LoadScene([](engine::Scene&) {});
    }
    std::unique_ptr<engine::JniHost> host;
};

TEST_F(JniHostTest, CallsTheActivityByNameInEachForm) {
    host->Call("ShowYS");
    // The last character needs four bytes in UTF-8 but a surrogate pair in Java. JNI's modified
    // UTF-8 encodes it differently from standard UTF-8, so plain bytes handed to NewStringUTF
    // would not carry it across.
    host->Call("Echo", "客服 ✓ 𝄞"); // outside the basic plane too
    host->Call("SetEmail", "btn-email", "setEmail", "-1");
    // Calls are separated by a bar, the name by a colon and the arguments by commas.
    EXPECT_EQ(TakeCalls(), "ShowYS|Echo:客服 ✓ 𝄞|SetEmail:btn-email,setEmail,-1");
}

TEST_F(JniHostTest, AJavaExceptionBecomesAHostErrorAndIsCleared) {
    try {
        host->Call("Refuse");
        FAIL() << "no HostError";
    } catch (const engine::HostError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("refused by host"));
    }
    // Most JNI functions must not be called while an exception is pending, so the host has to
    // clear it before it throws its own.
    EXPECT_FALSE(Env()->ExceptionCheck());
    host->Call("ShowYS"); // the bridge still works
    EXPECT_EQ(TakeCalls(), "ShowYS");
}

TEST_F(JniHostTest, MissingMethodsAndActivityAreHostErrors) {
    EXPECT_THROW(host->Call("NoSuchMethod"), engine::HostError);
    // ShowYS exists only without arguments. With one or two strings the signature does not match,
    // which counts as a missing method.
    EXPECT_THROW(host->Call("ShowYS", "unexpected argument"), engine::HostError);
    EXPECT_THROW(host->Invoke("ShowYS", {"a", "b"}), engine::HostError);
    EXPECT_FALSE(Env()->ExceptionCheck());
    SetActivity(false);
    // With no current activity even a method that worked before must fail with a HostError.
    EXPECT_THROW(host->Call("ShowYS"), engine::HostError);
}

TEST_F(JniHostTest, ACallLeavesNoLocalReferenceBehind) {
    // The activity keeps its argument only weakly: if the bridge leaked its local reference to the Java
    // string, the string would stay reachable from this (attached, never returning) thread and survive
    // collection.
    host->Call("Hold", std::string("held text"));
    JNIEnv* env = Env();
    jclass cls = env->FindClass("com/minibox/test/TestActivity");
    jmethodID collected = env->GetStaticMethodID(cls, "heldCollected", "()Z");
    EXPECT_TRUE(env->CallStaticBooleanMethod(cls, collected));
    env->DeleteLocalRef(cls);
}

TEST_F(JniHostTest, ARewardSentFromAJavaThreadRunsOnTheMainThreadNextFrame) {
    // The name must match the object to which the Java side sends its reward.
    auto* receiver = engine::GameObject::Create("ShowADManager")->AddComponent<Receiver>();
    host->Call("ShowVideo");
    // Nothing may arrive during the call itself. The single Step below must then deliver it, so
    // the message has to be queued by the time ShowVideo returns.
    EXPECT_TRUE(receiver->got.empty());
    Step();
    ASSERT_THAT(receiver->got, testing::ElementsAre("watched"));
    // The handler must run on the thread that steps the world, not on the Java thread that sent
    // the message.
    EXPECT_EQ(receiver->thread, std::this_thread::get_id());

    host->Call("SetEmail", "ShowADManager", "setEmail", "-1");
    Step();
    // The handler adds "email " in front, so the Java side answered with "support".
    EXPECT_EQ(receiver->got.back(), "email support");
}

} // namespace
