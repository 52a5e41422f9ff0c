/*
 * Starts a JVM inside the test process and lets a driver's game talk to it in place of the
 * scripted Java side. useJvm() hands the driver's answers to TestSide and puts the JNIEnv into the
 * driver's setup; calls then come back through the exported recordCall native into jvmCalls(),
 * while JvmPump runs what the Java side has posted. Exceptions and -Xcheck:jni warnings gather in
 * jvmErrors(). startJvm() has to succeed before the other helpers are used, because they read the
 * class and method IDs that create() stores in the one Jvm object. A build without a JDK gets
 * functions that do nothing and a startJvm() that asks for a skip.
 */
#include "tests/jvm/jvm_side.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/platform/jni_strings.h"

// The JVM reads (and writes) memory that the leak checker's stop-the-world scan cannot walk, so
// the scan crashes at exit; this binary runs without it under AddressSanitizer (the game's code
// is leak-checked by the other test binaries, which run the same paths on the scripted side).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace jvmtest {

std::vector<eng::JavaCall>& jvmCalls() {
    static std::vector<eng::JavaCall> calls;
    return calls;
}

std::vector<std::string>& jvmErrors() {
    static std::vector<std::string> errors;
    return errors;
}

std::string describeCall(const eng::JavaCall& c) {
    // Arguments are quoted but not escaped: {"7", "en"} appends ` ("7", "en")`, and a call without
    // arguments ends after its signature.
    std::string out =
        "frame " + std::to_string(c.frame) + ": " + c.className + "." + c.method + " " + c.signature;
    if (!c.args.empty()) {
        out += " (";
        for (size_t i = 0; i < c.args.size(); ++i) out += (i ? ", \"" : "\"") + c.args[i] + "\"";
        out += ")";
    }
    return out;
}

}  // namespace jvmtest

#if defined(HC_HAVE_JNI_H) && defined(HC_JVM_LIBRARY) && defined(HC_JVM_CLASSES)

namespace jvmtest {
namespace {

// TestSide's class (a global reference) and the methods the test calls.
struct TestSideClass {
    // The global reference keeps the class loaded, and the method IDs below are valid only as long
    // as it is.
    jclass cls = nullptr;
    jmethodID answer = nullptr, runDue = nullptr, staticMethods = nullptr, nativeMethods = nullptr,
              callNative = nullptr;
};

// State shared by the whole process: create() fills vm and side, startJvm() stores the result in
// start, and the teardown empties vm and start. vm can be set while start.env is null, when a step
// after the JVM's creation failed; the JVM still has to be destroyed then.
struct Jvm {
    JavaVM* vm = nullptr;
    JvmStart start;
    TestSideClass side;
};

Jvm& jvm() {
    static Jvm j;
    return j;
}

// The JVM's own messages, passed on to stderr; a warning of -Xcheck:jni (a JNI call the game
// or the test made wrongly) also goes to jvmErrors(), so that the test fails.
jint JNICALL jvmPrint(FILE*, const char* format, va_list args) {
    // The JVM may print from several threads and may build one line out of several calls, so the
    // unfinished line is kept between calls and guarded by the mutex.
    static std::mutex mutex;
    static std::string line;
    char buffer[4096];
    // A message longer than 4095 characters is cut in the buffer, but n is the length of the whole
    // message, which is what the JVM expects back from a vfprintf.
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (n <= 0) return n;
    std::lock_guard<std::mutex> lock(mutex);
    std::fputs(buffer, stderr);
    line += buffer;
    // Only finished lines are looked at. "WARNING in na" followed by "tive method: x\nrest" gives
    // one error, and "rest" waits in `line` for its own newline.
    for (size_t end; (end = line.find('\n')) != std::string::npos; line.erase(0, end + 1))
        if (line.rfind("WARNING in native method", 0) == 0)
            jvmErrors().push_back("-Xcheck:jni: " + line.substr(0, end));
    return n;
}

// Leaves skip false and env null, so a JDK that is present but does not work fails the route test
// instead of skipping it.
JvmStart failed(const std::string& why) {
    JvmStart s;
    s.why = why;
    return s;
}

// Runs once, from startJvm(). Each step that fails returns early with its reason; vm and side are
// written straight into jvm(), while the JvmStart is only returned and stored by the caller.
JvmStart create() {
    const char* library = HC_JVM_LIBRARY;
    // The library's path is fixed when the binary is built, so the machine running it may not have
    // the file. That is a reason to skip, unlike a library that exists but cannot be opened.
    if (::access(library, R_OK) != 0) {
        JvmStart s;
        s.skip = true;
        s.why = std::string("no JDK installed: the build's JDK has no ") + library;
        return s;
    }
    // RTLD_LOCAL keeps the library's symbols out of the global lookup, which is why the entry
    // point is fetched through this handle. The handle stays open because the JVM's code must
    // remain mapped.
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return failed(std::string("dlopen ") + library + ": " + ::dlerror());
    using CreateFn = jint (*)(JavaVM**, void**, void*);
    auto createVm = reinterpret_cast<CreateFn>(::dlsym(handle, "JNI_CreateJavaVM"));
    if (!createVm) return failed(std::string(library) + " has no JNI_CreateJavaVM");

    std::string classPath = std::string("-Djava.class.path=") + HC_JVM_CLASSES;
    // Small and quiet: little heap, one collector thread, no perf data file in /tmp, the
    // process's signals (SIGINT, SIGTERM) left to the test runner; every JNI call checked.
    std::vector<std::string> options = {
        classPath,          "-Xmx64m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData", "-Xrs",    "-Xcheck:jni"};
    // One slot more than the seven strings: the eighth carries the print hook, with its function
    // pointer in extraInfo. The optionStrings point into `options`, so that vector must not change
    // before createVm returns.
    std::vector<JavaVMOption> vmOptions(options.size() + 1);
    for (size_t i = 0; i < options.size(); ++i) vmOptions[i].optionString = options[i].data();
    char hook[] = "vfprintf";
    vmOptions.back().optionString = hook;
    vmOptions.back().extraInfo = reinterpret_cast<void*>(&jvmPrint);
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the JVM does not know makes the creation fail, so a check such as -Xcheck:jni
    // cannot be dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;

    Jvm& j = jvm();
    JNIEnv* env = nullptr;
    // The calling thread becomes the JVM's main thread and env belongs to it alone, hence the rule
    // that startJvm() is called on the main thread.
    const jint rc = createVm(&j.vm, reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK || !env) return failed("JNI_CreateJavaVM answered " + std::to_string(rc));

    jclass local = env->FindClass("org/horsecare/game/TestSide");
    // FindClass leaves a Java exception pending when it answers null; takeException() both clears
    // it and supplies the detail for the message.
    if (!local) {
        return failed("the test's Java classes are not in " + std::string(HC_JVM_CLASSES) + ": " +
                      takeException(env));
    }
    TestSideClass& side = j.side;
    side.cls = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    // The signatures must match TestSide's declarations exactly. answer takes three strings and
    // two doubles (DD), in the order in which useJvm() passes them.
    side.answer = env->GetStaticMethodID(side.cls, "answer",
                                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;DD)V");
    side.runDue = env->GetStaticMethodID(side.cls, "runDue", "()V");
    side.staticMethods =
        env->GetStaticMethodID(side.cls, "staticMethods", "(Ljava/lang/String;)[Ljava/lang/String;");
    side.nativeMethods =
        env->GetStaticMethodID(side.cls, "nativeMethods", "(Ljava/lang/String;)[Ljava/lang/String;");
    side.callNative = env->GetStaticMethodID(
        side.cls, "callNative", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    if (!side.answer || !side.runDue || !side.staticMethods || !side.nativeMethods || !side.callNative)
        return failed("TestSide lacks a method the test calls: " + takeException(env));
    JvmStart s;
    s.env = env;
    return s;
}

// Destroys the JVM once every test of the process has run.
class JvmTeardown : public ::testing::Environment {
  public:
    void TearDown() override {
        Jvm& j = jvm();
        if (!j.vm) return;
        // The reference is released first, because env can no longer be used once DestroyJavaVM
        // has run.
        if (j.start.env && j.side.cls) j.start.env->DeleteGlobalRef(j.side.cls);
        j.vm->DestroyJavaVM();
        j.vm = nullptr;
        // With env null again, a JvmPump that still gets a frame returns at its null check.
        j.start = JvmStart{};
    }
};

// Registered during static initialization, before the tests run; googletest takes ownership of the
// object. The variable exists only to make the registration happen.
const auto* const kTeardown = ::testing::AddGlobalTestEnvironment(new JvmTeardown);

// Does nothing when no exception is pending, so it can follow a Java call unconditionally.
void noteException(JNIEnv* env, const std::string& where) {
    std::string what = takeException(env);
    if (!what.empty()) jvmErrors().push_back(where + ": " + what);
}

}  // namespace

const JvmStart& startJvm() {
    Jvm& j = jvm();
    // The static's initializer runs create() once, even if it fails: later calls answer the same
    // failure without another attempt. The result lives in j.start, not in the static, so that the
    // teardown can reset it.
    static const bool created = [&j] {
        j.start = create();
        return true;
    }();
    (void)created;
    return j.start;
}

std::string takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return "";
    // The exception is fetched before it is cleared, and cleared before the calls below, since JNI
    // forbids most calls while one is pending.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    jclass cls = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    std::string out =
        env->ExceptionCheck() ? "(an exception that cannot say what it is)" : eng::jstringToUtf8(env, text);
    // toString() may itself have thrown; this second clear makes sure that nothing is pending on
    // return.
    env->ExceptionClear();
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(thrown);
    return out;
}

void useJvm(drive::Driver& d, JNIEnv* env) {
    const drive::ScriptedJavaAnswers& a = d.answers();
    std::string picture = a.picturePath.value_or("");
    // A relative "pics/a.png" with the data folder "/tmp/x" becomes "/tmp/x/pics/a.png"; an
    // absolute or empty path stays as it is. The driver's dataDir must therefore be set before
    // useJvm() is called.
    if (!picture.empty() && picture.front() != '/') {
        std::string dir = d.setup().dataDir;
        if (!dir.empty() && dir.back() != '/') dir += '/';
        picture = dir + picture;
    }
    jstring height = eng::utf8ToJstring(env, a.bannerHeight.value_or(""));
    jstring language = eng::utf8ToJstring(env, a.language.value_or(""));
    jstring path = eng::utf8ToJstring(env, picture);
    const TestSideClass& side = jvm().side;
    // A delay that is not set travels as -1, because a Java double cannot be missing.
    env->CallStaticVoidMethod(side.cls, side.answer, height, language, path,
                              a.splashCloseDelay.value_or(-1.0), a.bannerLoadDelay.value_or(-1.0));
    env->DeleteLocalRef(height);
    env->DeleteLocalRef(language);
    env->DeleteLocalRef(path);
    // Emptied before noteException() looks at the call above, so that an exception from
    // TestSide.answer stays in the new list. The DeleteLocalRef calls in between are allowed while
    // it is pending.
    jvmCalls().clear();
    jvmErrors().clear();
    noteException(env, "TestSide.answer");

    d.setup().javaEnv = env;
    // The earlier hook is copied into the new one and still runs, after the pump's service has
    // been requested. The request is repeated in each frame, so a new engine run gets its pump
    // too.
    std::function<void()> previous = d.hooks().beforeFrame;
    d.hooks().beforeFrame = [previous] {
        eng::Engine::instance().service<JvmPump>();
        if (previous) previous();
    };
}

void JvmPump::framePosted(float) {
    JNIEnv* env = startJvm().env;
    if (!env) return;
    env->CallStaticVoidMethod(jvm().side.cls, jvm().side.runDue);
    // No Java caller stands above this call to catch anything, and an exception left pending would
    // spoil the next JNI call.
    noteException(env, "a call the Java side posted to the main thread");
}

std::vector<std::string> describeClass(JNIEnv* env, const char* listing, const std::string& className) {
    const TestSideClass& side = jvm().side;
    // Any listing other than "nativeMethods" selects staticMethods.
    jmethodID method = std::string(listing) == "nativeMethods" ? side.nativeMethods : side.staticMethods;
    jstring name = eng::utf8ToJstring(env, className);
    auto array = static_cast<jobjectArray>(env->CallStaticObjectMethod(side.cls, method, name));
    const bool thrown = env->ExceptionCheck();
    env->DeleteLocalRef(name);
    std::vector<std::string> out;
    // An empty result can mean an exception, which is noted, or a null array without one, which
    // adds nothing to jvmErrors().
    if (thrown || !array) {
        noteException(env, std::string("TestSide.") + listing + " " + className);
        return out;
    }
    for (jsize i = 0, n = env->GetArrayLength(array); i < n; ++i) {
        auto entry = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(eng::jstringToUtf8(env, entry));
        // Released in each round, as local references would otherwise pile up with the length of
        // the array.
        env->DeleteLocalRef(entry);
    }
    env->DeleteLocalRef(array);
    return out;
}

std::string callNativeFromJava(JNIEnv* env, const std::string& className, const std::string& method,
                               const std::string& arg) {
    const TestSideClass& side = jvm().side;
    jstring cls = eng::utf8ToJstring(env, className);
    jstring name = eng::utf8ToJstring(env, method);
    jstring value = eng::utf8ToJstring(env, arg);
    auto answer =
        static_cast<jstring>(env->CallStaticObjectMethod(side.cls, side.callNative, cls, name, value));
    // The exception becomes the return value and does not go to jvmErrors(), so a test can expect
    // one.
    std::string out = env->ExceptionCheck() ? takeException(env) : eng::jstringToUtf8(env, answer);
    if (answer) env->DeleteLocalRef(answer);
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(value);
    return out;
}

}  // namespace jvmtest

// The natives of the test's own Java class, resolved by the JVM by their JNI names like the
// game's, and the mark that makes System.loadLibrary("horsecare") find the game in this program.
extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad_horsecare(JavaVM*, void*) {
    // For a library built into the program the JVM requires at least version 1.8 here; a lower
    // answer makes loadLibrary fail.
    return JNI_VERSION_1_8;
}

JNIEXPORT void JNICALL Java_org_horsecare_game_TestSide_recordCall(JNIEnv* env, jclass, jstring cls,
                                                                   jstring method, jstring signature,
                                                                   jobjectArray args) {
    eng::JavaCall call;
    call.className = eng::jstringToUtf8(env, cls);
    call.method = eng::jstringToUtf8(env, method);
    call.signature = eng::jstringToUtf8(env, signature);
    // A null array counts as no arguments. A null element still gets an entry, so the arguments
    // after it keep their positions.
    for (jsize i = 0, n = args ? env->GetArrayLength(args) : 0; i < n; ++i) {
        auto arg = static_cast<jstring>(env->GetObjectArrayElement(args, i));
        call.args.push_back(eng::jstringToUtf8(env, arg));
        if (arg) env->DeleteLocalRef(arg);
    }
    // Stamped while the Java call is still running. The route test compares the frame between its
    // two runs, but not the time.
    call.time = eng::Engine::instance().time();
    call.frame = eng::Engine::instance().frameIndex();
    jvmtest::jvmCalls().push_back(std::move(call));
}

JNIEXPORT jdouble JNICALL Java_org_horsecare_game_TestSide_engineTime(JNIEnv*, jclass) {
    return eng::Engine::instance().time();
}

JNIEXPORT jlong JNICALL Java_org_horsecare_game_TestSide_engineFrame(JNIEnv*, jclass) {
    return static_cast<jlong>(eng::Engine::instance().frameIndex());
}

}  // extern "C"

#else  // no JDK in this build

namespace jvmtest {

// Also compiled when jni.h was found but the JVM library or the compiled classes were not; the two
// texts tell these cases apart.
const JvmStart& startJvm() {
    static const JvmStart start = [] {
        JvmStart s;
        s.skip = true;
#if !defined(HC_HAVE_JNI_H)
        s.why = "no JDK installed: the build found no jni.h and runs on its own JNI declarations";
#else
        s.why = "no JDK installed: the build found no javac with a lib/server/libjvm.so beside it";
#endif
        return s;
    }();
    return start;
}

// This and the functions below let the tests link without a JDK; env is never used here.
std::string takeException(JNIEnv*) {
    return "";
}
void useJvm(drive::Driver&, JNIEnv*) {}
void JvmPump::framePosted(float) {}
std::vector<std::string> describeClass(JNIEnv*, const char*, const std::string&) {
    return {};
}
std::string callNativeFromJava(JNIEnv*, const std::string&, const std::string&, const std::string&) {
    return "";
}

}  // namespace jvmtest

#endif
