#pragma once

#include "catia/automation/none_automation_backend.h"
#include "catia/session_test/fixed_title_source.h"
#include "core/parts_row.h"
#include "ui/form1.h"
#include "ui/scripted_dialogs.h"
#include "ui/status_panels.h"
#include "window_reading.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace polozkar::ui::test {

// A main window with its program folder and settings in a temporary folder, no CATIA, and
// dialogs answered from a queue.
class FormFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    Form1& form(bool start = true) {
        if (!m_form) {
            Form1Options o;
            o.programDir = m_dir.path();
            o.settingsFile = m_dir.filePath("settings.ini");
            o.noticeAllowed = noticeAllowed;
            o.literalWalk = literalWalk;
            o.literalCalls = literalCalls;
            o.decimalSeparator = decimalSeparator;
            o.dialogs = otherDialogs ? otherDialogs : &dialogs;
            o.catia = catia ? catia : m_none.get();
            o.windowTitles = &titles;
            o.catiaCommandEnded = catiaCommandEnded;
            m_form = std::make_unique<Form1>(o);
            if (start)
                m_form->startup();
        }
        return *m_form;
    }

    // The started window, shown and exposed as the user sees it.
    Form1& shown() {
        Form1& f = form();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }

    // Closes the window as the user does (shutdown), then a later form() starts a new run.
    void restart() {
        if (m_form)
            m_form->shutdown();
        m_form.reset();
    }

    // The started window with a grid of these names, numbered 0001, 0002, ...
    Form1& withRows(const std::vector<std::string>& names) {
        Form1& f = form();
        PartsList rows;
        for (std::size_t i = 0; i < names.size(); ++i) {
            PartsRow r;
            r.cells[ColName] = names[i];
            r.cells[ColPosition] = formatPosition(static_cast<long long>(i) + 1);
            rows.push_back(r);
        }
        partsList(f).replaceRows(rows);
        return f;
    }

    // Text1 as the user would type it, without the walk.
    static void setTreeText(Form1& f, const QString& text) {
        f.findChild<ExactTextEdit*>("Text1")->setExactText(text);
    }

    // A file's bytes, or "<missing>" when it cannot be read.
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    ScriptedDialogs dialogs;
    Dialogs* otherDialogs = nullptr; // in place of dialogs, set before form()
    catia::FixedTitleSource titles{std::vector<std::string>{}};
    catia::AutomationBackend* catia = nullptr;
    bool literalWalk = false;  // as --literal-walk gives it
    bool literalCalls = false; // as --literal-calls gives it
    std::function<void()> catiaCommandEnded;
    bool noticeAllowed = false; // started from a folder without the development markers
    // As the program takes it at start-up, unless a test sets another.
    std::string decimalSeparator = QLocale::system().decimalPoint().toStdString();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<catia::AutomationBackend> m_none = catia::createNoneBackend();
    std::unique_ptr<Form1> m_form;
};

} // namespace polozkar::ui::test
