#include "catia/commands/run_command.h"

#include "core/error.h"

#include <exception>
#include <new>

namespace polozkar::catia {

namespace {

// The host as the body sees it: everything goes through, and what has to be undone at the
// end is remembered, so that no end of any command can forget it or do it twice.
class TrackedHost final : public CommandHost {
public:
    explicit TrackedHost(CommandHost& host) : m_host(host) {}

    void stat(const std::string& text) override {
        stopIfAsked();
        m_host.stat(text);
    }
    void showRowCount(std::size_t rows) override { m_host.showRowCount(rows); }

    void setBusyPointer(bool busy) override {
        if (busy == m_busy)
            return;
        m_busy = busy;
        m_host.setBusyPointer(busy);
    }
    void setCommandsEnabled(bool enabled) override {
        if (enabled == !m_disabled)
            return;
        m_disabled = !enabled;
        m_host.setCommandsEnabled(enabled);
    }
    void letPendingMessagesRun() override {
        // Nothing else may start or change the command's state while its messages run.
        setCommandsEnabled(false);
        stopIfAsked();
        m_host.letPendingMessagesRun();
    }
    void commandEnded() override {}

    void setProgress(std::size_t done, std::size_t total) override {
        stopIfAsked();
        m_progress = true;
        m_host.setProgress(done, total);
    }
    void setCountedProgress(std::size_t done, std::size_t total, std::size_t count) override {
        stopIfAsked();
        m_progress = true;
        m_host.setCountedProgress(done, total, count);
    }
    void endProgress() override {
        if (!m_progress)
            return;
        m_progress = false;
        m_host.endProgress();
    }

    bool Spusteni_Catie() override { return m_host.Spusteni_Catie(); }
    void setCaption(const std::string& text) override { m_host.setCaption(text); }
    Answer ask(const std::string& text, Buttons buttons) override {
        return m_host.ask(text, buttons);
    }
    std::string inputBox(const std::string& prompt, const std::string& defaultAnswer) override {
        return m_host.inputBox(prompt, defaultAnswer);
    }

    bool stopRequested() const override { return m_host.stopRequested(); }

    void errorExit(const Error& e) noexcept {
        // Out of memory the message itself may fail: the command still ends.
        try {
            setBusyPointer(false);
            m_host.stat(commonForm(e));
        } catch (...) {
        }
    }
    // The window takes what the command wrote (the walk's tree text into Text1): that may need
    // as much memory again as the command did, so it runs inside the error handling too.
    void handOver() { m_host.commandEnded(); }
    void endWork() {
        setBusyPointer(false);
        endProgress();
    }

private:
    // The body's points where a stop is noticed; the error exit reports it unchecked.
    void stopIfAsked() const {
        if (m_host.stopRequested())
            throw Error(errc::UserInterrupt, "Preruseno uzivatelem");
    }

    CommandHost& m_host;
    bool m_busy = false;
    bool m_disabled = false;
    bool m_progress = false;
};

// Runs one step of a command; any error it throws ends in the error exit.
template <class Step>
void guarded(TrackedHost& tracked, std::string_view activity, Step&& step) noexcept {
    try {
        try {
            step();
        } catch (const Error& e) {
            tracked.errorExit(e);
        } catch (const std::bad_alloc&) {
            tracked.errorExit(
                Error(errc::OutOfMemory, "Nedostatek pameti pri " + std::string(activity)));
        } catch (const std::exception& e) {
            tracked.errorExit(
                Error(errc::AutomationFailed,
                      "Neocekavana chyba pri " + std::string(activity) + ": " + e.what()));
        } catch (...) {
            tracked.errorExit(
                Error(errc::AutomationFailed, "Neocekavana chyba pri " + std::string(activity)));
        }
    } catch (...) {
        // Not even the error could be made (out of memory): the command ends without it.
        tracked.errorExit(Error(errc::OutOfMemory, std::string()));
    }
}

} // namespace

void runCommand(CommandHost& host, std::string_view activity,
                const std::function<void(CommandHost&)>& body) {
    host.runBody([&](CommandHost& worker) {
        TrackedHost tracked(worker);
        guarded(tracked, activity, [&] { body(tracked); });
        guarded(tracked, activity, [&] { tracked.endWork(); });
        guarded(tracked, activity, [&] { tracked.handOver(); });
        guarded(tracked, activity, [&] { tracked.setCommandsEnabled(true); });
    });
}

} // namespace polozkar::catia
