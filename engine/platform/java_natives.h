// JavaNatives: the game's exported native functions, as the Java side calls them.
//
// The game defines its natives as extern "C" functions with JNI names and signatures,
//   JNIEXPORT void JNICALL Java_<package>_<Class>_<method>(JNIEnv*, jobject);
//   JNIEXPORT void JNICALL Java_<package>_<Class>_<method>(JNIEnv*, jobject, jstring);
// and registers each one here by (class name, method name), the class name being the one the
// Java side uses when calling (e.g. "ADSplashActivity"). Registering the same pair again
// replaces the function. jniSymbolName() builds the exported name by the JNI rule.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/platform/jni_types.h"
#include "engine/scene/engine.h"

namespace eng {

using NativeFn = void (*)(JNIEnv*, jobject);
using NativeStringFn = void (*)(JNIEnv*, jobject, jstring);

class JavaNatives : public Service {
public:
    static JavaNatives& get();

    struct Entry {
        NativeFn plain = nullptr;             // set for the (JNIEnv*, jobject) form
        NativeStringFn withString = nullptr;  // set for the (JNIEnv*, jobject, jstring) form
    };

    void add(const std::string& className, const std::string& method, NativeFn fn);
    void add(const std::string& className, const std::string& method, NativeStringFn fn);
    // Null when nothing is registered for the pair.
    const Entry* find(const std::string& className, const std::string& method) const;
    // Every registered native by (class name, method name), in name order.
    const std::map<std::pair<std::string, std::string>, Entry>& entries() const { return entries_; }

private:
    std::map<std::pair<std::string, std::string>, Entry> entries_;
};

// One name part escaped by the JNI rule: '_' -> "_1", ';' -> "_2", '[' -> "_3", a character
// outside ASCII letters and digits -> "_0xxxx" (its UTF-16 unit in lowercase hex), and '.' or
// '/' (package separators) -> "_".
std::string jniMangle(const std::string& name);

// "Java_" + mangled package + "_" + mangled class + "_" + mangled method; the package may be
// written with dots or slashes ("org.example.game"). An empty package leaves out its part.
std::string jniSymbolName(const std::string& package, const std::string& className, const std::string& method);

}  // namespace eng
