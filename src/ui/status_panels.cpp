#include "ui/status_panels.h"

#include "core/occurrence_count_text.h"
#include "ui/status_text_panel.h"
#include "ui/twips.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextDocument>
#include <algorithm>
#include <limits>

namespace polozkar::ui {

namespace {

constexpr qint64 kProgressInterval = 100; // ms between two values shown

// A bar counts in int: larger counts are shown in proportion. What changed is painted at once,
// once (a bar repaints a new value on its own, but not a new text).
void showOnBar(QProgressBar* bar, std::size_t done, std::size_t total,
               std::optional<std::size_t> count) {
    constexpr auto most = static_cast<std::size_t>(std::numeric_limits<int>::max());
    const std::size_t scale = total / most + 1;
    const QString text = bar->text();
    const int value = bar->value();
    const int maximum = bar->maximum();
    bar->setUpdatesEnabled(false);
    bar->setFormat(count ? QString::fromStdString(occurrenceCountText(*count))
                         : QStringLiteral("%p%"));
    bar->setMaximum(static_cast<int>(total / scale));
    bar->setValue(static_cast<int>(std::min(done, total) / scale));
    bar->setUpdatesEnabled(true);
    if (bar->isVisible() &&
        (bar->text() != text || bar->value() != value || bar->maximum() != maximum))
        bar->repaint();
}

} // namespace

StatusPanels::StatusPanels(QWidget* window) {
    m_bar = place(new QStatusBar(window), "StatusBar1", 0, 6375, 9495, 375);
    m_bar->setSizeGripEnabled(false);
    m_bar->setAutoFillBackground(true);
    m_panel1 = new StatusTextPanel(m_bar);
    m_panel1->setObjectName("StatusBar1_panel1");
    // Status texts are shown as they are, also when they look like markup.
    m_panel1->setTextFormat(Qt::PlainText);
    m_panel2 = new QLabel(m_bar);
    m_panel2->setObjectName("StatusBar1_panel2");
    m_panel2->setTextFormat(Qt::PlainText);
    m_panel2->setMinimumWidth(twips(1500, m_bar));
    m_progress = new QProgressBar(m_bar);
    m_progress->setObjectName("StatusBar1_progress");
    m_progress->setFixedWidth(twips(1500, m_bar));
    m_progress->hide();
    m_stop = new QPushButton(QString::fromUtf8("Přerušit"), m_bar);
    m_stop->setObjectName("StatusBar1_stop");
    m_stop->setToolTip(QString::fromUtf8("Zastaví běžící příkaz u jeho dalšího volání (Esc)"));
    m_stop->setFocusPolicy(Qt::NoFocus);
    m_stop->hide();
    m_bar->addWidget(m_panel1, 1);
    m_bar->addWidget(m_progress);
    m_bar->addWidget(m_stop);
    m_bar->addPermanentWidget(m_panel2);
}

void StatusPanels::stat(const QString& text) {
    m_panel1->setText(text);
    // A long error is cut where the panel ends; its tooltip holds it whole, wrapped.
    m_panel1->setToolTip(text.isEmpty() ? QString()
                                        : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

QString StatusPanels::text() const {
    return m_panel1->text();
}

void StatusPanels::showRowCount(std::size_t rows) {
    m_panel2->setText(QStringLiteral("Pozic: ") + QString::number(rows));
}

void StatusPanels::setRowCountText(const QString& text) {
    m_panel2->setText(text);
}

void StatusPanels::setProgress(std::size_t done, std::size_t total,
                               std::optional<std::size_t> count) {
    m_done = done;
    m_total = total;
    m_count = count;
    if (m_progress->isHidden()) {
        showOnBar(m_progress, done, total, count);
        m_progress->show();
        m_sinceShown.invalidate();
        m_sinceRun.invalidate();
        return;
    }
    // Commands that let no messages run still move the bar: a new value repaints the bar
    // alone at once, and runs no other event.
    if (!m_sinceShown.isValid())
        m_sinceShown.start();
    else if (m_sinceShown.elapsed() >= kProgressInterval) {
        showOnBar(m_progress, m_done, m_total, m_count);
        m_sinceShown.start();
    }
}

void StatusPanels::showNotedProgress() {
    if (m_progress->isHidden())
        return;
    if (m_sinceRun.isValid() && m_sinceRun.elapsed() < kProgressInterval)
        return;
    showOnBar(m_progress, m_done, m_total, m_count);
    m_sinceShown.start();
    m_sinceRun.start();
}

void StatusPanels::endProgress() {
    m_progress->hide();
}

void StatusPanels::showStopButton(bool shown) {
    m_stop->setVisible(shown);
}

} // namespace polozkar::ui
