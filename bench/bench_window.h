#pragma once

#include "catia/automation/automation_backend.h"
#include "catia/automation/none_automation_backend.h"
#include "catia/session_test/fixed_title_source.h"
#include "catia/session_test/window_title_source.h"
#include "core/parts_row.h"
#include "ui/dialogs.h"
#include "ui/form1.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/scripted_dialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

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

// The shown main window, no CATIA, its files in a temporary folder, with these rows in its
// grid; shut down as the program ends.
class GridWindow {
public:
    explicit GridWindow(PartsList rows) {
        m_form = startedWindow(m_dir, m_dialogs, *m_none, m_titles);
        m_form->show();
        model().replaceRows(std::move(rows));
    }
    ~GridWindow() { m_form->shutdown(); }
    GridWindow(const GridWindow&) = delete;
    GridWindow& operator=(const GridWindow&) = delete;

    ui::Form1& form() { return *m_form; }
    ui::GridView* view() { return m_form->findChild<ui::GridView*>("ListView1"); }
    ui::PartsListModel& model() { return *static_cast<ui::PartsListModel*>(view()->model()); }
    template <class W> W* control(const char* name) { return m_form->findChild<W*>(name); }

private:
    QTemporaryDir m_dir;
    ui::ScriptedDialogs m_dialogs;
    catia::FixedTitleSource m_titles{std::vector<std::string>{}};
    std::unique_ptr<catia::AutomationBackend> m_none = catia::createNoneBackend();
    std::unique_ptr<ui::Form1> m_form;
};

} // namespace polozkar::bench
