/*
 * Finds static Java methods and calls them with string arguments over JNI. findStaticMethod()
 * returns a handle stamped with the serial of the current env, and both call variants pass it to
 * call(), which checks the handle, the env and the signature before it touches Java. A new
 * setEnv() changes the serial, so handles must be looked up again after it. Local references are
 * released by hand along the way, because a long-running native caller may not return to Java to
 * have them freed.
 */
#include "engine/platform/java_bridge.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/jni_strings.h"
#include "engine/platform/kv_store.h"

namespace eng {
namespace {

const char* kTag = "java";
const char* kStringType = "Ljava/lang/String;";

// True when the exception was pending (it is cleared).
bool clearException(JNIEnv* env) {
    // Most JNI functions must not be called while an exception is pending, so it is cleared before
    // any further lookup or cleanup.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Parameter count when every parameter is a String, -1 otherwise; `returns` gets the return type.
int stringParameters(const std::string& sig, std::string& returns) {
    if (sig.empty() || sig[0] != '(') return -1;
    size_t close = sig.find(')');
    if (close == std::string::npos) return -1;
    returns = sig.substr(close + 1);
    std::string params = sig.substr(1, close - 1);
    int count = 0;
    size_t len = std::char_traits<char>::length(kStringType);
    // The type name is 18 characters long, so two String parameters give 36 characters and a count
    // of 2, and "()V" gives 0. Any other type, such as the one in "(I)V", fails the comparison and
    // gives -1.
    for (size_t i = 0; i < params.size(); i += len, ++count)
        if (params.compare(i, len, kStringType) != 0) return -1;
    return count;
}

}  // namespace

JavaBridge& JavaBridge::get() { return Engine::instance().service<JavaBridge>(); }

void JavaBridge::setEnv(JNIEnv* env) {
    static uint64_t serials = 0;  // process-wide, so a new engine never reuses one
    env_ = env;
    envSerial_ = env ? ++serials : 0;
}

JavaMethod JavaBridge::findStaticMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature) {
    // The id stays null until the last step, so each early return below hands back a handle that
    // reports missing().
    JavaMethod m;
    m.classPath = classPath;
    std::replace(m.classPath.begin(), m.classPath.end(), '.', '/');
    m.name = method;
    m.signature = signature;
    if (!env_) {
        logWrite(LogLevel::Warn, kTag, "no Java env: %s.%s %s is missing", m.classPath.c_str(), method.c_str(),
                 signature.c_str());
        return m;
    }
    jclass cls = env_->FindClass(m.classPath.c_str());
    if (clearException(env_) || !cls) {
        if (cls) env_->DeleteLocalRef(cls);
        logWrite(LogLevel::Warn, kTag, "missing Java class %s", m.classPath.c_str());
        return m;
    }
    jmethodID id = env_->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    bool thrown = clearException(env_);
    env_->DeleteLocalRef(cls);
    if (thrown || !id) {
        logWrite(LogLevel::Warn, kTag, "missing Java method %s.%s %s", m.classPath.c_str(), method.c_str(),
                 signature.c_str());
        return m;
    }
    m.id = id;
    // Ties the id to this env; call() refuses the handle once the serial differs.
    m.envSerial = envSerial_;
    return m;
}

bool JavaBridge::callVoidWith(const JavaMethod& m, const std::vector<std::string>& args) {
    return call(m, args, Returns::Void, nullptr);
}

std::string JavaBridge::callStringWith(const JavaMethod& m, const std::vector<std::string>& args) {
    std::string answer;
    // The result flag is dropped, so a refused call, an exception, a null answer and a truly empty
    // string all come back as "".
    call(m, args, Returns::String, &answer);
    return answer;
}

// Shared by both variants. `answer` must point to a string when kind is String, and may be null
// for Void.
bool JavaBridge::call(const JavaMethod& m, const std::vector<std::string>& args, Returns kind, std::string* answer) {
    const char* what = kind == Returns::Void ? "callVoid" : "callString";
    if (m.missing()) {
        logWrite(LogLevel::Warn, kTag, "%s of missing method %s.%s skipped", what, m.classPath.c_str(),
                 m.name.c_str());
        return false;
    }
    // Checked before any JNI use, because a method id from an earlier env may no longer be valid.
    if (!env_ || m.envSerial != envSerial_) {
        logWrite(LogLevel::Warn, kTag, "%s of %s.%s: its Java env is gone, skipped", what, m.classPath.c_str(),
                 m.name.c_str());
        return false;
    }
    std::string returns;
    int params = stringParameters(m.signature, returns);
    bool returnsOk = kind == Returns::Void ? returns == "V" : returns == kStringType;
    // The A-form calls below take arguments without type checks, so count and types must match
    // here. A count of -1 for an unsuitable signature cannot equal the number of arguments.
    if (params != static_cast<int>(args.size()) || !returnsOk) {
        logWrite(LogLevel::Error, kTag, "%s of %s.%s %s with %zu string argument(s) does not fit, skipped", what,
                 m.classPath.c_str(), m.name.c_str(), m.signature.c_str(), args.size());
        return false;
    }
    // The Java side may act on stored settings (consent given, the app quitting): the disk
    // holds every set made so far before it is called.
    if (KeyValueStore* store = Engine::instance().findService<KeyValueStore>()) store->flush();
    JNIEnv* env = env_;
    // The handle carries just the class path and method id, so the class reference is fetched anew
    // for each call.
    jclass cls = env->FindClass(m.classPath.c_str());
    if (clearException(env) || !cls) {
        if (cls) env->DeleteLocalRef(cls);
        logWrite(LogLevel::Warn, kTag, "missing Java class %s", m.classPath.c_str());
        return false;
    }
    // The elements start zeroed, so the cleanup loop can tell from a null reference that a string
    // was not made.
    std::vector<jvalue> values(args.size());
    bool ok = true;
    for (size_t i = 0; i < args.size(); ++i) {
        values[i].l = utf8ToJstring(env, args[i]);
        if (!values[i].l) ok = false;
    }
    if (!ok) {
        logWrite(LogLevel::Error, kTag, "%s of %s.%s: cannot make a Java string argument", what, m.classPath.c_str(),
                 m.name.c_str());
    } else if (kind == Returns::Void) {
        env->CallStaticVoidMethodA(cls, m.id, values.data());
    } else {
        jobject result = env->CallStaticObjectMethodA(cls, m.id, values.data());
        if (result) {
            // A null result or a pending exception leaves the answer as it was; the exception
            // itself is handled after both branches.
            if (!env->ExceptionCheck()) *answer = jstringToUtf8(env, static_cast<jstring>(result));
            env->DeleteLocalRef(result);
        }
    }
    // Covers an exception from the Java method as well as one raised while its answer was
    // converted, which is why the answer is cleared too.
    if (ok && clearException(env)) {
        logWrite(LogLevel::Warn, kTag, "%s of %s.%s raised a Java exception", what, m.classPath.c_str(),
                 m.name.c_str());
        if (answer) answer->clear();
        ok = false;
    }
    // Reached on success and on failure alike once the argument strings have been attempted, so no
    // path after that point keeps a local reference.
    for (jvalue& v : values)
        if (v.l) env->DeleteLocalRef(v.l);
    env->DeleteLocalRef(cls);
    return ok;
}

}  // namespace eng
