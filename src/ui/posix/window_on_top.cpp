#include "ui/window_on_top.h"

#include <QGuiApplication>
#include <QWidget>

namespace polozkar::ui {

void reassertOnTop(QWidget& window) {
    // The window manager keeps the stacking of a window on top. The offscreen platform (the
    // batch mode's) has no stacking and would say so on standard error.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window.raise();
}

} // namespace polozkar::ui
