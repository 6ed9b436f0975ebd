#include "ui/window_on_top.h"

#include <QWidget>

namespace polozkar::ui {

void reassertOnTop(QWidget& window) {
    // The window manager keeps the stacking of a window on top; it only needs to come to the
    // front.
    window.raise();
}

} // namespace polozkar::ui
