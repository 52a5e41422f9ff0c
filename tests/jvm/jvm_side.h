// The jvm tests' Java side: a real JVM started in this process, with the Java classes of
// tests/jvm/java (the package org.horsecare.game: PlatformHelper, the five classes that report to
// the game, and TestSide, the test's half) on its class path.
//
// The JVM comes from the JDK the build found (HC_JVM_LIBRARY, that JDK's lib/server/libjvm.so,
// opened with dlopen, so the binary does not need it to link or to start) and runs the classes
// the build compiled with that JDK's javac (HC_JVM_CLASSES). A JVM cannot be created twice in a
// process: the first startJvm() creates it, later calls answer the same one, and it is
// destroyed when all tests of the process have run. It runs with -Xcheck:jni: a JNI call made
// wrongly (with an exception pending, say) is a warning that lands in jvmErrors(), and a misuse
// that could corrupt the JVM (a wrong reference type) stops the process.
//
// The game's natives are found as on a device: the five classes call
// System.loadLibrary("horsecare"), which this binary answers as a library built into the program
// (it exports JNI_OnLoad_horsecare), and the JVM then resolves each `native` method by its JNI
// name among the symbols the binary exports (the test executable is linked with ENABLE_EXPORTS).
//
// The Java side's answers and reports follow the play-through's scripted side
// (drive::ScriptedJavaAnswers): useJvm() hands them to TestSide and makes the driver boot on the
// JVM; PlatformHelper's calls are recorded into jvmCalls() with the engine's frame and time, as
// the scripted side records its own; the reports it posts (the splash closed, a banner loaded)
// run in step 2 of a frame through JvmPump, as the scripted side's callNativeAfter.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/jni_types.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/scene/engine.h"
#include "tools/driver/driver.h"

namespace jvmtest {

struct JvmStart {
    JNIEnv* env = nullptr;  // the main thread's, when the JVM runs
    bool skip = false;      // no JDK on this machine or in this build: `why` says what is missing
    std::string why;        // why there is no env
};

// The process's JVM, created at the first call; call on the main thread only.
const JvmStart& startJvm();

// PlatformHelper's calls since the last useJvm() or clear, in order.
std::vector<eng::JavaCall>& jvmCalls();
// What the Java side raised where nothing could catch it (a posted report failing to reach its
// native, an unexpected error in a TestSide call), in order; tests expect it empty.
std::vector<std::string>& jvmErrors();

// The pending Java exception as text (Throwable.toString()), cleared; "" when none is pending.
std::string takeException(JNIEnv* env);

// Makes the driver boot its next games on the JVM: the answers the driver holds now (banner
// height, language, splash and banner report delays, picture path, taken inside the data folder
// as the scripted side takes it) go to TestSide, jvmCalls() and jvmErrors() are emptied, and the
// driver's beforeFrame hook keeps a JvmPump on every engine run. Answers the scripted side
// leaves missing (nullopt) cannot be missing on a JVM: they become "".
void useJvm(drive::Driver& d, JNIEnv* env);

// Runs TestSide.runDue() in step 2 of every frame: the Java side's calls posted to the main
// thread. Exceptions go to jvmErrors().
class JvmPump : public eng::Service {
  public:
    void framePosted(float dt) override;
};

// A static method of TestSide taking a class name ("PlatformHelper") and answering String[]:
// "staticMethods" or "nativeMethods", each entry "name signature". Errors go to jvmErrors().
std::vector<std::string> describeClass(JNIEnv* env, const char* listing, const std::string& className);

// TestSide.callNative: calls the class's native (with `arg` when it takes a String) from Java;
// "" when it ran, otherwise what it raised.
std::string callNativeFromJava(JNIEnv* env, const std::string& className, const std::string& method,
                               const std::string& arg = "");

// "frame 12: org/horsecare/game/PlatformHelper.onApp (Ljava/lang/String;)V (\"link\")".
std::string describeCall(const eng::JavaCall& c);

}  // namespace jvmtest
