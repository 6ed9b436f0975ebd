#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstddef>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QWidget;

namespace polozkar::ui {

// StatusBar1: panel 1 holds the status text, panel 2 the row count, and between them, while a
// long command works, a progress bar (it takes its room from panel 1's right end).
class StatusPanels {
public:
    explicit StatusPanels(QWidget* window);

    QStatusBar* bar() const { return m_bar; }

    void stat(const QString& text);
    QString text() const;                // panel 1
    void showRowCount(std::size_t rows); // "Pozic: " and the number
    void setRowCountText(const QString& text);

    // The first call shows the bar; later values are noted and shown at most every 100 ms,
    // since a progress bar repaints at once on every visible change, which would slow a walk of
    // many occurrences.
    void setProgress(std::size_t done, std::size_t total);
    // Shows the noted value, at most every few tenths of a second: called where the window's
    // messages run anyway.
    void showNotedProgress();
    void endProgress(); // hides the bar

    // "Přerušit" beside the bar (Esc too), shown while a CATIA command runs.
    QPushButton* stopButton() const { return m_stop; }
    void showStopButton(bool shown);

private:
    QStatusBar* m_bar = nullptr;
    QLabel* m_panel1 = nullptr;
    QLabel* m_panel2 = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_stop = nullptr;
    std::size_t m_done = 0;
    std::size_t m_total = 0;
    QElapsedTimer m_sinceShown; // invalid until a value was shown
};

} // namespace polozkar::ui
