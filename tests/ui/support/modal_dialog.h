#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace polozkar::ui::test {

// Watches for modal dialogs of one kind while it lives: each one that comes up is handed to
// answer, which has to close it. Counts them.
template <class Dialog> class ModalWatch {
public:
    explicit ModalWatch(std::function<void(Dialog&)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || m_answering)
                return;
            m_answering = true;
            ++m_seen;
            m_answer(*dialog);
            m_answering = false;
        });
        m_timer.start(10);
    }

    int seen() const { return m_seen; }

private:
    std::function<void(Dialog&)> m_answer;
    QTimer m_timer;
    int m_seen = 0;
    bool m_answering = false;
};

} // namespace polozkar::ui::test
