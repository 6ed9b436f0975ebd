#include "catia/sim/session_json.h"

#include "core/error.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace polozkar::catia::sim {

void SessionInput::fail(long number, const std::string& path, const std::string& what) const {
    std::string place = path.empty() ? std::string("koren") : path;
    throw Error(number, "Soubor relace CATIE " + m_source + ", " + place + ": " + what);
}

std::string SessionInput::child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string SessionInput::item(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

void SessionInput::requireObject(const Json& j, const std::string& path) const {
    if (!j.is_object())
        fail(errc::TypeMismatch, path, "ocekavan objekt {...}");
}

void SessionInput::requireArray(const Json& j, const std::string& path) const {
    if (!j.is_array())
        fail(errc::TypeMismatch, path, "ocekavano pole [...]");
}

void SessionInput::checkKeys(const Json& j, const std::string& path,
                             std::initializer_list<std::string_view> allowed) const {
    for (const auto& [key, value] : j.items()) {
        (void)value;
        if (!key.empty() && key.front() == '_')
            continue;
        bool known = false;
        for (std::string_view a : allowed)
            known = known || key == a;
        if (!known)
            fail(errc::InvalidProcedureCall, path, "neznamy klic \"" + key + "\"");
    }
}

const Json* SessionInput::find(const Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

const Json& SessionInput::need(const Json& j, const char* key, const std::string& path) const {
    const Json* found = find(j, key);
    if (!found)
        fail(errc::InvalidProcedureCall, path, std::string("chybi klic \"") + key + "\"");
    return *found;
}

std::string SessionInput::text(const Json& j, const std::string& path) const {
    if (!j.is_string())
        fail(errc::TypeMismatch, path, "ocekavan text");
    return j.get<std::string>();
}

bool SessionInput::boolean(const Json& j, const std::string& path) const {
    if (!j.is_boolean())
        fail(errc::TypeMismatch, path, "ocekavano true nebo false");
    return j.get<bool>();
}

double SessionInput::number(const Json& j, const std::string& path) const {
    if (!j.is_number())
        fail(errc::TypeMismatch, path, "ocekavano cislo");
    return j.get<double>();
}

long long SessionInput::integer(const Json& j, const std::string& path) const {
    if (j.is_number_unsigned() &&
        j.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        fail(errc::InvalidProcedureCall, path, "cislo je mimo rozsah");
    if (j.is_number_integer())
        return j.get<long long>();
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::floor(d) == d && std::abs(d) < 9e15)
            return static_cast<long long>(d);
    }
    fail(errc::TypeMismatch, path, "ocekavano cele cislo");
}

long long SessionInput::longValue(const Json& j, const std::string& path) const {
    long long i = integer(j, path);
    if (i < kLongMin || i > kLongMax)
        fail(errc::InvalidProcedureCall, path,
             "cislo " + std::to_string(i) + " je mimo rozsah (platne " + std::to_string(kLongMin) +
                 " az " + std::to_string(kLongMax) + ")");
    return i;
}

std::size_t SessionInput::position(const Json& j, const std::string& path,
                                   std::size_t count) const {
    if (j.is_null())
        return 0;
    long long i = integer(j, path);
    if (i == 0)
        return 0;
    if (i < 0 || static_cast<unsigned long long>(i) > count)
        fail(errc::SubscriptOutOfRange, path,
             "poradi " + std::to_string(i) + " neexistuje (" +
                 (count == 0 ? std::string("zadne neni") : "platne 1 az " + std::to_string(count)) +
                 ")");
    return static_cast<std::size_t>(i);
}

std::size_t SessionInput::requiredPosition(const Json& parent, const char* key,
                                           const std::string& path, std::size_t count) const {
    const Json& j = need(parent, key, path);
    std::string p = child(path, key);
    std::size_t i = position(j, p, count);
    if (i == 0)
        fail(errc::SubscriptOutOfRange, p, "poradi 0 neexistuje (pocita se od 1)");
    return i;
}

std::vector<double> SessionInput::numbers(const Json& j, const std::string& path) const {
    requireArray(j, path);
    std::vector<double> out;
    for (std::size_t i = 0; i < j.size(); ++i)
        out.push_back(number(j[i], item(path, i)));
    return out;
}

Json jsonNumber(double d) {
    if (std::isfinite(d) && std::floor(d) == d && std::abs(d) < 9e15)
        return static_cast<long long>(d);
    return d;
}

Json jsonNumbers(const std::vector<double>& values) {
    Json list = Json::array();
    for (double v : values)
        list.push_back(jsonNumber(v));
    return list;
}

Json jsonPosition(std::size_t p) {
    return p == 0 ? Json(nullptr) : Json(p);
}

} // namespace polozkar::catia::sim
