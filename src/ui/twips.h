#pragma once

#include <QString>

class QWidget;

namespace polozkar::ui {

// Pixels for a size in twips on the widget's screen (15 twips are one pixel at 96 dpi).
int twips(int value, const QWidget* widget);

// Names the control and puts it at left, top, width, height given in twips.
template <class W> W* place(W* widget, const char* name, int x, int y, int width, int height) {
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(twips(x, widget), twips(y, widget), twips(width, widget),
                        twips(height, widget));
    return widget;
}

// Centres a top-level window on its screen by its outer size.
void centreOnScreen(QWidget& window);

} // namespace polozkar::ui
