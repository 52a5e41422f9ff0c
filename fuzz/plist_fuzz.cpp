// libFuzzer target: arbitrary bytes as a property list. Parses them, then walks every value
// through every conversion, and checks the one round trip the values promise: a real's string
// reads back to the same double.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/plist.h"
#include "fuzz/fuzz_support.h"

namespace {

void walk(const eng::Value& v) {
    (void)v.asString();
    (void)v.asInt();
    (void)v.asInt64();
    (void)v.asFloat();
    (void)v.asBool();
    if (v.type() == eng::Value::Type::Double) {
        const double d = v.asDouble();
        const double back = eng::Value(v.asString()).asDouble();
        if (!(back == d || (std::isnan(back) && std::isnan(d)))) std::abort();
    }
    for (const eng::Value& item : v.asValueVector()) walk(item);
    for (const auto& entry : v.asValueMap()) walk(entry.second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLogs();
    eng::Value root;
    std::string error;
    if (eng::parsePlist(std::string(reinterpret_cast<const char*>(data), size), root, error)) {
        walk(root);
        const eng::Value copy = root;  // deep copy (and its destruction)
        (void)(copy == root);
    }
    return 0;
}
