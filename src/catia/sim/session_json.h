#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace polozkar::catia::sim {

struct SimContext;

using Json = nlohmann::ordered_json;

// The range of a 32-bit long, the automation interface's whole number.
inline constexpr long long kLongMin = -2147483648LL;
inline constexpr long long kLongMax = 2147483647LL;

// Reading one session file: the checks every part of the format shares. Every failure
// throws polozkar::Error naming the file and the place, a path such as
// documents[0].product.components[2].
class SessionInput {
public:
    SessionInput(std::string_view source, SimContext& context)
        : m_source(source), m_context(&context) {}

    const std::string& source() const { return m_source; }
    SimContext& context() const { return *m_context; }

    [[noreturn]] void fail(long number, const std::string& path, const std::string& what) const;

    static std::string child(const std::string& path, std::string_view key);
    static std::string item(const std::string& path, std::size_t i);

    void requireObject(const Json& j, const std::string& path) const;
    void requireArray(const Json& j, const std::string& path) const;
    // Keys beginning with "_" are comments.
    void checkKeys(const Json& j, const std::string& path,
                   std::initializer_list<std::string_view> allowed) const;
    static const Json* find(const Json& j, const char* key);
    // A key that must be there.
    const Json& need(const Json& j, const char* key, const std::string& path) const;

    std::string text(const Json& j, const std::string& path) const;
    bool boolean(const Json& j, const std::string& path) const;
    double number(const Json& j, const std::string& path) const;
    long long integer(const Json& j, const std::string& path) const;
    // The fields the automation interface gives as a 32-bit long.
    long long longValue(const Json& j, const std::string& path) const;
    // A 1-based position among count, or 0 (null, or 0 given) for none.
    std::size_t position(const Json& j, const std::string& path, std::size_t count) const;
    // A 1-based position under key, which must be there and not 0.
    std::size_t requiredPosition(const Json& parent, const char* key, const std::string& path,
                                 std::size_t count) const;
    std::vector<double> numbers(const Json& j, const std::string& path) const;

private:
    std::string m_source;
    SimContext* m_context;
};

// Writing: whole numbers without a fraction, as a person writes them.
Json jsonNumber(double d);
Json jsonNumbers(const std::vector<double>& values);
// A position from 1, null for none (0).
Json jsonPosition(std::size_t p);

template <typename T> std::size_t positionOf(const std::vector<T>& items, const T& wanted) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == wanted)
            return i + 1;
    return 0;
}

} // namespace polozkar::catia::sim
