#pragma once

#include <QPlainTextEdit>

namespace polozkar::ui {

// A multi-line text field that gives back exactly the text it was given (CR LF, lone CR and
// lone LF kept) until the user edits it; the user's lines end with CR LF, as on Windows.
// The text reaches the document (whose cost grows with the lines) only when the field is
// painted, focused, shown or handled by the user, so a hidden field takes a long text at once.
class ExactTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ExactTextEdit(QWidget* parent = nullptr);

    QString exactText() const { return m_exact; }
    void setExactText(const QString& text);
    bool isEmpty() const { return m_exact.isEmpty(); }

signals:
    void doubleClicked();
    // The exact text changed: set by the program or edited by the user.
    void exactTextChanged();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void showExactText();

    QString m_exact;
    bool m_settingText = false;
    bool m_documentBehind = false; // the document does not show m_exact yet
};

} // namespace polozkar::ui
