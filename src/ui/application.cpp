#include "ui/application.h"

#include "catia/automation/system_backend.h"
#include "catia/session_test/fixed_title_source.h"
#include "catia/session_test/window_title_source.h"
#include "catia/sim/simulated_catia.h"
#include "catia/sim/watched_catia.h"
#include "core/error.h"
#include "storage/atomic_file.h"
#include "ui/batch_runner.h"
#include "ui/catia_window.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/instance_channel.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_paths.h"
#include "ui/qt_translation.h"
#include "ui/runtime_dir.h"
#include "ui/scripted_dialogs.h"
#include "ui/usage_message.h"
#include "ui/watched_window_session.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <memory>

namespace polozkar::ui {

namespace {

void printLine(const QString& line) {
    std::cerr << line.toStdString() << std::endl;
}

bool readScript(const QString& name, QString& script, QString& error) {
    QFile file;
    bool opened = name == QLatin1String("-")
                      ? file.open(stdin, QIODevice::ReadOnly)
                      : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    if (!opened) {
        error = QStringLiteral("polozkar: cannot read the batch script \"%1\": %2")
                    .arg(name, file.errorString());
        return false;
    }
    script = QString::fromUtf8(file.readAll());
    return true;
}

// The simulated session's state goes out whole or not at all.
bool saveSession(catia::sim::SimulatedCatia& session, const QString& file) {
    try {
        writeFileAtomically(toPath(file), session.toJson());
        return true;
    } catch (const Error& e) {
        printLine(QStringLiteral("polozkar: cannot write the session file: ") +
                  QString::fromStdString(commonForm(e)));
        return false;
    }
}

QString sessionError(const QString& file, const std::exception& e) {
    if (const auto* own = dynamic_cast<const Error*>(&e))
        return QString::fromStdString(own->description());
    return QStringLiteral("Soubor relace CATIE %1 nelze precist: %2")
        .arg(file, QString::fromLocal8Bit(e.what()));
}

// A relative name is taken from the folder the program started in.
QString tableFilePath(const CommandLine& cl) {
    if (cl.tableFile.isEmpty())
        return {};
    return QDir::cleanPath(
        QDir::current().absoluteFilePath(QDir::fromNativeSeparators(cl.tableFile)));
}

QString programDirOf(const CommandLine& cl) {
    // Status texts name the files by their full path: a relative folder is taken from here.
    return QDir(cl.programDir.isEmpty() ? QCoreApplication::applicationDirPath() : cl.programDir)
        .absolutePath();
}

int runSession(const CommandLine& cl, const catia::sim::SimulatedCatiaOpener& openSession) {
    // A window runs once per user and program folder; a batch run always runs.
    InstanceServer instance;
    if (!cl.batchMode &&
        !becomeRunningInstance(instance, instanceServerName(programDirOf(cl)), tableFilePath(cl)))
        return 0;
    QString error;
    std::unique_ptr<catia::sim::WatchedCatia> session;
    // The regional decimal separator, read once: the program writes numbers in it, and the
    // simulated session converts texts handed for numbers under it, as CATIA would.
    const std::string decimalSeparator = QLocale::system().decimalPoint().toStdString();
    if (!cl.catiaSession.isEmpty()) {
        try {
            // Only a script takes the call log; the window's calls are kept for it.
            session = std::make_unique<catia::sim::WatchedCatia>(
                openSession(toPath(cl.catiaSession), {decimalSeparator}), cl.batchMode);
        } catch (const std::exception& e) {
            // Whatever the cause, a session file that cannot be read is a usage error.
            printLine(QStringLiteral("polozkar: ") + sessionError(cl.catiaSession, e));
            return 2;
        }
    }
    QString script;
    if (cl.batchMode && !readScript(cl.batch, script, error)) {
        printLine(error);
        return 2;
    }

    // The real CATIA when no simulated session is given: COM on Windows, none elsewhere.
    std::unique_ptr<catia::AutomationBackend> systemCatia = catia::createSystemBackend();
    std::unique_ptr<catia::WindowTitleSource> titles =
        session ? std::make_unique<catia::FixedTitleSource>(session->windows())
                : catia::createDesktopTitleSource();
    QtDialogs realDialogs;
    ScriptedDialogs scriptedDialogs;

    Form1Options options;
    options.programDir = programDirOf(cl);
    options.settingsFile = cl.settings;
    options.noticeAllowed = !cl.batchMode;
    options.rememberPlace = !cl.batchMode; // pictures of a batch run are the same on any screen
    options.literalWalk = cl.literalWalk;
    options.literalCalls = cl.literalCalls;
    options.decimalSeparator = decimalSeparator;
    options.dialogs = cl.batchMode ? static_cast<Dialogs*>(&scriptedDialogs) : &realDialogs;
    options.catia = session ? &session->automation() : systemCatia.get();
    options.windowTitles = titles.get();

    // The simulated session's own window, destroyed after the main window. With a window it
    // opens with the main window; a batch run has none until its script shows it, so that a
    // script that does not ask for it gets no refresh after every command.
    std::unique_ptr<WatchedWindowSession> windowSession;
    std::unique_ptr<CatiaWindow> catiaWindow;
    if (session)
        options.catiaCommandEnded = [&catiaWindow] {
            if (catiaWindow)
                catiaWindow->followCommand();
        };
    auto openCatiaWindow = [&catiaWindow, &windowSession, &session, &cl](Form1& beside) {
        if (!catiaWindow) {
            windowSession = std::make_unique<WatchedWindowSession>(*session);
            catiaWindow = std::make_unique<CatiaWindow>(*windowSession);
            // A click there changes the session: not while a command works on it.
            QObject::connect(
                &beside, &Form1::catiaCommandRunning, catiaWindow.get(),
                [window = catiaWindow.get()](bool running) { window->setEnabled(!running); });
            // In a batch run no one looks at it on a screen: it keeps its size, and pictures
            // of it are the same on any screen.
            if (!cl.batchMode)
                catiaWindow->placeBeside(beside);
            catiaWindow->show();
        }
        return catiaWindow.get();
    };

    // Messages have no one to read them in batch mode: they go to standard error.
    scriptedDialogs.setMessageSink([](const QString& text) {
        printLine(QStringLiteral("polozkar: ") + QString(text).replace('\n', ' '));
    });
    int status = 0;
    {
        Form1 form(options);
        instance.setReceiver([&form](const QString& file) { return form.takeSecondStart(file); });
        form.startup();
        if (!cl.tableFile.isEmpty())
            form.openTableFile(tableFilePath(cl));
        form.show();
        if (session && !cl.batchMode)
            openCatiaWindow(form);
        // Whatever a command threw, the list and the settings are saved before the program
        // ends with the error.
        try {
            if (cl.batchMode) {
                QTextStream out(stdout);
                BatchRunner runner(form, scriptedDialogs, out, session.get(),
                                   [&] { return openCatiaWindow(form); });
                status = runner.run(script, error, [&form] { form.shutdown(); });
                out.flush();
                if (status != 0)
                    printLine(error);
            } else {
                QApplication::exec();
            }
        } catch (...) {
            form.shutdown();
            throw;
        }
        instance.setReceiver({});
        // A save that failed at shutdown and was not mended: the list is not where the next
        // start looks for it.
        if (!form.shutdown()) {
            printLine(QStringLiteral("polozkar: ") + form.shutdownFailure().replace('\n', ' '));
            if (status == 0)
                status = 1;
        }
    }
    if (session && !cl.saveSession.isEmpty() && !saveSession(*session, cl.saveSession) &&
        status == 0)
        status = 1;
    return status;
}

// A fault that reaches this far ends the program with a message, not with an abort: one line
// on standard error in batch mode, a message box with a window.
void reportFatal(bool batchMode, const QString& cause) {
    QString text = QStringLiteral("polozkar: unexpected error: ") + cause;
    if (batchMode)
        printLine(text);
    else
        QMessageBox::critical(nullptr, QStringLiteral("polozkar"), text);
}

} // namespace

int runApplication(int argc, char** argv, const catia::sim::SimulatedCatiaOpener& openSession) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    UsageError usage;
    std::optional<CommandLine> cl = parseCommandLine(arguments, usage);
    if (!cl) {
        printLine(usageErrorLine(usage));
        if (!asksForBatch(arguments))
            showUsageMessage(usageErrorMessage(usage));
        return 2;
    }
    if (cl->batchMode) {
        // Offscreen unless told otherwise: the screenshot script runs a batch under Xvfb.
        qputenv("QT_QPA_PLATFORM",
                qEnvironmentVariable("POLOZKAR_BATCH_PLATFORM", "offscreen").toLocal8Bit());
        quietRuntimeDirWarning();
    }
    QApplication app(argc, argv);
    installQtCzechTranslation();
    // Qt's own copy of the arguments is right for file names in any code page (Windows).
    QString error;
    if (std::optional<CommandLine> exact =
            parseCommandLine(QCoreApplication::arguments().mid(1), error))
        cl = exact;
    try {
        return runSession(*cl, openSession);
    } catch (const Error& e) {
        reportFatal(cl->batchMode, QString::fromStdString(commonForm(e)));
    } catch (const std::exception& e) {
        reportFatal(cl->batchMode, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportFatal(cl->batchMode, QStringLiteral("unknown exception"));
    }
    return 1;
}

} // namespace polozkar::ui
