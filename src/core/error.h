#pragma once

#include <stdexcept>
#include <string>

namespace polozkar {

// The numbers of the program's errors, shown before the description in every error message;
// each kind of cause has one number, so that users recognise it.
namespace errc {
inline constexpr long InvalidProcedureCall = 5;
inline constexpr long Overflow = 6;
inline constexpr long OutOfMemory = 7;
inline constexpr long SubscriptOutOfRange = 9;
inline constexpr long TypeMismatch = 13;
inline constexpr long UserInterrupt = 18; // the user stopped a running command
inline constexpr long BadFileName = 52;
inline constexpr long FileNotFound = 53;
inline constexpr long FileAlreadyOpen = 55;
inline constexpr long DiskFull = 61;
inline constexpr long InputPastEnd = 62;
inline constexpr long PermissionDenied = 70;
inline constexpr long PathFileAccess = 75;
inline constexpr long PathNotFound = 76;
inline constexpr long BadFileFormat = 321;
inline constexpr long ObjectNotSet = 91;
inline constexpr long KeyNotUnique = 35602;
inline constexpr long ElementNotFound = 35601;
inline constexpr long CannotCreateObject = 429;
inline constexpr long ObjectNoSuchMember = 438;
inline constexpr long Cancel = 32755;
inline constexpr long AutomationFailed = -2147467259; // E_FAIL
inline constexpr long InvalidArgument = -2147024809;  // E_INVALIDARG
} // namespace errc

// The one error type of the program: a number and a Czech description that names the cause.
class Error : public std::runtime_error {
public:
    Error(long number, std::string description)
        : std::runtime_error(description), m_number(number), m_description(std::move(description)) {
    }

    long number() const { return m_number; }
    const std::string& description() const { return m_description; }

private:
    long m_number;
    std::string m_description;
};

// "number, one blank, description": how an error exit shows an error in the status text.
inline std::string commonForm(const Error& e) {
    return std::to_string(e.number()) + " " + e.description();
}

} // namespace polozkar
