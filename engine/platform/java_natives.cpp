#include "engine/platform/java_natives.h"

#include <cstdio>

#include "engine/platform/jni_strings.h"

namespace eng {

JavaNatives& JavaNatives::get() { return Engine::instance().service<JavaNatives>(); }

void JavaNatives::add(const std::string& className, const std::string& method, NativeFn fn) {
    Entry& e = entries_[{className, method}];
    e = Entry{};
    e.plain = fn;
}

void JavaNatives::add(const std::string& className, const std::string& method, NativeStringFn fn) {
    Entry& e = entries_[{className, method}];
    e = Entry{};
    e.withString = fn;
}

const JavaNatives::Entry* JavaNatives::find(const std::string& className, const std::string& method) const {
    auto it = entries_.find({className, method});
    return it == entries_.end() ? nullptr : &it->second;
}

std::string jniMangle(const std::string& name) {
    std::string out;
    for (char16_t u : utf8ToUtf16(name)) {
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) {
            out += static_cast<char>(u);
        } else if (u == '.' || u == '/') {
            out += '_';
        } else if (u == '_') {
            out += "_1";
        } else if (u == ';') {
            out += "_2";
        } else if (u == '[') {
            out += "_3";
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "_0%04x", static_cast<unsigned>(u));
            out += buf;
        }
    }
    return out;
}

std::string jniSymbolName(const std::string& package, const std::string& className, const std::string& method) {
    std::string out = "Java_";
    if (!package.empty()) out += jniMangle(package) + "_";
    out += jniMangle(className) + "_" + jniMangle(method);
    return out;
}

}  // namespace eng
