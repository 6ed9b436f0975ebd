/*
 * Shows the terms in a small fixed window that closes on a timer, on a double click in the text or
 * by the user. All these ways end in closeEvent, which stops the timer and emits finished().
 */
#include "ui/notice_window.h"

#include "ui/exact_text_edit.h"
#include "ui/twips.h"

#include <QCloseEvent>

namespace polozkar::ui {

QString termsOfUse() {
    return QString::fromUtf8(
        "Polozkar pro Catii\r\n\r\n"
        "Program sestavuje kusovník ze stromu sestavy otevřené v CATIA V5 a zapisuje jej do "
        "výkresů.\r\n\r\n"
        "Používáte jej na vlastní odpovědnost. Autor neručí za škody vzniklé jeho použitím, za "
        "chyby ve vytvořených tabulkách ani za ztrátu dat ve výkresech a sestavách. Výsledek "
        "před uložením výkresu vždy zkontrolujte.\r\n\r\n"
        "Program se nesmí prodávat ani šířit bez souhlasu autora.\r\n\r\n"
        "Okno se samo zavře za 10 sekund, nebo dvojitým kliknutím na tento text.");
}

NoticeWindow::NoticeWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("frm_Reklama");
    // The window deletes itself once closed, so it must be created with new, and pointers to it
    // must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Právní podmínky a omezení"));
    setFixedSize(twips(6375, this), twips(5310, this));
    m_text = new ExactTextEdit(this);
    m_text->setObjectName("Text1");
    m_text->setGeometry(0, 0, twips(6375, this), twips(5295, this));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setExactText(termsOfUse());

    m_timer.setObjectName("Timer1");
    // The text of the terms promises these ten seconds and the double click; change them together.
    m_timer.setInterval(10000);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::close);
    connect(m_text, &ExactTextEdit::doubleClicked, this, &QWidget::close);
    m_timer.start();

    centreOnScreen(*this);
}

void NoticeWindow::closeEvent(QCloseEvent* event) {
    // Stopped first, so that no timeout can ask for a second close. The signal then goes out while
    // the window still exists.
    m_timer.stop();
    emit finished();
    QWidget::closeEvent(event);
}

} // namespace polozkar::ui
