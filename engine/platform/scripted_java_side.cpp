/*
 * Plays the Java side of the JNI bridge from tables kept in memory. Method records, filled by
 * define, onCall and setThrows, describe what Java would answer, and objects_ holds what the
 * handles stand for. Calls into natives run at once through callNative, or are queued by schedule
 * and run from framePosted; both ways end in invokeNative, which looks up the function, makes its
 * handles and frees them afterwards.
 */
#include "engine/platform/scripted_java_side.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/java_natives.h"
#include "engine/platform/jni_strings.h"

namespace eng {

// Defined in scripted_jni.cpp.
const JNINativeInterface_& scriptedJniTable();

ScriptedJavaSide& ScriptedJavaSide::get() { return Engine::instance().service<ScriptedJavaSide>(); }

ScriptedJavaSide::ScriptedJavaSide() {
    box_.env.functions = &scriptedJniTable();
    box_.side = this;
}

ScriptedJavaSide::~ScriptedJavaSide() {
    JavaBridge* bridge = Engine::instance().findService<JavaBridge>();
    // The env lives inside this object, so the bridge must not keep pointing to it. An env that
    // someone else has set since is left in place.
    if (bridge && bridge->env() == env()) bridge->setEnv(nullptr);
}

void ScriptedJavaSide::install() { JavaBridge::get().setEnv(env()); }

void ScriptedJavaSide::define(const std::string& method, const std::string& signature,
                              std::optional<std::string> answer) {
    // Reuses an existing record, so a reaction or throw setting made before define stays in force.
    Method& m = methods_[{method, signature}];
    m.defined = true;
    m.answer = std::move(answer);
}

void ScriptedJavaSide::undefine(const std::string& method, const std::string& signature) {
    auto it = methods_.find({method, signature});
    // Clears just the flag; the reaction and throw setting are still there if the method is
    // defined again.
    if (it != methods_.end()) it->second.defined = false;
}

bool ScriptedJavaSide::isDefined(const std::string& method, const std::string& signature) const {
    auto it = methods_.find({method, signature});
    return it != methods_.end() && it->second.defined;
}

void ScriptedJavaSide::onCall(const std::string& method, const std::string& signature, Reaction reaction) {
    // May come before define: the new record has defined = false, so isDefined still answers
    // false.
    methods_[{method, signature}].reaction = std::move(reaction);
}

void ScriptedJavaSide::setThrows(const std::string& method, const std::string& signature, bool on) {
    methods_[{method, signature}].throws = on;
}

std::vector<JavaCall> ScriptedJavaSide::callsTo(const std::string& method) const {
    std::vector<JavaCall> out;
    for (const JavaCall& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

size_t ScriptedJavaSide::callCount(const std::string& method) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const JavaCall& c) { return c.method == method; }));
}

jobject ScriptedJavaSide::newObject(Object o) {
    // Handles count up from 0x10000 in steps of 16 and are not reused, so a freed one is not
    // mistaken for a newer object. invokeNative relies on the rising order.
    uintptr_t h = nextHandle_;
    nextHandle_ += 16;
    objects_.emplace(h, std::move(o));
    return reinterpret_cast<jobject>(h);
}

const ScriptedJavaSide::Object* ScriptedJavaSide::object(jobject handle) const {
    auto it = objects_.find(reinterpret_cast<uintptr_t>(handle));
    return it == objects_.end() ? nullptr : &it->second;
}

void ScriptedJavaSide::schedule(double delay, const std::string& className, const std::string& method,
                                std::optional<std::string> arg) {
    // NaN must be caught here: a NaN due time compares false with any clock value, so the call
    // would stay pending for good.
    if (std::isnan(delay) || delay < 0.0) delay = 0.0;
    NativeCall c;
    c.due = Engine::instance().time() + delay;
    // Keeps a call with zero delay from running in the frame that requested it, even if
    // framePosted is still to come.
    c.afterFrame = Engine::instance().frameIndex();
    c.order = nextOrder_++;
    c.className = className;
    c.method = method;
    c.arg = std::move(arg);
    pending_.push_back(std::move(c));
}

void ScriptedJavaSide::callNativeAfter(double delaySeconds, const std::string& className, const std::string& method) {
    schedule(delaySeconds, className, method, std::nullopt);
}

void ScriptedJavaSide::callNativeAfter(double delaySeconds, const std::string& className, const std::string& method,
                                       const std::string& arg) {
    schedule(delaySeconds, className, method, arg);
}

bool ScriptedJavaSide::callNative(const std::string& className, const std::string& method,
                                  const std::optional<std::string>& arg) {
    return invokeNative(className, method, arg, false);
}

bool ScriptedJavaSide::callNativeWithNull(const std::string& className, const std::string& method) {
    return invokeNative(className, method, std::nullopt, true);
}

bool ScriptedJavaSide::invokeNative(const std::string& className, const std::string& method,
                                    const std::optional<std::string>& arg, bool nullString) {
    const bool withString = arg || nullString;
    JavaNatives* natives = Engine::instance().findService<JavaNatives>();
    const JavaNatives::Entry* entry = natives ? natives->find(className, method) : nullptr;
    if (!entry) {
        logWrite(LogLevel::Warn, "java", "no native registered for %s.%s", className.c_str(), method.c_str());
        return false;
    }
    // An entry is called through withString or plain, and the pointer for the requested form must
    // be set before it is used below.
    if (withString ? !entry->withString : !entry->plain) {
        logWrite(LogLevel::Warn, "java", "native %s.%s is registered %s a string argument, call skipped",
                 className.c_str(), method.c_str(), withString ? "without" : "with");
        return false;
    }
    // Every handle made from here on is at or above mark. With mark 0x10000, thiz is 0x10000 and
    // the string 0x10010, and the erase below removes both along with whatever the native created.
    // A nested call starts from a higher mark and frees just its own.
    uintptr_t mark = nextHandle_;
    Object self;
    self.kind = Object::Kind::Instance;
    self.name = className;
    jobject thiz = newObject(std::move(self));
    if (nullString) {
        entry->withString(env(), thiz, nullptr);
    } else if (arg) {
        Object s;
        s.text = utf8ToUtf16(*arg);
        jstring str = static_cast<jstring>(newObject(std::move(s)));
        entry->withString(env(), thiz, str);
    } else {
        entry->plain(env(), thiz);
    }
    // The native has returned: its local references go, as when a JVM pops the native frame.
    objects_.erase(objects_.lower_bound(mark), objects_.end());
    if (exception_) {
        logWrite(LogLevel::Warn, "java", "native %s.%s left a Java exception pending (cleared)", className.c_str(),
                 method.c_str());
        // Cleared so that the exception does not carry over into the next call.
        exception_ = false;
    }
    return true;
}

void ScriptedJavaSide::framePosted(float) {
    if (pending_.empty()) return;
    double now = Engine::instance().time() + 1e-6;
    uint64_t frame = Engine::instance().frameIndex();
    std::vector<NativeCall> due, later;
    for (NativeCall& c : pending_) (c.due <= now && c.afterFrame < frame ? due : later).push_back(std::move(c));
    // The waiting calls go back before any native runs. One that schedules another call adds it to
    // pending_, not to the list being walked, and it waits for a later frame.
    pending_.swap(later);
    std::sort(due.begin(), due.end(), [](const NativeCall& a, const NativeCall& b) {
        // Requests are numbered as they arrive, so equal due times keep request order: due 2.0
        // runs before 2.5 whatever their numbers.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const NativeCall& c : due) callNative(c.className, c.method, c.arg);
}

}  // namespace eng
