#include "catia/sim/sim_args.h"

#include "core/error.h"
#include "core/number_text.h"

#include <optional>

namespace polozkar::catia::sim {

namespace {
[[noreturn]] void invalid(std::string_view member, const std::string& what) {
    throw Error(errc::InvalidArgument, std::string(member) + ": " + what);
}
} // namespace

void expectArgCount(std::string_view member, std::span<const Value> args, std::size_t count) {
    if (args.size() != count)
        invalid(member, "ocekava " + std::to_string(count) + " argumentu, dostal " +
                            std::to_string(args.size()));
}

long long wholeArg(std::string_view member, const Value& v, std::string_view decimalSeparator) {
    std::optional<double> number;
    if (v.isText())
        number = readNumberText(v.toText(), decimalSeparator);
    if (v.isObject() || v.isArray() || (v.isText() && !number))
        throw Error(errc::TypeMismatch,
                    std::string(member) + ": Nesouhlasi typ: " + v.render() + " neni cislo");
    return number ? Value(*number).toLong() : v.toLong();
}

double sizeArg(std::string_view member, const Value& v, std::string_view decimalSeparator) {
    if (v.isNumber() || v.target().type() == Value::Type::Bool)
        return v.toDouble();
    if (v.isText()) {
        if (auto d = readNumberText(v.toText(), decimalSeparator))
            return *d;
        if (v.toText().empty())
            invalid(member, "prazdna velikost");
        invalid(member, "velikost " + v.render() + " neni cislo");
    }
    if (v.isEmpty())
        invalid(member, "prazdna velikost");
    invalid(member, "velikost " + v.render() + " neni cislo");
}

double coordinateArg(std::string_view member, const Value& v, std::string_view decimalSeparator) {
    if (v.isEmpty())
        return 0.0;
    if (v.isNumber() || v.target().type() == Value::Type::Bool)
        return v.toDouble();
    if (v.isText())
        if (auto d = readNumberText(v.toText(), decimalSeparator))
            return *d;
    invalid(member, "souradnice " + v.render() + " neni cislo");
}

std::string textArg(std::string_view member, const Value& v) {
    if (v.isObject() || v.isArray())
        throw Error(errc::TypeMismatch,
                    std::string(member) + ": Nesouhlasi typ: " + v.render() + " neni text");
    return v.toText();
}

std::size_t indexArg(std::string_view member, const Value& v, std::size_t count,
                     std::string_view what, std::string_view decimalSeparator) {
    long long i = wholeArg(member, v, decimalSeparator);
    if (i < 1 || static_cast<unsigned long long>(i) > count)
        invalid(member, std::string(what) + " " + std::to_string(i) + " neexistuje (" +
                            (count == 0 ? std::string("zadny neni")
                                        : "platne 1 az " + std::to_string(count)) +
                            ")");
    return static_cast<std::size_t>(i);
}

} // namespace polozkar::catia::sim
