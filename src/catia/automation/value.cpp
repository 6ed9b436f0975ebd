#include "catia/automation/value.h"

#include "catia/automation/automation_errors.h"
#include "core/number_text.h"

#include <cmath>
#include <limits>

namespace polozkar::catia {

namespace {

const char* typeWord(Value::Type t) {
    switch (t) {
    case Value::Type::Empty:
        return "prazdna hodnota";
    case Value::Type::Bool:
        return "logicka hodnota";
    case Value::Type::Long:
    case Value::Type::Single:
    case Value::Type::Double:
        return "cislo";
    case Value::Type::Text:
        return "text";
    case Value::Type::Object:
        return "objekt";
    case Value::Type::Array:
        return "pole";
    case Value::Type::Ref:
        return "odkaz";
    }
    return "hodnota";
}

long long roundToLong(double d) {
    if (!std::isfinite(d) || d >= 9.2233720368547758e18 || d < -9.2233720368547758e18)
        throwTypeMismatch("cislo " + shortestNumberText(d) + " je mimo rozsah celych cisel");
    return static_cast<long long>(std::nearbyint(d)); // default rounding: half to even
}

} // namespace

Value Value::ref(Value initial) {
    Value v;
    v.m_v = std::make_shared<Value>(std::move(initial).target());
    return v;
}

const Value& Value::target() const {
    if (const auto* slot = std::get_if<std::shared_ptr<Value>>(&m_v))
        return **slot;
    return *this;
}

void Value::assign(Value v) const {
    const auto* slot = std::get_if<std::shared_ptr<Value>>(&m_v);
    if (!slot)
        throwTypeMismatch("do argumentu predaneho hodnotou nelze zapisovat");
    Value plain = v.target(); // a slot never holds another slot
    **slot = std::move(plain);
}

bool Value::isNumber() const {
    Type t = target().type();
    return t == Type::Long || t == Type::Single || t == Type::Double;
}

bool Value::toBool() const {
    const Value& v = target();
    switch (v.type()) {
    case Type::Empty:
        return false;
    case Type::Bool:
        return std::get<bool>(v.m_v);
    case Type::Long:
    case Type::Single:
    case Type::Double:
        return v.toDouble() != 0.0;
    case Type::Text: {
        const std::string& s = std::get<std::string>(v.m_v);
        if (memberIs(s, "True"))
            return true;
        if (memberIs(s, "False"))
            return false;
        if (auto d = readNumberText(s))
            return *d != 0.0;
        throwTypeMismatch("text \"" + s + "\" neni logicka hodnota");
    }
    default:
        throwTypeMismatch(std::string(typeWord(v.type())) + " neni logicka hodnota");
    }
}

long long Value::toLong() const {
    const Value& v = target();
    switch (v.type()) {
    case Type::Long:
        return std::get<long long>(v.m_v);
    case Type::Empty:
        return 0;
    case Type::Bool:
        return std::get<bool>(v.m_v) ? -1 : 0;
    default:
        return roundToLong(v.toDouble());
    }
}

double Value::toDouble() const {
    const Value& v = target();
    switch (v.type()) {
    case Type::Empty:
        return 0.0;
    case Type::Bool:
        return std::get<bool>(v.m_v) ? -1.0 : 0.0;
    case Type::Long:
        return static_cast<double>(std::get<long long>(v.m_v));
    case Type::Single:
        return static_cast<double>(std::get<float>(v.m_v));
    case Type::Double:
        return std::get<double>(v.m_v);
    case Type::Text: {
        const std::string& s = std::get<std::string>(v.m_v);
        if (auto d = readNumberText(s))
            return *d;
        throwTypeMismatch("text \"" + s + "\" neni cislo");
    }
    default:
        throwTypeMismatch(std::string(typeWord(v.type())) + " neni cislo");
    }
}

std::string Value::toText() const {
    const Value& v = target();
    switch (v.type()) {
    case Type::Empty:
        return {};
    case Type::Bool:
        return std::get<bool>(v.m_v) ? "True" : "False";
    case Type::Long:
        return std::to_string(std::get<long long>(v.m_v));
    case Type::Single:
        return shortestNumberText(std::get<float>(v.m_v));
    case Type::Double:
        return shortestNumberText(std::get<double>(v.m_v));
    case Type::Text:
        return std::get<std::string>(v.m_v);
    default:
        throwTypeMismatch(std::string(typeWord(v.type())) + " neni text");
    }
}

const Object& Value::toObject() const {
    const Value& v = target();
    if (const auto* o = std::get_if<Object>(&v.m_v))
        return *o;
    throwTypeMismatch(std::string(typeWord(v.type())) + " neni objekt");
}

const std::vector<Value>& Value::toArray() const {
    const Value& v = target();
    if (const auto* a = std::get_if<std::shared_ptr<const std::vector<Value>>>(&v.m_v))
        return **a;
    throwTypeMismatch(std::string(typeWord(v.type())) + " neni pole");
}

std::string Value::render() const {
    switch (type()) {
    case Type::Empty:
        return "Empty";
    case Type::Text: {
        std::string out = "\"";
        for (char c : std::get<std::string>(m_v)) {
            out += c;
            if (c == '"')
                out += '"';
        }
        out += '"';
        return out;
    }
    case Type::Object: {
        const Object& o = std::get<Object>(m_v);
        if (o.isNothing())
            return "Nothing";
        return "<" + std::string(o.typeName()) + ">";
    }
    case Type::Array: {
        std::string out = "[";
        const auto& items = *std::get<std::shared_ptr<const std::vector<Value>>>(m_v);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += ", ";
            out += items[i].render();
        }
        out += "]";
        return out;
    }
    case Type::Ref:
        return "&" + target().render();
    default:
        return toText();
    }
}

} // namespace polozkar::catia
