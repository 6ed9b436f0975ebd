#include "ui/window_on_top.h"

#include <QGuiApplication>
#include <QWidget>

namespace polozkar::ui {

void reassertOnTop(QWidget& window) {
    // The window manager keeps the stacking of a window on top; the offscreen platform cannot
    // raise at all.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window.raise();
}

} // namespace polozkar::ui
