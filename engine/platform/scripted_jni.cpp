// The JNI function table of the scripted Java side: each entry turns a JNI call into the
// side's bookkeeping (see scripted_java_side.h).
#include <cstdarg>
#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/jni_strings.h"
#include "engine/platform/scripted_java_side.h"

namespace eng {

struct ScriptedJni {
    using Side = ScriptedJavaSide;
    using Object = ScriptedJavaSide::Object;

    static Side& side(JNIEnv* env) { return *reinterpret_cast<Side::Box*>(env)->side; }

    static const char* tag() { return "java"; }

    static jint JNICALL getVersion(JNIEnv*) { return JNI_VERSION_1_6; }

    static jclass JNICALL findClass(JNIEnv* env, const char* name) {
        Side& s = side(env);
        if (!name || !*name) {
            s.exception_ = true;  // NoClassDefFoundError
            return nullptr;
        }
        Object o;
        o.kind = Object::Kind::Class;
        o.name = name;
        return static_cast<jclass>(s.newObject(std::move(o)));
    }

    static void JNICALL exceptionClear(JNIEnv* env) { side(env).exception_ = false; }
    static jboolean JNICALL exceptionCheck(JNIEnv* env) { return side(env).exception_ ? JNI_TRUE : JNI_FALSE; }

    static void JNICALL deleteLocalRef(JNIEnv* env, jobject obj) {
        if (!obj) return;
        if (side(env).objects_.erase(reinterpret_cast<uintptr_t>(obj)) == 0)
            logWrite(LogLevel::Error, tag(), "DeleteLocalRef of an unknown reference");
    }

    static jmethodID JNICALL getStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* sig) {
        Side& s = side(env);
        const Object* c = s.object(cls);
        if (!c || c->kind != Object::Kind::Class || !name || !sig || !s.isDefined(name, sig)) {
            s.exception_ = true;  // NoSuchMethodError
            return nullptr;
        }
        s.methodIds_.push_back({c->name, {name, sig}});
        return reinterpret_cast<jmethodID>(static_cast<uintptr_t>(s.methodIds_.size()));
    }

    // Parameter type letters of a signature ('L' for every reference type) and its return letter.
    static bool parseSignature(const std::string& sig, std::string& params, char& returns) {
        params.clear();
        if (sig.empty() || sig[0] != '(') return false;
        size_t i = 1;
        while (i < sig.size() && sig[i] != ')') {
            bool array = sig[i] == '[';
            while (i < sig.size() && sig[i] == '[') ++i;
            if (i >= sig.size()) return false;
            char type = sig[i];
            if (type == 'L') {
                i = sig.find(';', i);
                if (i == std::string::npos) return false;
            } else if (!std::strchr("ZBCSIJFD", type)) {
                return false;
            }
            params += array ? 'L' : type;
            ++i;
        }
        if (i + 1 >= sig.size()) return false;  // no ')' or no return type
        char r = sig[i + 1];
        returns = r == '[' ? 'L' : r;
        return true;
    }

    static std::string objectText(Side& s, jobject o) {
        if (!o) return "";
        const Object* obj = s.object(o);
        if (obj && obj->kind == Object::Kind::String) return utf16ToUtf8(obj->text);
        return "<object>";
    }

    // Looks the method up; false (exception pending) when the id is stale or unknown.
    static bool resolve(Side& s, jmethodID id, std::string& className, Side::Key& key) {
        uintptr_t n = reinterpret_cast<uintptr_t>(id);
        if (n == 0 || n > s.methodIds_.size()) {
            logWrite(LogLevel::Error, tag(), "call through an unknown method id");
            s.exception_ = true;
            return false;
        }
        className = s.methodIds_[n - 1].first;
        key = s.methodIds_[n - 1].second;
        if (!s.isDefined(key.first, key.second)) {
            s.exception_ = true;  // the method went away
            return false;
        }
        return true;
    }

    static jobject invoke(Side& s, const std::string& className, const Side::Key& key,
                          std::vector<std::string> args, bool wantObject) {
        JavaCall call;
        call.className = className;
        call.method = key.first;
        call.signature = key.second;
        call.args = std::move(args);
        call.time = Engine::instance().time();
        call.frame = Engine::instance().frameIndex();
        const Side::Method& m = s.methods_[key];
        Side::Reaction reaction = m.reaction;
        std::optional<std::string> answer = m.answer;
        bool throws = m.throws;
        s.calls_.push_back(call);
        if (reaction) reaction(call);
        if (throws) {
            s.exception_ = true;
            return nullptr;
        }
        if (!wantObject || !answer) return nullptr;
        Object o;
        o.text = utf8ToUtf16(*answer);
        return s.newObject(std::move(o));
    }

    static jobject callA(JNIEnv* env, jmethodID id, const jvalue* values, bool wantObject) {
        Side& s = side(env);
        std::string className, params;
        Side::Key key;
        char returns = 0;
        if (!resolve(s, id, className, key) || !parseSignature(key.second, params, returns)) return nullptr;
        std::vector<std::string> args;
        for (size_t i = 0; i < params.size(); ++i) {
            const jvalue& v = values[i];
            switch (params[i]) {
                case 'L': args.push_back(objectText(s, v.l)); break;
                case 'Z': args.push_back(v.z ? "true" : "false"); break;
                case 'B': args.push_back(std::to_string(v.b)); break;
                case 'C': args.push_back(std::to_string(v.c)); break;
                case 'S': args.push_back(std::to_string(v.s)); break;
                case 'I': args.push_back(std::to_string(v.i)); break;
                case 'J': args.push_back(std::to_string(v.j)); break;
                case 'F': args.push_back(std::to_string(v.f)); break;
                default: args.push_back(std::to_string(v.d)); break;
            }
        }
        return invoke(s, className, key, std::move(args), wantObject && returns == 'L');
    }

    static jobject callV(JNIEnv* env, jmethodID id, va_list ap, bool wantObject) {
        Side& s = side(env);
        std::string className, params;
        Side::Key key;
        char returns = 0;
        if (!resolve(s, id, className, key) || !parseSignature(key.second, params, returns)) return nullptr;
        std::vector<std::string> args;
        for (char p : params) {
            switch (p) {
                case 'L': args.push_back(objectText(s, va_arg(ap, jobject))); break;
                case 'Z': args.push_back(va_arg(ap, int) ? "true" : "false"); break;
                case 'J': args.push_back(std::to_string(va_arg(ap, jlong))); break;
                case 'F':
                case 'D': args.push_back(std::to_string(va_arg(ap, double))); break;
                default: args.push_back(std::to_string(va_arg(ap, int))); break;
            }
        }
        return invoke(s, className, key, std::move(args), wantObject && returns == 'L');
    }

    static jobject JNICALL callObjectA(JNIEnv* env, jclass, jmethodID id, const jvalue* args) {
        return callA(env, id, args, true);
    }
    static jobject JNICALL callObjectV(JNIEnv* env, jclass, jmethodID id, va_list args) {
        return callV(env, id, args, true);
    }
    static jobject JNICALL callObject(JNIEnv* env, jclass, jmethodID id, ...) {
        va_list args;
        va_start(args, id);
        jobject r = callV(env, id, args, true);
        va_end(args);
        return r;
    }
    static void JNICALL callVoidA(JNIEnv* env, jclass, jmethodID id, const jvalue* args) {
        callA(env, id, args, false);
    }
    static void JNICALL callVoidV(JNIEnv* env, jclass, jmethodID id, va_list args) { callV(env, id, args, false); }
    static void JNICALL callVoid(JNIEnv* env, jclass, jmethodID id, ...) {
        va_list args;
        va_start(args, id);
        callV(env, id, args, false);
        va_end(args);
    }

    static jstring JNICALL newStringUTF(JNIEnv* env, const char* utf) {
        if (!utf) return nullptr;
        Object o;
        o.text = modifiedUtf8ToUtf16(utf);
        return static_cast<jstring>(side(env).newObject(std::move(o)));
    }

    static const Object* stringObject(JNIEnv* env, jstring str) {
        const Object* o = side(env).object(str);
        if (o && o->kind == Object::Kind::String) return o;
        logWrite(LogLevel::Error, tag(), "string call on a reference that is not a live string");
        return nullptr;
    }

    static jsize JNICALL getStringUTFLength(JNIEnv* env, jstring str) {
        const Object* o = stringObject(env, str);
        return o ? static_cast<jsize>(utf16ToModifiedUtf8(o->text).size()) : 0;
    }

    static const char* JNICALL getStringUTFChars(JNIEnv* env, jstring str, jboolean* isCopy) {
        const Object* o = stringObject(env, str);
        if (!o) return nullptr;
        std::string m = utf16ToModifiedUtf8(o->text);
        std::unique_ptr<char[]> buf(new char[m.size() + 1]);
        std::memcpy(buf.get(), m.c_str(), m.size() + 1);
        const char* p = buf.get();
        side(env).utf_.emplace(p, std::move(buf));
        if (isCopy) *isCopy = JNI_TRUE;
        return p;
    }

    static void JNICALL releaseStringUTFChars(JNIEnv* env, jstring, const char* chars) {
        if (side(env).utf_.erase(chars) == 0)
            logWrite(LogLevel::Error, tag(), "ReleaseStringUTFChars of a buffer it did not hand out");
    }

    static JNINativeInterface_ make() {
        JNINativeInterface_ t{};
        t.GetVersion = &getVersion;
        t.FindClass = &findClass;
        t.ExceptionClear = &exceptionClear;
        t.ExceptionCheck = &exceptionCheck;
        t.DeleteLocalRef = &deleteLocalRef;
        t.GetStaticMethodID = &getStaticMethodID;
        t.CallStaticObjectMethod = &callObject;
        t.CallStaticObjectMethodV = &callObjectV;
        t.CallStaticObjectMethodA = &callObjectA;
        t.CallStaticVoidMethod = &callVoid;
        t.CallStaticVoidMethodV = &callVoidV;
        t.CallStaticVoidMethodA = &callVoidA;
        t.NewStringUTF = &newStringUTF;
        t.GetStringUTFLength = &getStringUTFLength;
        t.GetStringUTFChars = &getStringUTFChars;
        t.ReleaseStringUTFChars = &releaseStringUTFChars;
        return t;
    }
};

const JNINativeInterface_& scriptedJniTable() {
    static const JNINativeInterface_ table = ScriptedJni::make();
    return table;
}

}  // namespace eng
