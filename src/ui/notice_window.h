#pragma once

#include <QTimer>
#include <QWidget>

namespace polozkar::ui {

class ExactTextEdit;

// frm_Reklama: the terms of use, shown for ten seconds at start-up.
class NoticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoticeWindow(QWidget* parent = nullptr);

    QTimer& timer() { return m_timer; }
    ExactTextEdit* text() const { return m_text; }

signals:
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ExactTextEdit* m_text = nullptr;
    QTimer m_timer;
};

// The terms of use shown in the notice.
QString termsOfUse();

} // namespace polozkar::ui
