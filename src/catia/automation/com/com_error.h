#pragma once

#include "catia/automation/com/windows_include.h"
#include "core/error.h"

#include <string_view>

namespace polozkar::catia::com {

// The error number a failed automation call shows: the code of an error raised by number
// (FACILITY_CONTROL), else the HRESULT itself.
long errorNumber(HRESULT hr);

// The HRESULT that carries an error number back: the inverse of errorNumber.
HRESULT errorHresult(long number);

// A failed call as the common error: the number, and the server's description or else the
// system's message for the HRESULT (UTF-8), naming the member when the text is the system's.
// Takes over and frees the strings of info.
[[noreturn]] void throwComError(HRESULT hr, EXCEPINFO* info, std::string_view member);

// The description of a system HRESULT in UTF-8; empty when the system has none.
std::string systemMessage(HRESULT hr);

// Fills info for an Error a server raises (DISP_E_EXCEPTION).
void fillExcepInfo(const Error& error, EXCEPINFO& info);

} // namespace polozkar::catia::com
