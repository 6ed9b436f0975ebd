#include "ui/exact_text_edit.h"

namespace polozkar::ui {

ExactTextEdit::ExactTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingText)
            return;
        m_exact = toPlainText();
        m_exact.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    });
}

void ExactTextEdit::setExactText(const QString& text) {
    m_exact = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_settingText = true;
    setPlainText(shown);
    m_settingText = false;
}

void ExactTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace polozkar::ui
