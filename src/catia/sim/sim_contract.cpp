#include "catia/sim/sim_contract.h"

#include "core/error.h"
#include "core/number_text.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace polozkar::catia::sim {

namespace {

// The number a value stands for, where it stands for one.
std::optional<double> numberOf(const Value& v, std::string_view decimalSeparator) {
    if (v.isEmpty())
        return 0.0;
    if (v.isNumber() || v.target().type() == Value::Type::Bool)
        return v.toDouble();
    if (v.isText())
        return readNumberText(v.toText(), decimalSeparator);
    return std::nullopt;
}

std::string prefix(std::string_view member) {
    return std::string(member) + ": ";
}

void checkVariable(const Parameter& p, std::string_view member, const Value& v) {
    if (!v.isRef())
        throw Error(errc::TypeMismatch,
                    prefix(member) + "Nesouhlasi typ: argument musi byt promenna");
    const bool fits = p.type == ArgType::Long ? v.target().type() == Value::Type::Long
                                              : v.target().type() == Value::Type::Double;
    if (!fits)
        throw Error(errc::TypeMismatch, prefix(member) + "Nesouhlasi typ: promenna " +
                                            v.target().render() + " neni typu " +
                                            (p.type == ArgType::Long ? "Long" : "Double"));
}

void checkLong(const Parameter& p, std::string_view member, const Value& v,
               std::string_view decimalSeparator) {
    const std::optional<double> d = numberOf(v, decimalSeparator);
    if (!d)
        throw Error(errc::TypeMismatch,
                    prefix(member) + "Nesouhlasi typ: " + v.render() + " neni cislo");
    // Rounded as automation rounds, then held in 32 bits.
    const double whole = std::nearbyint(*d);
    if (!std::isfinite(whole) || whole < INT32_MIN || whole > INT32_MAX)
        throw Error(errc::Overflow,
                    prefix(member) + "Preteceni: " + v.render() + " se nevejde do cisla Long");
    const auto n = static_cast<long>(whole);
    if ((p.min && n < *p.min) || (p.max && n > *p.max))
        throw Error(errc::InvalidArgument, prefix(member) + "hodnota " + std::to_string(n) +
                                               " je mimo rozsah " + std::to_string(*p.min) +
                                               " az " + std::to_string(*p.max));
}

void checkFinite(std::string_view member, const Value& v, std::string_view decimalSeparator) {
    if (const std::optional<double> d = numberOf(v, decimalSeparator); d && !std::isfinite(*d))
        throw Error(errc::InvalidArgument,
                    prefix(member) + "cislo " + v.render() + " neni konecne");
}

} // namespace

void checkDeclaredArguments(const MemberContract& declared, std::string_view member,
                            std::span<const Value> args, std::string_view decimalSeparator) {
    for (std::size_t i = 0; i < declared.parameters.size() && i < args.size(); ++i) {
        const Parameter& p = declared.parameters[i];
        if (p.byRef)
            checkVariable(p, member, args[i]);
        else if (p.type == ArgType::Long)
            checkLong(p, member, args[i], decimalSeparator);
        else if (p.type == ArgType::Double && p.finite)
            checkFinite(member, args[i], decimalSeparator);
    }
}

} // namespace polozkar::catia::sim
