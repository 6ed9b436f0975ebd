#pragma once

#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QWidget;

namespace polozkar::ui {

class StatusTextPanel;

// StatusBar1: panel 1 holds the status text, panel 2 the row count, and between them, while a
// long command works, a progress bar (it takes its room from panel 1's right end).
class StatusPanels {
public:
    explicit StatusPanels(QWidget* window);

    QStatusBar* bar() const { return m_bar; }
    // Panel 1: activated asks for its whole text.
    StatusTextPanel* textPanel() const { return m_panel1; }

    void stat(const QString& text);
    QString text() const;                // panel 1
    void showRowCount(std::size_t rows); // "Pozic: " and the number
    void setRowCountText(const QString& text);

    // The first call shows the bar; later values are noted and shown at most every 100 ms,
    // since a progress bar repaints at once on every visible change, which would slow a walk of
    // many occurrences. With a count, the bar's text is that many occurrences read ("12 345
    // dílů") in place of the percentage; each value shown repaints the bar alone, at once.
    void setProgress(std::size_t done, std::size_t total,
                     std::optional<std::size_t> count = std::nullopt);
    // Shows the noted value, at most every 100 ms (on a clock of its own, so that what the
    // messages show there is the latest value): called where the window's messages run anyway.
    void showNotedProgress();
    void endProgress(); // hides the bar

    // "Přerušit" beside the bar (Esc too), shown while a CATIA command runs.
    QPushButton* stopButton() const { return m_stop; }
    void showStopButton(bool shown);

private:
    QStatusBar* m_bar = nullptr;
    StatusTextPanel* m_panel1 = nullptr;
    QLabel* m_panel2 = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_stop = nullptr;
    std::size_t m_done = 0;
    std::size_t m_total = 0;
    std::optional<std::size_t> m_count;
    QElapsedTimer m_sinceShown; // invalid until a value was shown
    QElapsedTimer m_sinceRun;   // since one was shown where messages run
};

} // namespace polozkar::ui
