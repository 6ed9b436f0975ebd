#pragma once

#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace polozkar::catia {
class AutomationBackend;
}

namespace polozkar::ui {

// Runs each CATIA command on one worker thread that owns the automation backend (on Windows
// its COM apartment): the window's thread meanwhile handles its events, so the window
// repaints, moves and can stop the command.
class CommandRunner {
public:
    explicit CommandRunner(catia::AutomationBackend& backend);
    ~CommandRunner();
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    // Runs `job` on the worker thread and returns when it has ended; the calling thread handles
    // its events until then. The job reaches the window through callOnThreadOf. An error the
    // job lets out is dropped: a command ends in its own error exit.
    void run(const std::function<void()>& job);
    bool running() const { return m_running; }

    // The user's stop, for the running job to notice; the next run starts without it.
    void requestStop() { m_stop = true; }
    bool stopRequested() const { return m_stop; }

private:
    catia::AutomationBackend& m_backend;
    QThread m_thread;
    std::unique_ptr<QObject> m_worker; // lives on m_thread: what jobs are posted to
    bool m_running = false;
    std::atomic<bool> m_stop = false;
};

} // namespace polozkar::ui
