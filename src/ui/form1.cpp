#include "ui/form1.h"

#include "core/app_identity.h"
#include "storage/program_files.h"
#include "storage/temporary_files.h"
#include "ui/catia_host.h"
#include "ui/command_runner.h"
#include "ui/dialogs.h"
#include "ui/exact_text_edit.h"
#include "ui/export_tab.h"
#include "ui/file_errors.h"
#include "ui/focus_in_sight.h"
#include "ui/grid_comparison.h"
#include "ui/grid_tab.h"
#include "ui/grid_view.h"
#include "ui/import_tab.h"
#include "ui/lower_strip.h"
#include "ui/notice_window.h"
#include "ui/parts_list_model.h"
#include "ui/qt_paths.h"
#include "ui/session_test.h"
#include "ui/settings_store.h"
#include "ui/sheet_tab.h"
#include "ui/shutdown_saves.h"
#include "ui/status_panels.h"
#include "ui/status_text_panel.h"
#include "ui/tree_tab.h"
#include "ui/tree_text_buffer.h"
#include "ui/twips.h"
#include "ui/user_notices.h"
#include "ui/where_used.h"
#include "ui/window_growth.h"
#include "ui/window_on_top.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace polozkar::ui {

namespace {

constexpr int kClientWidth = 9495;          // twips
constexpr int kClientHeight = 6750;         // twips
constexpr int kCollapsedClientHeight = 255; // twips: the strip of Command18 and Check2

} // namespace

Form1::Form1(const Form1Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_options(options), m_settings(std::make_unique<SettingsStore>(options.settingsFile)) {
    setObjectName("Form1");
    buildControls();
    m_SSTab1->setCurrentIndex(0);
}

// The notice is created without a parent, so Qt does not delete it with this window. The QPointer
// is null if it has already gone.
Form1::~Form1() {
    if (m_notice)
        delete m_notice.data();
}

void Form1::buildControls() {
    // The layout's size is the smallest: every control stays in sight.
    setMinimumSize(twips(kClientWidth, this), twips(kClientHeight, this));
    resize(minimumSize());
    m_SSTab1 = place(new QTabWidget(this), "SSTab1", 0, 0, kClientWidth, 6375);
    const char* captions[] = {"Načtení stromu", "Editace tabulky", "Export tabulky",
                              "Import tabulky", "Sheet"};
    QWidget* pages[5];
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QString::fromUtf8(captions[i]));
        m_SSTab1->addTab(pages[i], QString::fromUtf8(captions[i]));
    }
    m_status = std::make_unique<StatusPanels>(this);
    m_userNotices = std::make_unique<UserNotices>(*m_options.dialogs, *this, *m_settings);
    m_Command18 = place(new QPushButton("min", this), "Command18", 7920, 0, 495, 255);
    setCommand18Tip();
    m_Check2 = place(new QCheckBox("On Top", this), "Check2", 8520, 0, 915, 255);

    m_sessionTest = new SessionTest(*m_status, *m_options.windowTitles, this);
    m_treeText = std::make_unique<TreeTextBuffer>();
    m_runner = std::make_unique<CommandRunner>(*m_options.catia);
    m_catiaHost = std::make_unique<CatiaHost>(*this, *m_status, *m_options.dialogs, *m_sessionTest,
                                              *m_treeText, *m_runner);
    connect(m_status->stopButton(), &QPushButton::clicked, this,
            [this] { m_catiaHost->stopCommand(); });
    m_stopKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_stopKey->setEnabled(false);
    connect(m_stopKey, &QShortcut::activated, this, [this] { m_catiaHost->stopCommand(); });
    m_catiaHost->setCommandEndObserver(m_options.catiaCommandEnded);
    m_partsList = new PartsListModel(this);
    const TabContext context{*this,
                             *m_status,
                             *m_partsList,
                             *m_options.dialogs,
                             *m_userNotices,
                             m_options.programDir,
                             m_options.decimalSeparator};
    m_treeTab = new TreeTab(pages[0], context, *m_catiaHost, *m_treeText, *m_options.catia);
    m_gridTab = new GridTab(pages[1], context, m_treeTab->tree());
    m_exportTab = new ExportTab(pages[2], context, *m_catiaHost, *m_options.catia);
    m_importTab = new ImportTab(pages[3], context, *m_catiaHost, *m_options.catia);
    m_sheetTab = new SheetTab(pages[4], context, *m_catiaHost, *m_options.catia);

    // Right of the client area: they exist and work but the user does not see them.
    m_List1 = place(new QListWidget(this), "List1", 9720, 1800, 3975, 2985);
    m_Command26 = place(new QPushButton("procesy", this), "Command26", 11400, 4920, 855, 375);
    connect(m_sessionTest, &SessionTest::windowsListed, m_List1,
            [list = m_List1](const QStringList& titles) {
                list->clear();
                list->addItems(titles);
            });

    m_lowerStrip = new LowerStrip(context, *m_treeTab, *m_gridTab, *m_exportTab, *m_catiaHost,
                                  *m_options.catia);
    m_sheetTab->connectLowerStrip(*m_lowerStrip);
    // The strip starts at 6600 twips, under the status bar: the bar must lie on top of it.
    m_status->bar()->raise();

    connect(m_Check2, &QCheckBox::clicked, this, &Form1::onCheck2Clicked);
    connect(m_Command18, &QPushButton::clicked, this, &Form1::onCommand18Clicked);
    connect(m_Command26, &QPushButton::clicked, m_sessionTest, &SessionTest::listWindows);
    connect(m_status->textPanel(), &StatusTextPanel::activated, this, &Form1::showWholeStatus);
    m_SSTab1->tabBar()->installEventFilter(this);
    m_SSTab1->installEventFilter(this);

    // The export entries of the grid's popup menu run the buttons of the lower strip.
    connect(m_gridTab, &GridTab::sendAsTableChosen, m_lowerStrip->Command7(), &QPushButton::click);
    connect(m_gridTab, &GridTab::sendIntoTableChosen, m_lowerStrip->Command16(),
            &QPushButton::click);
    connect(m_gridTab, &GridTab::sendAsTextChosen, m_lowerStrip->Command6(), &QPushButton::click);
    m_comparison = new GridComparison(context, *m_catiaHost, *m_options.catia,
                                      *m_gridTab->tableMenu(), *m_gridTab->ListView1());

    // The tree and the list reach each other.
    m_whereUsed = new WhereUsed(*m_SSTab1, *m_treeTab->TreeView1(), m_treeTab->tree(),
                                *m_gridTab->ListView1(), *m_partsList, *m_status);
    connect(m_gridTab, &GridTab::showInTreeChosen, m_whereUsed, &WhereUsed::showInTree);
    connect(m_treeTab, &TreeTab::showInListChosen, m_whereUsed, &WhereUsed::showInList);
    connect(m_gridTab, &GridTab::rebuildChosen, m_treeTab, &TreeTab::rebuildPartsList);
    connect(m_treeTab, &TreeTab::partsListRebuilt, m_comparison, &GridComparison::showRebuild);
    // The status text lies below everything else: it comes last in the tab order.
    QWidget::setTabOrder(previousInFocusChain(), m_status->textPanel());
    // After every control exists: it takes those out of sight out of the tab order.
    m_focusInSight = new FocusInSight(*this);
    std::vector<QWidget*> containers = {this};
    for (QWidget* page : pages)
        containers.push_back(page);
    m_growth = mainWindowGrowth(*this, containers);
}

void Form1::startup() {
    if (!restorePlace())
        centreOnScreen(*this);
    setWindowTitle(QString::fromStdString(polozkar::windowTitle(
        POLOZKAR_VERSION_MAJOR, POLOZKAR_VERSION_MINOR, POLOZKAR_VERSION_PATCH)));
    // What the start-up has to tell goes into one box, shown once the window can be seen.
    m_userNotices->hold();
    if (!runsFromDevelopmentFolder(
            QDir::fromNativeSeparators(m_options.programDir).toStdString()) &&
        m_options.noticeAllowed)
        showNotice();
    m_treeTab->setWalkMode(m_options.literalWalk || m_settings->readLiteralWalk()
                               ? catia::WalkMode::Literal
                               : catia::WalkMode::ByReference);
    m_options.catia->setCallMode(m_options.literalCalls || m_settings->readLiteralCalls()
                                     ? catia::CallMode::Literal
                                     : catia::CallMode::Fast);
    // What killed saves left in the program's folders.
    const std::filesystem::path dir = toPath(m_options.programDir);
    removeStaleTemporaries(dir);
    removeStaleTemporaries(tablesFolder(dir));
    if (const QString e = m_settings->openError(); !e.isEmpty())
        m_userNotices->tell(QStringLiteral("Nacteni Error ") + e);
    QString stored = m_settings->readExport();
    if (!stored.isEmpty())
        m_exportTab->setParameterText(stored);
    for (int combo = 0; combo < 4; ++combo)
        m_gridTab->Nacist_List(combo);
    m_gridTab->files().quickLoad();
    m_gridTab->files().tellKeptAtShutdown();
    // The list the program starts with is where the user's history begins.
    m_partsList->history().clear();
    m_Check2->setChecked(true);
    onCheck2Clicked();
    if (m_startMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    // Never behind the notice: after it has closed and given the window back.
    if (noticeOpen())
        connect(m_notice, &NoticeWindow::finished, this,
                [this] { QTimer::singleShot(0, this, &Form1::releaseUserNotices); });
    else
        releaseUserNotices();
}

void Form1::releaseUserNotices() {
    // A window closed meanwhile has no one to tell: the next start tells it.
    if (!m_shutdownDone)
        m_userNotices->release();
}

void Form1::openTableFile(const QString& file) {
    // The user who opens a table wants to see it, whatever the tab the window was on.
    m_SSTab1->setCurrentIndex(1);
    m_gridTab->files().openTable(file);
}

bool Form1::takeSecondStart(const QString& tableFile) {
    if (m_shutdownDone)
        return false;
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (tableFile.isEmpty())
        return true;
    m_handedFiles << tableFile;
    if (m_handedFiles.size() == 1)
        openHandedFiles();
    return true;
}

void Form1::openHandedFiles() {
    constexpr int kRetryMs = 250;
    if (m_shutdownDone)
        return;
    // Not into the middle of a command, a question or the notice.
    if (m_commandRunning || !isEnabled() || QApplication::activeModalWidget()) {
        QTimer::singleShot(kRetryMs, this, &Form1::openHandedFiles);
        return;
    }
    while (!m_handedFiles.isEmpty())
        openTableFile(m_handedFiles.takeFirst());
}

void Form1::saveAtShutdown(ShutdownSaves& saves) {
    // A save still pending is tried; what it came to is its failure (none: done).
    auto attempt = [](ShutdownSave& save, auto&& run) {
        if (!save.pending)
            return;
        save.failure = run();
        save.pending = !save.failure.isEmpty();
    };
    auto text = [](const std::optional<FileFailure>& failure) {
        return failure ? failureText(kSaveError, *failure) : QString();
    };
    for (std::size_t combo = 0; combo < saves.pickLists.size(); ++combo)
        attempt(saves.pickLists[combo],
                [&] { return text(m_gridTab->Ulozit_List(static_cast<int>(combo))); });
    attempt(saves.lastList,
            [&] { return text(m_gridTab->files().quickSave(OtherWriter::KeepBoth).failure); });
    attempt(saves.settings, [&] {
        const QString e = m_settings->writeExport(m_exportTab->parameterText());
        return e.isEmpty() ? QString() : kSaveError + e;
    });
}

namespace {

// Whether the top strip of a window at this place would lie on a screen, enough of it to take
// hold of.
bool onAScreen(const QRect& place, int stripHeight) {
    const QRect strip(place.topLeft(), QSize(place.width(), stripHeight));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = strip & screen->availableGeometry();
        if (seen.height() == strip.height() && seen.width() >= std::min(strip.width(), 100))
            return true;
    }
    return false;
}

} // namespace

bool Form1::restorePlace() {
    if (!m_options.rememberPlace)
        return false;
    const WindowPlace kept = m_settings->readWindowPlace();
    if (kept.geometry.isEmpty())
        return false;
    QHeaderView* header = m_gridTab->ListView1()->header();
    for (int i = 0; i < header->count() && i < static_cast<int>(kept.columns.size()); ++i)
        if (!header->isSectionHidden(i) && kept.columns[static_cast<std::size_t>(i)] > 0)
            header->resizeSection(i, kept.columns[static_cast<std::size_t>(i)]);
    if (kept.tab >= 0 && kept.tab < m_SSTab1->count())
        m_SSTab1->setCurrentIndex(kept.tab);
    // No larger than the screen it comes up on, for a screen smaller than the one it was left on.
    QSize size = kept.geometry.size();
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size());
    size = size.expandedTo(minimumSize());
    if (onAScreen(kept.geometry, twips(kCollapsedClientHeight, this))) {
        setGeometry(QRect(kept.geometry.topLeft(), size));
    } else {
        resize(size);
        centreOnScreen(*this);
    }
    m_startMaximized = kept.maximized;
    return true;
}

void Form1::rememberPlace() {
    if (!m_options.rememberPlace)
        return;
    WindowPlace place;
    const bool collapsed = m_Command18->text() != QLatin1String("min");
    place.maximized = collapsed ? m_expandedMaximized : isMaximized();
    place.geometry = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    if (collapsed)
        place.geometry.setHeight(m_expandedHeight);
    const QHeaderView* header = m_gridTab->ListView1()->header();
    for (int i = 0; i < header->count(); ++i)
        place.columns.push_back(header->sectionSize(i));
    place.tab = m_SSTab1->currentIndex();
    m_settings->writeWindowPlace(place);
}

bool Form1::shutdown() {
    if (m_shutdownDone)
        return m_shutdownSaved;
    m_shutdownDone = true;
    rememberPlace();
    ShutdownSaves saves;
    for (;;) {
        saveAtShutdown(saves);
        const QStringList failures = saves.failures();
        if (failures.isEmpty())
            return m_shutdownSaved = true;
        const QString text =
            QString::fromUtf8("Při zavírání se nepodařilo uložit:\n") + failures.join('\n');
        std::vector<Choice> choices = {
            {QStringLiteral("retry"), QString::fromUtf8("Zkusit znovu")}};
        if (saves.lastList.pending)
            choices.push_back(
                {QStringLiteral("elsewhere"), QString::fromUtf8("Uložit seznam jinam…")});
        choices.push_back({QStringLiteral("discard"), QString::fromUtf8("Zavřít bez uložení")});
        std::optional<int> chosen =
            m_options.dialogs->askChoice(this, text + QString::fromUtf8("\n\nCo udělat?"), choices);
        const QString word = chosen ? choices[static_cast<std::size_t>(*chosen)].word : QString();
        if (word == QLatin1String("retry"))
            continue;
        if (word == QLatin1String("elsewhere")) {
            if (m_gridTab->files().saveTable())
                saves.lastList.pending = false;
            continue;
        }
        m_shutdownFailure = text;
        return m_shutdownSaved = false;
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    if (m_commandRunning) {
        // The command is stopped first; the window closes once it has ended.
        event->ignore();
        if (!m_closeRequested &&
            m_options.dialogs->askYesNo(
                this, QString::fromUtf8("Běží příkaz pro CATII. Přerušit ho a zavřít okno?"))) {
            m_closeRequested = true;
            m_catiaHost->stopCommand();
        }
        return;
    }
    shutdown();
    if (m_notice)
        m_notice->close();
    event->accept();
}

void Form1::setCommandsEnabled(bool enabled) {
    m_commandRunning = !enabled;
    m_SSTab1->setEnabled(enabled);
    for (QPushButton* b : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        b->setEnabled(enabled);
    m_status->showStopButton(!enabled);
    m_stopKey->setEnabled(!enabled);
    emit catiaCommandRunning(!enabled);
    if (enabled && m_closeRequested)
        close();
}

void Form1::showNotice() {
    // Disables the whole main window until the notice reports that it has finished.
    setEnabled(false);
    m_notice = new NoticeWindow;
    connect(m_notice, &NoticeWindow::finished, this, [this] { setEnabled(true); });
    m_notice->show();
    m_notice->text()->setFocus();
}

bool Form1::noticeOpen() const {
    return !m_notice.isNull() && m_notice->isVisible();
}

void Form1::setTopmost(bool on) {
    bool has = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (has == on) {
        if (on && isVisible())
            m_options.reassertOnTop(*this);
        return;
    }
    // Changing the flag may re-create the native window (it does on X11); keep its place,
    // size and state.
    const Qt::WindowStates state = windowState();
    QRect place = state.testFlag(Qt::WindowMaximized) ? normalGeometry() : geometry();
    bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    setGeometry(place);
    setWindowState(state);
    if (visible)
        show();
}

void Form1::refreshOnTop() {
    if (m_Check2->isChecked())
        setTopmost(true);
}

void Form1::onCheck2Clicked() {
    setTopmost(m_Check2->isChecked());
}

void Form1::onCommand18Clicked() {
    // The layout's outer heights (660 and 7155 twips) held a frame of 405 twips. Frames differ
    // between systems, so the client area gets the height the layout means and the real frame
    // comes on top: the whole client area restored, the top strip with Command18 and Check2
    // collapsed. Collapsed, the window keeps its width but not a height of its own; restored,
    // it gets back the height (and the maximised state) it had.
    if (m_Command18->text() == QLatin1String("min")) {
        m_expandedMaximized = isMaximized();
        m_expandedHeight = m_expandedMaximized ? normalGeometry().height() : height();
        if (m_expandedMaximized)
            setWindowState(windowState() & ~Qt::WindowMaximized);
        setFixedHeight(twips(kCollapsedClientHeight, this));
        m_Command18->setText(QStringLiteral("max"));
    } else {
        setMinimumHeight(twips(kClientHeight, this));
        setMaximumHeight(QWIDGETSIZE_MAX);
        resize(width(), std::max(m_expandedHeight, minimumHeight()));
        if (m_expandedMaximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        m_Command18->setText(QStringLiteral("min"));
    }
    setCommand18Tip();
}

void Form1::setCommand18Tip() {
    m_Command18->setToolTip(
        m_Command18->text() == QLatin1String("min")
            ? QString::fromUtf8("Klepnutí: sbalí okno na horní proužek (nad výkresem zůstane "
                                "jen „max“ a „On Top“)")
            : QString::fromUtf8("Klepnutí: rozbalí celé okno (rozbalí je i klepnutí na kartu)"));
}

void Form1::showWholeStatus() {
    // Not while a command lets messages run: its box would hold the command up.
    const QString text = m_status->text();
    if (!m_commandRunning && !text.isEmpty())
        m_options.dialogs->inform(this, text);
}

// A press on the tabs puts the window on top again if Check2 asks for it, and restores a collapsed
// window.
void Form1::onTabControlMouse() {
    if (m_Check2->isChecked())
        setTopmost(true);
    if (m_Command18->text() != QLatin1String("min"))
        onCommand18Clicked();
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The notice stays above the main window, also where no window manager keeps it on top.
    // The event comes before the system shows the window, which then lands above every window
    // of its band (both are topmost): the notice comes to the front once the window is up.
    if (noticeOpen())
        QTimer::singleShot(0, this, &Form1::keepNoticeInFront);
}

void Form1::keepNoticeInFront() {
    if (!noticeOpen())
        return;
    m_notice->raise();
    m_options.reassertOnTop(*m_notice);
    m_notice->activateWindow();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_growth) {
        m_growth->apply();
        // Its own look at the resize came before the controls moved.
        m_focusInSight->update();
    }
    if (m_Check2 && m_Check2->isChecked())
        setTopmost(true);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // Presses still reach the filter of a disabled control, as in a window disabled while the
    // notice is open; such a control does not react to them.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QWidget*>(watched)->isEnabled() &&
        (watched == m_SSTab1->tabBar() || watched == m_SSTab1))
        onTabControlMouse();
    // The press is not consumed, so the same click that restores the window can also switch the
    // tab.
    return QWidget::eventFilter(watched, event);
}

} // namespace polozkar::ui
