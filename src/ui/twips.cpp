#include "ui/twips.h"

#include <QScreen>
#include <QWidget>

namespace polozkar::ui {

int twips(int value, const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    const qreal dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return qRound(value * dpi / 1440.0);
}

void centreOnScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Before the window is shown its frame is not known yet: then its own size counts.
    QSize outer = window.frameGeometry().size();
    if (outer.height() < window.height())
        outer = window.size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

} // namespace polozkar::ui
