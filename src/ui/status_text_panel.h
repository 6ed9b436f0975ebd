#pragma once

#include <QLabel>

namespace polozkar::ui {

// Panel 1 of StatusBar1. The bar cuts a long text where the panel ends: a click on the panel,
// or Enter while it has the focus, asks for the whole text (activated).
class StatusTextPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusTextPanel(QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace polozkar::ui
