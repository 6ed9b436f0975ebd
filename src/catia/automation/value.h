#pragma once

#include "catia/automation/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace polozkar::catia {

// An automation argument or result: what a VARIANT carries for the calls the program makes.
// A reference value is a slot shared between caller and callee, so the callee can write an
// argument (the caller keeps a copy of the reference and reads the slot afterwards). Every
// conversion looks through a reference; impossible conversions raise error 13.
class Value {
public:
    enum class Type { Empty, Bool, Long, Single, Double, Text, Object, Array, Ref };

    Value() = default;
    Value(bool b) : m_v(b) {}
    Value(int v) : m_v(static_cast<long long>(v)) {}
    Value(long v) : m_v(static_cast<long long>(v)) {}
    Value(long long v) : m_v(v) {}
    // Counts and sizes of containers; far beyond any automation index if they wrap.
    Value(unsigned v) : m_v(static_cast<long long>(v)) {}
    Value(unsigned long v) : m_v(static_cast<long long>(v)) {}
    Value(unsigned long long v) : m_v(static_cast<long long>(v)) {}
    Value(float v) : m_v(v) {}
    Value(double v) : m_v(v) {}
    Value(const char* s) : m_v(std::string(s)) {}
    Value(std::string s) : m_v(std::move(s)) {}
    Value(std::string_view s) : m_v(std::string(s)) {}
    Value(catia::Object o) : m_v(std::move(o)) {}
    Value(std::vector<Value> items)
        : m_v(std::make_shared<const std::vector<Value>>(std::move(items))) {}

    // A by-reference slot holding initial.
    static Value ref(Value initial = {});

    Type type() const { return static_cast<Type>(m_v.index()); }
    bool isRef() const { return type() == Type::Ref; }

    // The value itself, or for a reference the value in its slot.
    const Value& target() const;
    // Writes into the slot of a reference (error 13 for any other value).
    void assign(Value v) const;

    bool isEmpty() const { return target().type() == Type::Empty; }
    bool isNumber() const;
    bool isText() const { return target().type() == Type::Text; }
    bool isObject() const { return target().type() == Type::Object; }
    bool isArray() const { return target().type() == Type::Array; }

    // Conversions as automation coerces: Empty is 0 or ""; True is -1 as a number and "True"
    // as text; a text converts to a number only when it reads as one ("." as decimal point);
    // a fraction converts to a whole number rounding half to even.
    bool toBool() const;
    long long toLong() const;
    double toDouble() const;
    std::string toText() const;
    const catia::Object& toObject() const;
    const std::vector<Value>& toArray() const;

    // A short readable form for call logs: 5, 2.5, "text", Empty, True, <Type>, [a, b], &5.
    std::string render() const;

private:
    std::variant<std::monostate, bool, long long, float, double, std::string, catia::Object,
                 std::shared_ptr<const std::vector<Value>>, std::shared_ptr<Value>>
        m_v;
};

} // namespace polozkar::catia
