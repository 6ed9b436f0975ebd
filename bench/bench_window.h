#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/session_test/window_title_source.h"
#include "ui/dialogs.h"
#include "ui/form1.h"

#include <QTemporaryDir>
#include <memory>

namespace polozkar::bench {

// The main window as the benchmarks start it: its files in a temporary folder, no notice.
inline std::unique_ptr<ui::Form1> startedWindow(const QTemporaryDir& dir, ui::Dialogs& dialogs,
                                                catia::AutomationBackend& catia,
                                                catia::WindowTitleSource& titles) {
    ui::Form1Options o;
    o.programDir = dir.path();
    o.settingsFile = dir.filePath("settings.ini");
    o.noticeAllowed = false;
    o.dialogs = &dialogs;
    o.catia = &catia;
    o.windowTitles = &titles;
    auto form = std::make_unique<ui::Form1>(o);
    form->startup();
    return form;
}

} // namespace polozkar::bench
