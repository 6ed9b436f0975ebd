#include "catia/automation/com/com_error.h"

#include "catia/automation/com/wide_text.h"

#include <cstdio>
#include <string>

namespace polozkar::catia::com {

namespace {

std::string takeBstr(BSTR& text) {
    std::string utf8;
    if (text) {
        utf8 = wideToUtf8(std::wstring_view(text, SysStringLen(text)));
        SysFreeString(text);
        text = nullptr;
    }
    return utf8;
}

std::string hexCode(HRESULT hr) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08lX", static_cast<unsigned long>(hr));
    return buffer;
}

} // namespace

long errorNumber(HRESULT hr) {
    if (HRESULT_FACILITY(hr) == FACILITY_CONTROL)
        return HRESULT_CODE(hr);
    switch (hr) {
    case DISP_E_UNKNOWNNAME:
    case DISP_E_MEMBERNOTFOUND:
        return errc::ObjectNoSuchMember;
    case DISP_E_TYPEMISMATCH:
        return errc::TypeMismatch;
    case DISP_E_OVERFLOW:
        return errc::Overflow;
    default:
        return static_cast<long>(hr);
    }
}

HRESULT errorHresult(long number) {
    if (number > 0 && number <= 0xFFFF)
        return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
    return static_cast<HRESULT>(number);
}

std::string systemMessage(HRESULT hr) {
    wchar_t* buffer = nullptr;
    // Wide, so the text does not depend on the ANSI code page.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 && buffer ? std::wstring(buffer, length) : std::wstring();
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                             text.back() == L'.'))
        text.pop_back();
    return wideToUtf8(text);
}

void throwComError(HRESULT hr, EXCEPINFO* info, std::string_view member) {
    std::string description;
    long number = 0;
    if (hr == DISP_E_EXCEPTION && info) {
        if (info->pfnDeferredFillIn)
            info->pfnDeferredFillIn(info);
        description = takeBstr(info->bstrDescription);
        takeBstr(info->bstrSource);
        takeBstr(info->bstrHelpFile);
        hr = info->scode != 0 ? info->scode : hr;
        number = info->wCode != 0 ? static_cast<long>(info->wCode) : errorNumber(hr);
    } else {
        number = errorNumber(hr);
    }
    if (description.empty()) {
        description = systemMessage(hr);
        if (description.empty())
            description = "Chyba automatizace " + hexCode(hr);
        description.append(" (volani ").append(member).append(")");
    }
    throw Error(number, description);
}

void fillExcepInfo(const Error& error, EXCEPINFO& info) {
    info = EXCEPINFO{};
    info.scode = errorHresult(error.number());
    const std::wstring description = utf8ToWide(error.description());
    info.bstrDescription =
        SysAllocStringLen(description.data(), static_cast<UINT>(description.size()));
    info.bstrSource = SysAllocString(L"CATIA");
}

} // namespace polozkar::catia::com
