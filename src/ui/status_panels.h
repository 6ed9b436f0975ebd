#pragma once

#include <QString>
#include <cstddef>

class QLabel;
class QStatusBar;
class QWidget;

namespace polozkar::ui {

// StatusBar1: panel 1 holds the status text, panel 2 the row count.
class StatusPanels {
public:
    explicit StatusPanels(QWidget* window);

    QStatusBar* bar() const { return m_bar; }

    void stat(const QString& text);
    void showRowCount(std::size_t rows); // "Pozic: " and the number
    void setRowCountText(const QString& text);

private:
    QStatusBar* m_bar = nullptr;
    QLabel* m_panel1 = nullptr;
    QLabel* m_panel2 = nullptr;
};

} // namespace polozkar::ui
