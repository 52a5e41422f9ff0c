#include "engine/platform/value.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

const ValueVector& emptyVector() {
    static const ValueVector v;
    return v;
}

const ValueMap& emptyMap() {
    static const ValueMap m;
    return m;
}

// Whole-number values of a string: an integer when the text is one, otherwise strtod's reading.
// Leading blanks are skipped; trailing text is ignored.
double parseNumber(const std::string& s, bool& isInteger, int64_t& integer) {
    const char* p = s.c_str();
    char* end = nullptr;
    errno = 0;
    long long ll = std::strtoll(p, &end, 10);
    bool intOk = end != p && errno == 0 && *end != '.' && *end != 'e' && *end != 'E';
    if (intOk) {
        isInteger = true;
        integer = ll;
        return static_cast<double>(ll);
    }
    isInteger = false;
    double d = std::strtod(p, &end);
    if (end == p) return 0.0;
    return d;
}

int64_t clampToInt64(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2233720368547758e18) return INT64_MAX;
    if (d <= -9.2233720368547758e18) return INT64_MIN;
    return static_cast<int64_t>(d);  // truncates toward zero
}

std::string shortestDouble(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    char buf[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    return buf;
}

bool equalsIgnoreCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return i == a.size() && b[i] == '\0';
}

}  // namespace

Value::Value(ValueVector v) : type_(Type::Array), vec_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& o) : type_(o.type_), b_(o.b_), i_(o.i_), d_(o.d_), s_(o.s_) {
    if (o.vec_) vec_ = std::make_unique<ValueVector>(*o.vec_);
    if (o.map_) map_ = std::make_unique<ValueMap>(*o.map_);
}

Value::Value(Value&& o) noexcept = default;

Value& Value::operator=(const Value& o) {
    if (this != &o) {
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept = default;
Value::~Value() = default;

std::string Value::asString() const {
    switch (type_) {
        case Type::Bool: return b_ ? "true" : "false";
        case Type::Int: return std::to_string(i_);
        case Type::Double: return shortestDouble(d_);
        case Type::String: return s_;
        default: return "";
    }
}

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::Bool: return b_ ? 1 : 0;
        case Type::Int: return i_;
        case Type::Double: return clampToInt64(d_);
        case Type::String: {
            bool isInteger = false;
            int64_t integer = 0;
            double d = parseNumber(s_, isInteger, integer);
            return isInteger ? integer : clampToInt64(d);
        }
        default: return 0;
    }
}

int Value::asInt() const {
    int64_t v = asInt64();
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (type_) {
        case Type::Bool: return b_ ? 1.0 : 0.0;
        case Type::Int: return static_cast<double>(i_);
        case Type::Double: return d_;
        case Type::String: {
            bool isInteger = false;
            int64_t integer = 0;
            return parseNumber(s_, isInteger, integer);
        }
        default: return 0.0;
    }
}

float Value::asFloat() const {
    const double d = asDouble();
    if (d > static_cast<double>(FLT_MAX)) return HUGE_VALF;
    if (d < -static_cast<double>(FLT_MAX)) return -HUGE_VALF;
    return static_cast<float>(d);  // NaN converts as NaN
}

bool Value::asBool() const {
    switch (type_) {
        case Type::Bool: return b_;
        case Type::Int: return i_ != 0;
        case Type::Double: return d_ != 0.0;
        case Type::String: {
            if (equalsIgnoreCase(s_, "true") || equalsIgnoreCase(s_, "yes")) return true;
            bool isInteger = false;
            int64_t integer = 0;
            double d = parseNumber(s_, isInteger, integer);
            return isInteger ? integer != 0 : (d != 0.0 && !std::isnan(d));
        }
        default: return false;
    }
}

const ValueVector& Value::asValueVector() const { return vec_ ? *vec_ : emptyVector(); }
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : emptyMap(); }

bool Value::operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool: return b_ == o.b_;
        case Type::Int: return i_ == o.i_;
        case Type::Double: return d_ == o.d_;
        case Type::String: return s_ == o.s_;
        case Type::Array: return asValueVector() == o.asValueVector();
        case Type::Map: return asValueMap() == o.asValueMap();
    }
    return false;
}

}  // namespace eng
