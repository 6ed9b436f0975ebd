#pragma once

#include "core/error.h"

#include <exception>
#include <optional>
#include <utility>
#include <variant>

namespace polozkar {

// A file operation's failure. A description that comes from the system (not from the
// program) is in the system's 8-bit encoding.
struct FileFailure {
    Error error;
    bool systemText = false;
};

// Runs f; what it throws comes back as the failure.
template <class F> std::optional<FileFailure> failureOf(F&& f) {
    try {
        std::forward<F>(f)();
        return std::nullopt;
    } catch (const Error& e) {
        return FileFailure{e};
    } catch (const std::exception& e) {
        return FileFailure{Error(errc::PathFileAccess, e.what()), true};
    }
}

// What a file operation gives: its value or its failure.
template <class T> class FileResult {
public:
    FileResult(T value) : m_result(std::move(value)) {}
    FileResult(FileFailure failure) : m_result(std::move(failure)) {}

    bool ok() const { return m_result.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_result); }
    const T& value() const { return std::get<0>(m_result); }
    const FileFailure& failure() const { return std::get<1>(m_result); }

private:
    std::variant<T, FileFailure> m_result;
};

// Runs f, which returns a T.
template <class F> auto resultOf(F&& f) -> FileResult<decltype(f())> {
    using T = decltype(f());
    std::optional<T> value;
    if (std::optional<FileFailure> failure = failureOf([&] { value.emplace(f()); }))
        return std::move(*failure);
    return std::move(*value);
}

} // namespace polozkar
