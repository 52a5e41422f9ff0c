// JavaBridge: calls from the game to static Java methods, through JNI.
//
// The host hands the bridge the main thread's JNIEnv (setEnv); headless, that is the scripted
// Java side's (scripted_java_side.h), which speaks the same JNI calls. Every call is made on the
// main thread.
//
//   JavaMethod m = JavaBridge::get().findStaticMethod("org/example/Helper", "getLanguage",
//                                                     "()Ljava/lang/String;");
//   if (!m.missing()) std::string lang = JavaBridge::get().callString(m);
//
// findStaticMethod looks the class and the static method up (FindClass, GetStaticMethodID) and
// answers a handle; the handle is "missing" when there is no env, the class or the method does
// not exist (the Java exception is cleared), with a log line (tag "java"). The class path may be
// written with '/' or '.'. Local references the bridge makes are deleted before it returns.
//
// callVoid / callString pass UTF-8 strings as java.lang.String arguments. The signature must
// take exactly that many String parameters and return V (callVoid) or Ljava/lang/String;
// (callString); otherwise, and for a missing handle, nothing is called and the call logs and
// answers false / "". A Java exception during the call is cleared and logged. callString
// converts the answer to UTF-8; a null answer becomes "". Before a call goes out, the settings
// store writes its sets not yet written (KeyValueStore::flush).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/jni_strings.h"  // jstringToUtf8 for the game's natives
#include "engine/platform/jni_types.h"
#include "engine/scene/engine.h"

namespace eng {

struct JavaMethod {
    std::string classPath;  // with '/'
    std::string name;
    std::string signature;
    jmethodID id = nullptr;
    uint64_t envSerial = 0;  // which setEnv() it was found under

    bool missing() const { return id == nullptr; }
};

class JavaBridge : public Service {
public:
    static JavaBridge& get();

    // Every call of setEnv starts a new env (even with the same pointer): handles found before
    // are refused afterwards, since their method ids may not be valid any more.
    void setEnv(JNIEnv* env);
    JNIEnv* env() const { return env_; }

    JavaMethod findStaticMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature);

    // False when nothing was called or the call raised a Java exception.
    bool callVoidWith(const JavaMethod& m, const std::vector<std::string>& args);
    std::string callStringWith(const JavaMethod& m, const std::vector<std::string>& args);

    template <class... Args>
    bool callVoid(const JavaMethod& m, const Args&... args) {
        return callVoidWith(m, std::vector<std::string>{std::string(args)...});
    }
    template <class... Args>
    std::string callString(const JavaMethod& m, const Args&... args) {
        return callStringWith(m, std::vector<std::string>{std::string(args)...});
    }

private:
    enum class Returns { Void, String };
    bool call(const JavaMethod& m, const std::vector<std::string>& args, Returns kind, std::string* answer);

    JNIEnv* env_ = nullptr;
    uint64_t envSerial_ = 0;
};

}  // namespace eng
