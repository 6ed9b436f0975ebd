#pragma once

#include <QPlainTextEdit>

namespace polozkar::ui {

// A multi-line text field that gives back exactly the text it was given (CR LF, lone CR and
// lone LF kept) until the user edits it; the user's lines end with CR LF, as on Windows.
class ExactTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ExactTextEdit(QWidget* parent = nullptr);

    QString exactText() const { return m_exact; }
    void setExactText(const QString& text);
    bool isEmpty() const { return m_exact.isEmpty(); }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_exact;
    bool m_settingText = false;
};

} // namespace polozkar::ui
