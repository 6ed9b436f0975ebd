#include "ui/usage_message.h"

#include <windows.h>

namespace polozkar::ui {

void showUsageMessage(const QString& text) {
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Polozkar pro Catii",
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

} // namespace polozkar::ui
