#pragma once

#include "ui/batch_runner.h"
#include "ui/scripted_dialogs.h"

#include <QTextStream>

namespace polozkar::ui::test {

// Runs batch lines against the window: the script error line, empty when they ran; what
// "dump" printed goes to output.
inline QString runBatch(QWidget& window, ScriptedDialogs& dialogs, const QString& lines,
                        QString* output = nullptr) {
    QString out, error;
    QTextStream stream(&out);
    BatchRunner runner(window, dialogs, stream, {});
    const bool ran = runner.run(lines, error) == 0;
    stream.flush();
    if (output)
        *output = out;
    return ran ? QString() : error;
}

} // namespace polozkar::ui::test
