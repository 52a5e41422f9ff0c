// Value: one datum of a property list (or any loosely typed data): null, bool, integer, real,
// string, array or dictionary. Values copy deeply; dictionaries keep their keys sorted, so
// iterating one is deterministic.
//
// Conversions never fail; they answer what a reader would expect:
//   asString: null ""; bool "true"/"false"; integer in decimal; real in the shortest form that
//             reads back to the same double ("0.5", "2", "1e+20"); string itself; array/dict "".
//   asInt:    bool 0/1; integer clamped to the int range; real truncated toward zero (clamped,
//             NaN 0); string parsed like a number ("12" 12, " 7.9" 7, "1e3" 1000, "abc" 0,
//             "12abc" 12); null/array/dict 0.
//   asFloat / asDouble: like asInt without the truncation (string "abc" 0); asFloat answers
//             +/-infinity for a value beyond float's range (the conversion is never undefined).
//   asBool:   integer/real non-zero; string "true"/"yes" (any case) or a non-zero number;
//             everything else false.
//   asValueVector / asValueMap: the contents, or an empty container for any other type.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Bool, Int, Double, String, Array, Map };

    Value() = default;
    explicit Value(bool v) : type_(Type::Bool), b_(v) {}
    explicit Value(int v) : type_(Type::Int), i_(v) {}
    explicit Value(int64_t v) : type_(Type::Int), i_(v) {}
    explicit Value(double v) : type_(Type::Double), d_(v) {}
    explicit Value(float v) : type_(Type::Double), d_(v) {}
    explicit Value(std::string v) : type_(Type::String), s_(std::move(v)) {}
    explicit Value(const char* v) : type_(Type::String), s_(v ? v : "") {}
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);

    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }

    std::string asString() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    // Equal type and equal contents (reals compare with ==).
    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

private:
    Type type_ = Type::Null;
    bool b_ = false;
    int64_t i_ = 0;
    double d_ = 0.0;
    std::string s_;
    std::unique_ptr<ValueVector> vec_;
    std::unique_ptr<ValueMap> map_;
};

}  // namespace eng
