#include "ui/command_runner.h"

#include "catia/automation/automation_backend.h"

#include <QEventLoop>
#include <QMetaObject>

namespace polozkar::ui {

CommandRunner::CommandRunner(catia::AutomationBackend& backend)
    : m_backend(backend), m_worker(std::make_unique<QObject>()) {
    m_thread.setObjectName("CommandRunner");
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

CommandRunner::~CommandRunner() {
    m_thread.quit();
    m_thread.wait();
}

void CommandRunner::run(const std::function<void()>& job) {
    m_running = true;
    m_stop = false;
    QEventLoop loop;
    QMetaObject::invokeMethod(
        m_worker.get(),
        [this, &job, &loop] {
            try {
                job();
            } catch (...) {
            }
            try {
                m_backend.leaveThread();
            } catch (...) {
            }
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    loop.exec();
    m_running = false;
}

} // namespace polozkar::ui
