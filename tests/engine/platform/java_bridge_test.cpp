/*
 * Checks calls in both directions between C++ and Java without a Java virtual machine: a scripted
 * side supplies the JNIEnv, records calls made to Java and calls native functions back. A test
 * defines the static methods Java should have, finds and calls them through the bridge, then reads
 * the side's record. In the other direction, callNativeAfter() queues a native that runs in a
 * later frame and writes to nativeLog(). The side must be installed after the engine reset and
 * before any lookup, because without an env the bridge finds nothing.
 */
#include "engine/platform/java_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/java_natives.h"
#include "engine/platform/jni_strings.h"
#include "engine/platform/scripted_java_side.h"
#include "tests/engine/platform/temp_dir.h"

namespace {

// Kept outside the fixture because the exported natives are plain functions with a fixed signature
// and get no pointer to the test. Both lists grow together in note(), so inFrame[i] belongs to
// events[i].
struct NativeLog {
    std::vector<std::string> events;  // "method@frame" or "method(arg)@frame"
    std::vector<bool> inFrame;
};
NativeLog& nativeLog() {
    static NativeLog log;
    return log;
}
// The frame number is part of the text, so one comparison checks both order and timing:
// "onSplashClose@30" is a call on frame 30.
void note(const std::string& what) {
    nativeLog().events.push_back(what + "@" + std::to_string(eng::Engine::instance().frameIndex()));
    nativeLog().inFrame.push_back(eng::Engine::instance().inFrame());
}

}  // namespace

// Natives as the game exports them, JNI names and signatures.
extern "C" {
JNIEXPORT void JNICALL Java_org_example_horse_ADSplashActivity_onSplashClose(JNIEnv*, jobject) {
    note("onSplashClose");
}
JNIEXPORT void JNICALL Java_org_example_horse_ADRewardVideoManager_onRewardVideoSuccess(JNIEnv*, jobject) {
    note("onRewardVideoSuccess");
    // A native may call back into Java and ask for more natives.
    eng::ScriptedJavaSide::get().callNativeAfter(0.0, "ADRewardVideoManager", "onRewardVideoCloseComplete");
}
JNIEXPORT void JNICALL Java_org_example_horse_ADRewardVideoManager_onRewardVideoCloseComplete(JNIEnv*, jobject) {
    note("onRewardVideoCloseComplete");
}
JNIEXPORT void JNICALL Java_org_example_horse_APPListManager_setAppList(JNIEnv* env, jobject, jstring list) {
    // The argument is a local reference owned by the side, so the text is copied out and the
    // reference is not freed here.
    note("setAppList(" + eng::jstringToUtf8(env, list) + ")");
    env->NewStringUTF("leaked by the native; the side frees it on return");
}
}

namespace eng {
namespace {

const char* kHelper = "org/example/horse/PlatformHelper";

// Installs the scripted side and registers the four natives above for each test.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::instance().reset();
        // The log is a static object that an engine reset doesn't touch, so it is emptied by hand.
        nativeLog() = {};
        side().install();
        // Natives are registered under class and method name without the package. The function's
        // type also tells whether it takes a string, which the side checks before it calls.
        JavaNatives& n = JavaNatives::get();
        n.add("ADSplashActivity", "onSplashClose", &Java_org_example_horse_ADSplashActivity_onSplashClose);
        n.add("ADRewardVideoManager", "onRewardVideoSuccess",
              &Java_org_example_horse_ADRewardVideoManager_onRewardVideoSuccess);
        n.add("ADRewardVideoManager", "onRewardVideoCloseComplete",
              &Java_org_example_horse_ADRewardVideoManager_onRewardVideoCloseComplete);
        n.add("APPListManager", "setAppList", &Java_org_example_horse_APPListManager_setAppList);
    }
    void TearDown() override { Engine::instance().reset(); }

    // Fetched anew at every use, since a reset removes the old object and a stored reference would
    // dangle.
    ScriptedJavaSide& side() { return ScriptedJavaSide::get(); }
    JavaBridge& bridge() { return JavaBridge::get(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(1.f / 60.f);
    }
    // Checks that a call left nothing behind: no local references, no character buffers from
    // GetStringUTFChars() still held, and no pending exception, with which most JNI functions must
    // not be called.
    void expectClean() {
        EXPECT_EQ(side().liveLocalRefs(), 0u);
        EXPECT_EQ(side().heldUtfChars(), 0u);
        EXPECT_FALSE(side().env()->ExceptionCheck());
    }
};

TEST_F(JavaBridgeTest, MissingMethodsAreReportedAndNeverCalled) {
    side().define("showBanner", "()V");
    LogCapture logs;
    struct Case {
        const char* cls;
        const char* method;
        const char* sig;
        bool missing;
    } cases[] = {
        {kHelper, "showBanner", "()V", false},
        {"org.example.horse.PlatformHelper", "showBanner", "()V", false},  // dots work too
        {kHelper, "showBanner", "(Ljava/lang/String;)V", true},            // other signature
        {kHelper, "onMore", "()V", true},                                  // never defined
        {"", "showBanner", "()V", true},                                   // no class
    };
    // JNI reports an unknown class or method by raising an exception, so a failed lookup has to
    // clear it and free the class reference just as a successful one does.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.sig);
        JavaMethod m = bridge().findStaticMethod(c.cls, c.method, c.sig);
        EXPECT_EQ(m.missing(), c.missing);
        expectClean();
    }
    EXPECT_TRUE(logs.contains("missing Java method org/example/horse/PlatformHelper.onMore ()V"));

    JavaMethod missing = bridge().findStaticMethod(kHelper, "onMore", "()V");
    // A missing handle can be used without a check: callVoid() returns false, callString() returns
    // an empty string, and nothing reaches the Java side.
    EXPECT_FALSE(bridge().callVoid(missing));
    EXPECT_EQ(bridge().callString(missing), "");
    EXPECT_TRUE(side().calls().empty());

    // An undefined method stops working for handles found earlier.
    JavaMethod banner = bridge().findStaticMethod(kHelper, "showBanner", "()V");
    // The handle itself was found and stays valid to hold; the call is what fails.
    side().undefine("showBanner", "()V");
    EXPECT_FALSE(bridge().callVoid(banner));
    expectClean();

    // Without an env everything is missing.
    bridge().setEnv(nullptr);
    // The method is defined again, so that the missing env is the one reason the lookup fails.
    side().define("showBanner", "()V");
    EXPECT_TRUE(bridge().findStaticMethod(kHelper, "showBanner", "()V").missing());
}

TEST_F(JavaBridgeTest, CallVoidRecordsClassMethodSignatureArgumentsAndFrameTime) {
    side().define("onApp", "(Ljava/lang/String;)V");
    side().define("showSplash", "()V");
    // Moves away from frame 0, so that the recorded frame and time differ from their starting
    // values.
    frames(3);
    JavaMethod onApp = bridge().findStaticMethod(kHelper, "onApp", "(Ljava/lang/String;)V");
    JavaMethod splash = bridge().findStaticMethod(kHelper, "showSplash", "()V");
    // The text with a NUL needs its length of 10, or it would end after "nul". The last entry
    // starts with a byte that is not valid UTF-8.
    const std::string args[] = {"com.example.app", "", "马 🐴 ü", std::string("nul\0inside", 10), "\xff bad utf8"};
    for (const std::string& a : args) EXPECT_TRUE(bridge().callVoid(onApp, a));
    EXPECT_TRUE(bridge().callVoid(splash));
    expectClean();

    ASSERT_EQ(side().calls().size(), 6u);
    const JavaCall& first = side().calls()[0];
    EXPECT_EQ(first.className, kHelper);
    EXPECT_EQ(first.method, "onApp");
    EXPECT_EQ(first.signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(first.frame, 3u);
    EXPECT_DOUBLE_EQ(first.time, Engine::instance().time());
    // The first four texts must come back byte for byte, also the empty one and the one with a NUL
    // inside. The fifth can't and is checked on its own.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(side().calls()[i].args, std::vector<std::string>{args[i]}) << i;
    EXPECT_EQ(side().calls()[4].args[0], "\xEF\xBF\xBD bad utf8");  // a bad byte becomes U+FFFD
    EXPECT_TRUE(side().calls()[5].args.empty());
    EXPECT_EQ(side().callCount("onApp"), 5u);
    EXPECT_EQ(side().callsTo("showSplash").size(), 1u);
}

TEST_F(JavaBridgeTest, CallStringAnswersUtf8AndNullBecomesEmpty) {
    side().define("getLanguage", "()Ljava/lang/String;", std::string("zh"));
    side().define("getBannerHeight", "()Ljava/lang/String;");  // answers null
    side().define("getSDPictures", "()Ljava/lang/String;", std::string("/sd/马🐴.png"));
    JavaMethod lang = bridge().findStaticMethod(kHelper, "getLanguage", "()Ljava/lang/String;");
    JavaMethod height = bridge().findStaticMethod(kHelper, "getBannerHeight", "()Ljava/lang/String;");
    JavaMethod pics = bridge().findStaticMethod(kHelper, "getSDPictures", "()Ljava/lang/String;");
    EXPECT_EQ(bridge().callString(lang), "zh");
    EXPECT_EQ(bridge().callString(height), "");
    EXPECT_EQ(bridge().callString(pics), "/sd/马🐴.png");
    // Defining a method again replaces its answer, and the handle found before sees the new one.
    // The call count goes on, so it is 2 at the end.
    side().define("getLanguage", "()Ljava/lang/String;", std::string("en"));
    EXPECT_EQ(bridge().callString(lang), "en");
    expectClean();
    EXPECT_EQ(side().callCount("getLanguage"), 2u);
}

TEST_F(JavaBridgeTest, CallsThatDoNotFitTheSignatureAreRefused) {
    side().define("getLanguage", "()Ljava/lang/String;", std::string("zh"));
    side().define("onApp", "(Ljava/lang/String;)V");
    side().define("setLevel", "(I)V");
    JavaMethod lang = bridge().findStaticMethod(kHelper, "getLanguage", "()Ljava/lang/String;");
    JavaMethod onApp = bridge().findStaticMethod(kHelper, "onApp", "(Ljava/lang/String;)V");
    JavaMethod level = bridge().findStaticMethod(kHelper, "setLevel", "(I)V");
    // The lookup succeeds even though the bridge passes strings only; the refusal must come from
    // the call.
    ASSERT_FALSE(level.missing());
    LogCapture logs;
    EXPECT_FALSE(bridge().callVoid(lang));         // returns a String
    EXPECT_FALSE(bridge().callVoid(onApp));        // one argument short
    EXPECT_FALSE(bridge().callVoid(onApp, "a", "b"));
    EXPECT_FALSE(bridge().callVoid(level, "3"));   // not a String parameter
    EXPECT_EQ(bridge().callString(onApp, "a"), "");  // returns void
    // JNI itself does not compare arguments with the signature, and a mismatch there is undefined
    // behaviour. The bridge therefore has to refuse before the call, so nothing is recorded.
    EXPECT_TRUE(side().calls().empty());
    EXPECT_TRUE(logs.contains("does not fit"));
    expectClean();
}

TEST_F(JavaBridgeTest, JavaExceptionsAreClearedAndLogged) {
    side().define("showInterstitial", "()V");
    side().define("getLanguage", "()Ljava/lang/String;", std::string("zh"));
    // The side records the call and then raises the exception, as a Java method that fails halfway
    // would.
    side().setThrows("showInterstitial", "()V", true);
    side().setThrows("getLanguage", "()Ljava/lang/String;", true);
    LogCapture logs;
    EXPECT_FALSE(bridge().callVoid(bridge().findStaticMethod(kHelper, "showInterstitial", "()V")));
    // "zh" is defined as the answer, but after an exception the result can't be used and the
    // string is empty.
    EXPECT_EQ(bridge().callString(bridge().findStaticMethod(kHelper, "getLanguage", "()Ljava/lang/String;")), "");
    EXPECT_TRUE(logs.contains("raised a Java exception"));
    EXPECT_EQ(side().calls().size(), 2u);  // the calls did happen
    expectClean();
}

TEST_F(JavaBridgeTest, ModifiedUtf8OnTheWire) {
    JNIEnv* env = side().env();
    // Five bytes: the NUL and the four UTF-8 bytes of U+1F434. Without the length the literal
    // would count as empty.
    jstring s = utf8ToJstring(env, std::string("\0🐴", 5));
    const char* chars = env->GetStringUTFChars(s, nullptr);
    // Modified UTF-8 writes NUL as two bytes, so the text can still end at a plain zero. U+1F434
    // is split into the surrogates D83D and DC34, and each takes three bytes: ED A0 BD and ED B0
    // B4.
    EXPECT_EQ(std::string(chars), "\xC0\x80\xED\xA0\xBD\xED\xB0\xB4");  // NUL, then two surrogate halves
    // 2 bytes for the NUL and 3 for each surrogate make 8, against 5 in ordinary UTF-8.
    EXPECT_EQ(env->GetStringUTFLength(s), 8);
    // Each GetStringUTFChars() needs this call; heldUtfChars() in expectClean() would otherwise
    // not be 0.
    env->ReleaseStringUTFChars(s, chars);
    EXPECT_EQ(jstringToUtf8(env, s), std::string("\0🐴", 5));
    EXPECT_EQ(jstringToUtf8(env, nullptr), "");
    EXPECT_EQ(jstringToUtf8(nullptr, s), "");
    env->DeleteLocalRef(s);
    expectClean();
    // Unpaired surrogates and stray bytes from the Java side become U+FFFD.
    EXPECT_EQ(modifiedUtf8ToUtf8("\xED\xA0\xBD" "a\x80"), "\xEF\xBF\xBD" "a\xEF\xBF\xBD");
}

TEST_F(JavaBridgeTest, VariadicJniCallsAsGameCodeWritesThem) {
    side().define("onApp", "(Ljava/lang/String;)V");
    // Mixes an int, a boolean and a String, so the side must walk the signature to read the
    // arguments correctly.
    side().define("pick", "(IZLjava/lang/String;)Ljava/lang/String;", std::string("ok"));
    JNIEnv* env = side().env();
    jclass cls = env->FindClass(kHelper);
    jmethodID onApp = env->GetStaticMethodID(cls, "onApp", "(Ljava/lang/String;)V");
    jmethodID pick = env->GetStaticMethodID(cls, "pick", "(IZLjava/lang/String;)Ljava/lang/String;");
    jstring arg = env->NewStringUTF("pkg.one");
    env->CallStaticVoidMethod(cls, onApp, arg);
    // The compiler can't check variadic arguments against the Java signature. The side takes each
    // type from the signature and records it as text: 7 becomes "7" and JNI_TRUE becomes "true".
    jobject answer = env->CallStaticObjectMethod(cls, pick, 7, JNI_TRUE, arg);
    EXPECT_EQ(jstringToUtf8(env, static_cast<jstring>(answer)), "ok");
    // These references were made outside any native call, so no return to Java frees them and the
    // test has to.
    env->DeleteLocalRef(answer);
    env->DeleteLocalRef(arg);
    env->DeleteLocalRef(cls);
    expectClean();
    ASSERT_EQ(side().calls().size(), 2u);
    EXPECT_EQ(side().calls()[0].args, std::vector<std::string>{"pkg.one"});
    EXPECT_EQ(side().calls()[1].args, (std::vector<std::string>{"7", "true", "pkg.one"}));
}

TEST_F(JavaBridgeTest, DelayedNativeCallbackArrivesOnTheRightFrame) {
    side().define("showSplash", "()V");
    // The hook runs while callVoid() is still on the stack, so the native is already queued when
    // the call returns. This is how a splash screen that closes after half a second is played.
    side().onCall("showSplash", "()V", [this](const JavaCall& call) {
        EXPECT_EQ(call.method, "showSplash");
        side().callNativeAfter(0.5, "ADSplashActivity", "onSplashClose");
    });
    EXPECT_TRUE(bridge().callVoid(bridge().findStaticMethod(kHelper, "showSplash", "()V")));
    EXPECT_EQ(side().pendingNativeCalls(), 1u);
    // At 60 frames a second, 0.5 s is 30 frames. After 29 the time is about 0.483 s, so nothing
    // may have arrived.
    frames(29);
    EXPECT_TRUE(nativeLog().events.empty());
    frames(1);  // time 0.5
    EXPECT_EQ(nativeLog().events, std::vector<std::string>{"onSplashClose@30"});
    EXPECT_TRUE(nativeLog().inFrame[0]);
    // Another second passes without a second event: a queued native runs once.
    frames(60);
    EXPECT_EQ(nativeLog().events.size(), 1u);
    expectClean();
}

TEST_F(JavaBridgeTest, NativeOrderStringArgumentAndLocalReferences) {
    frames(10);
    // 0.05 s is three frames, so from frame 10 this call is due on frame 13. It is queued first
    // but runs after the one with no delay, because due time goes before request order.
    side().callNativeAfter(0.05, "APPListManager", "setAppList", "com.a,com.b,马");
    side().callNativeAfter(0.0, "ADRewardVideoManager", "onRewardVideoSuccess");
    side().callNativeAfter(0.05, "ADSplashActivity", "onSplashClose");  // same due time: request order
    frames(1);
    // The native that asked for another one with delay 0 gets it on the next frame.
    EXPECT_EQ(nativeLog().events, std::vector<std::string>{"onRewardVideoSuccess@11"});
    // Frame 12 brings the native asked for from inside the other one, and frame 13 the two that
    // were queued with 0.05 s.
    frames(3);
    EXPECT_EQ(nativeLog().events, (std::vector<std::string>{"onRewardVideoSuccess@11", "onRewardVideoCloseComplete@12",
                                                            "setAppList(com.a,com.b,马)@13", "onSplashClose@13"}));
    expectClean();  // the native's own leftover reference was freed when it returned
}

TEST_F(JavaBridgeTest, UnregisteredOrMismatchedNativesAreSkipped) {
    LogCapture logs;
    // Three natives that can't be called: one never registered, one short of its string, one with
    // a string too many. Each is logged and skipped, and the frame goes on with the next.
    side().callNativeAfter(0.0, "ADBannerManager", "onBannerSuccess");
    side().callNativeAfter(0.0, "APPListManager", "setAppList");                // needs a string
    side().callNativeAfter(0.0, "ADSplashActivity", "onSplashClose", "extra");  // takes none
    frames(1);
    EXPECT_TRUE(nativeLog().events.empty());
    EXPECT_TRUE(logs.contains("no native registered for ADBannerManager.onBannerSuccess"));
    EXPECT_TRUE(logs.contains("registered with a string argument"));
    EXPECT_TRUE(logs.contains("registered without a string argument"));
    // callNative() runs the function at once, without a frame. That it works shows the refused
    // call before it did not harm the registration.
    EXPECT_TRUE(side().callNative("ADSplashActivity", "onSplashClose"));
    EXPECT_EQ(nativeLog().events.size(), 1u);
    expectClean();
}

TEST_F(JavaBridgeTest, AHandleOutlivingItsEnvIsRefused) {
    side().define("showBanner", "()V");
    JavaMethod m = bridge().findStaticMethod(kHelper, "showBanner", "()V");
    Engine::instance().reset();  // the side and its env are gone
    LogCapture logs;
    // The new side defines the same class, method and signature, so the name alone would make the
    // old handle look usable. It must be refused because it belongs to the env that is gone; its
    // ids mean nothing to the new one.
    ScriptedJavaSide::get().install();
    ScriptedJavaSide::get().define("showBanner", "()V");
    EXPECT_FALSE(JavaBridge::get().callVoid(m));
    EXPECT_TRUE(ScriptedJavaSide::get().calls().empty());
    EXPECT_TRUE(logs.contains("its Java env is gone"));
}

TEST(JniNamesTest, SymbolNamesFollowTheJniRule) {
    // Dots and slashes in the package both become "_", so a real underscore has to be written "_1"
    // to stay distinct. Other characters become "_0" and four lower-case hex digits: "$" gives
    // "_00024", and "é", U+00E9, gives "_000e9". With the separator before the method name, that
    // last row shows two underscores in a row. An empty package adds no separator of its own.
    struct Case {
        const char* package;
        const char* cls;
        const char* method;
        const char* symbol;
    } cases[] = {
        {"org.example.horse", "ADSplashActivity", "onSplashClose", "Java_org_example_horse_ADSplashActivity_onSplashClose"},
        {"org/example/horse", "APPListManager", "setAppList", "Java_org_example_horse_APPListManager_setAppList"},
        {"org.example.horse_care", "AD_Manager", "on_close", "Java_org_example_horse_1care_AD_1Manager_on_1close"},
        {"", "Main", "run", "Java_Main_run"},
        {"p", "Outer$Inner", "m", "Java_p_Outer_00024Inner_m"},
        {"p", "C", "é", "Java_p_C__000e9"},
    };
    for (const Case& c : cases) EXPECT_EQ(jniSymbolName(c.package, c.cls, c.method), c.symbol) << c.symbol;
}

}  // namespace
}  // namespace eng
