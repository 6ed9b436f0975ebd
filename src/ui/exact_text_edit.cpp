#include "ui/exact_text_edit.h"

#include <QEvent>

namespace polozkar::ui {

ExactTextEdit::ExactTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingText)
            return;
        m_exact = toPlainText();
        m_exact.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        emit exactTextChanged();
    });
}

void ExactTextEdit::setExactText(const QString& text) {
    m_exact = text;
    m_documentBehind = true;
    if (isVisible() && !visibleRegion().isEmpty())
        showExactText();
    emit exactTextChanged();
}

void ExactTextEdit::showExactText() {
    if (!m_documentBehind)
        return;
    m_documentBehind = false;
    QString shown = m_exact;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_settingText = true;
    setPlainText(shown);
    m_settingText = false;
}

namespace {

// Events after which the document's text is seen or changed.
bool needsDocument(QEvent::Type type) {
    switch (type) {
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

bool ExactTextEdit::event(QEvent* event) {
    if (m_documentBehind && needsDocument(event->type()))
        showExactText();
    return QPlainTextEdit::event(event);
}

bool ExactTextEdit::viewportEvent(QEvent* event) {
    if (m_documentBehind && needsDocument(event->type()))
        showExactText();
    return QPlainTextEdit::viewportEvent(event);
}

void ExactTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace polozkar::ui
