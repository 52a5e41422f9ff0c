// ScriptedJavaSide: the Java side of a headless run. It owns a JNIEnv whose JNI calls land
// here, so the game's JavaBridge and native functions speak real JNI to it.
//
// Static methods: a (method, signature) pair exists on every class once define()d; any other
// is missing (GetStaticMethodID answers null with a NoSuchMethodError pending). Calling one
// records a JavaCall (class, method, signature, arguments as UTF-8, frame and time), runs its
// reaction if one was set, and answers: a String-returning method answers its defined string,
// or null when defined without one; void methods answer nothing. FindClass finds any non-empty
// class name.
//
// Strings are Java strings (UTF-16) behind jstring handles, converted by NewStringUTF /
// GetStringUTFChars from and to modified UTF-8 as a JVM does. Every reference handed out is a
// local reference: the side counts the live ones (liveLocalRefs) and the unreleased UTF
// buffers (heldUtfChars) so tests can check that callers clean up; a native's local references
// are freed when it returns, as on a JVM.
//
// Natives: callNativeAfter(delay, class, method[, arg]) calls the function registered in
// JavaNatives for (class, method) in frame step 2 (framePosted) of the first later frame whose
// Engine::time() has reached the call time plus `delay` seconds (within 1 microsecond); a delay
// of 0 means the next frame. Calls due in one frame go in order of due time, then of request.
// The one-string form gets a jstring holding `arg`. A pair with no registered native, or one
// registered in the other form, is logged and skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/jni_types.h"
#include "engine/scene/engine.h"

namespace eng {

struct JavaCall {
    std::string className;           // as given to FindClass ('/' separated)
    std::string method;
    std::string signature;
    std::vector<std::string> args;   // Strings as UTF-8 (null ""), other values in decimal
    double time = 0.0;               // Engine::time()
    uint64_t frame = 0;              // Engine::frameIndex()
};

struct ScriptedJni;

class ScriptedJavaSide : public Service {
public:
    static ScriptedJavaSide& get();
    ScriptedJavaSide();
    ~ScriptedJavaSide() override;

    JNIEnv* env() { return &box_.env; }
    // Hands env() to JavaBridge::get().
    void install();

    // ---- static methods
    void define(const std::string& method, const std::string& signature,
                std::optional<std::string> answer = std::nullopt);
    void undefine(const std::string& method, const std::string& signature);
    bool isDefined(const std::string& method, const std::string& signature) const;
    using Reaction = std::function<void(const JavaCall&)>;
    // Runs after each recorded call of (method, signature); replaces an earlier reaction.
    void onCall(const std::string& method, const std::string& signature, Reaction reaction);
    // Calls of (method, signature) raise a Java exception (after being recorded) while on.
    void setThrows(const std::string& method, const std::string& signature, bool on);

    const std::vector<JavaCall>& calls() const { return calls_; }
    std::vector<JavaCall> callsTo(const std::string& method) const;
    size_t callCount(const std::string& method) const;
    void clearCalls() { calls_.clear(); }

    // ---- natives
    void callNativeAfter(double delaySeconds, const std::string& className, const std::string& method);
    void callNativeAfter(double delaySeconds, const std::string& className, const std::string& method,
                         const std::string& arg);
    // Calls at once (on the caller's thread, which must be the main thread). False when skipped.
    bool callNative(const std::string& className, const std::string& method,
                    const std::optional<std::string>& arg = std::nullopt);
    // The one-string form called at once with a null jstring, as Java passes null. False when
    // skipped.
    bool callNativeWithNull(const std::string& className, const std::string& method);
    size_t pendingNativeCalls() const { return pending_.size(); }

    // ---- reference hygiene
    size_t liveLocalRefs() const { return objects_.size(); }
    size_t heldUtfChars() const { return utf_.size(); }

    void framePosted(float dt) override;

private:
    friend struct ScriptedJni;

    struct Box {
        JNIEnv env;
        ScriptedJavaSide* side;
    };
    struct Object {
        enum class Kind { String, Class, Instance } kind = Kind::String;
        std::u16string text;  // String
        std::string name;     // Class / Instance: the class name
    };
    struct Method {
        std::optional<std::string> answer;
        Reaction reaction;
        bool throws = false;
        bool defined = false;
    };
    struct NativeCall {
        double due = 0.0;
        uint64_t afterFrame = 0;
        uint64_t order = 0;
        std::string className, method;
        std::optional<std::string> arg;
    };
    using Key = std::pair<std::string, std::string>;

    jobject newObject(Object o);
    // callNative's body; `nullString` hands the string form a null jstring instead of `arg`.
    bool invokeNative(const std::string& className, const std::string& method,
                      const std::optional<std::string>& arg, bool nullString);
    const Object* object(jobject handle) const;
    void schedule(double delay, const std::string& className, const std::string& method,
                  std::optional<std::string> arg);

    Box box_;
    std::map<uintptr_t, Object> objects_;
    uintptr_t nextHandle_ = 0x10000;
    std::map<const char*, std::unique_ptr<char[]>> utf_;
    std::map<Key, Method> methods_;
    std::vector<std::pair<std::string, Key>> methodIds_;  // jmethodID n is entry n - 1: (class, key)
    std::vector<JavaCall> calls_;
    bool exception_ = false;
    std::vector<NativeCall> pending_;
    uint64_t nextOrder_ = 0;
};

}  // namespace eng
