#include "ui/window_on_top.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <windows.h>

namespace polozkar::ui {

void reassertOnTop(QWidget& window) {
    // Only the windows platform has a native window behind the widget.
    if (QGuiApplication::platformName() != QLatin1String("windows") || !window.windowHandle())
        return;
    // A failed call leaves the window as it was; there is nothing to report.
    SetWindowPos(reinterpret_cast<HWND>(window.windowHandle()->winId()), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
}

} // namespace polozkar::ui
