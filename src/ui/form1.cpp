#include "ui/form1.h"

#include "core/app_identity.h"
#include "core/tree_text.h"
#include "ui/catia_host.h"
#include "ui/exact_text_edit.h"
#include "ui/grid_view.h"
#include "ui/notice_window.h"
#include "ui/parts_list_model.h"
#include "ui/settings_store.h"
#include "ui/tree_model.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

namespace polozkar::ui {

Form1::Form1(const Form1Options& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_options(options), m_settings(std::make_unique<SettingsStore>(options.settingsFile)),
      m_catiaHost(std::make_unique<CatiaHost>(*this, *options.dialogs)) {
    setObjectName("Form1");
    buildControls();
    wireControls();
    setTreeText(QString::fromStdString(sampleTreeText()));
    m_c.SSTab1->setCurrentIndex(0);
}

Form1::~Form1() {
    if (m_notice)
        delete m_notice.data();
}

void Form1::startup() {
    centreOnScreen();
    setWindowTitle(QString::fromStdString(polozkar::windowTitle(
        POLOZKAR_VERSION_MAJOR, POLOZKAR_VERSION_MINOR, POLOZKAR_VERSION_PATCH)));
    if (!runsFromDevelopmentFolder(
            QDir::fromNativeSeparators(m_options.programDir).toStdString()) &&
        m_options.noticeAllowed)
        showNotice();
    QString stored = m_settings->readExport();
    if (!stored.isEmpty())
        m_c.Text2->setExactText(stored);
    for (int combo = 0; combo < 4; ++combo)
        Nacist_List(combo);
    quickLoad();
    m_c.Check2->setChecked(true);
    onCheck2Clicked();
}

void Form1::shutdown() {
    if (m_shutdownDone)
        return;
    m_shutdownDone = true;
    for (int combo = 0; combo < 4; ++combo)
        Ulozit_List(combo);
    quickSave();
    m_settings->writeExport(m_c.Text2->exactText());
}

void Form1::closeEvent(QCloseEvent* event) {
    if (m_commandRunning) {
        // A command is letting window messages run: close once it has ended.
        m_closeRequested = true;
        event->ignore();
        return;
    }
    shutdown();
    if (m_notice)
        m_notice->close();
    event->accept();
}

void Form1::stat(const QString& text) {
    m_c.panel1->setText(text);
}

QString Form1::statusText() const {
    return m_c.panel1->text();
}

QString Form1::rowCountText() const {
    return m_c.panel2->text();
}

void Form1::showRowCount() {
    showRowCount(static_cast<std::size_t>(m_partsList->rowCount()));
}

void Form1::showRowCount(std::size_t rows) {
    m_c.panel2->setText(QStringLiteral("Pozic: ") + QString::number(rows));
}

void Form1::centreOnScreen() {
    QScreen* s = screen();
    if (!s)
        return;
    QRect area = s->geometry();
    QSize outer = frameGeometry().size();
    if (outer.height() < height())
        outer = size();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void Form1::showNotice() {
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
    ++m_topmostApplications;
    bool has = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (has == on) {
        // Bring it back above a window that has covered it; the offscreen platform cannot.
        if (on && isVisible() && QGuiApplication::platformName() != QLatin1String("offscreen"))
            raise();
        return;
    }
    // Changing the flag re-creates the native window; keep its place and size.
    QRect place = geometry();
    bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    setGeometry(place);
    if (visible)
        show();
}

void Form1::onCheck2Clicked() {
    setTopmost(m_c.Check2->isChecked());
}

bool Form1::collapsed() const {
    return m_c.Command18->text() != QLatin1String("min");
}

void Form1::onCommand18Clicked() {
    // Outer heights: 660 twips collapsed, 7155 twips restored; the frame takes its share.
    int frame = frameGeometry().height() - height();
    if (frame < 0 || !isVisible())
        frame = 0;
    if (m_c.Command18->text() == QLatin1String("min")) {
        setFixedHeight(std::max(1, tw(660) - frame));
        m_c.Command18->setText(QStringLiteral("max"));
    } else {
        setFixedHeight(std::max(1, tw(7155) - frame));
        m_c.Command18->setText(QStringLiteral("min"));
    }
}

void Form1::tabControlMouse() {
    if (m_c.Check2->isChecked())
        setTopmost(true);
    if (m_c.Command18->text() != QLatin1String("min"))
        onCommand18Clicked();
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The notice stays above the main window, also where no window manager keeps it on top.
    if (noticeOpen()) {
        m_notice->raise();
        m_notice->activateWindow();
    }
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_c.Check2 && m_c.Check2->isChecked())
        setTopmost(true);
}

void Form1::setCommandsEnabled(bool enabled) {
    m_commandRunning = !enabled;
    m_c.SSTab1->setEnabled(enabled);
    for (QPushButton* b : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        b->setEnabled(enabled);
    if (enabled && m_closeRequested)
        close();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && comboEnter(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    // Presses still reach the filter of a disabled control, as in a window disabled while the
    // notice is open; such a control does not react to them.
    if (!static_cast<QWidget*>(watched)->isEnabled())
        return QWidget::eventFilter(watched, event);
    if (watched == m_c.SSTab1->tabBar() || watched == m_c.SSTab1) {
        tabControlMouse();
    } else if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == m_c.Command17)
            quickSave();
        else if (watched == m_c.Command27)
            quickLoad();
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::wireControls() {
    connect(m_c.Check2, &QCheckBox::clicked, this, &Form1::onCheck2Clicked);
    connect(m_c.Command18, &QPushButton::clicked, this, &Form1::onCommand18Clicked);
    m_c.SSTab1->tabBar()->installEventFilter(this);
    m_c.SSTab1->installEventFilter(this);

    connect(m_c.Command1, &QPushButton::clicked, this, &Form1::onGenerator);
    connect(m_c.Command2, &QPushButton::clicked, this, &Form1::onTestRovnani);
    connect(m_c.Command4, &QPushButton::clicked, this, &Form1::onNaplnList);
    connect(m_c.Command5, &QPushButton::clicked, this, &Form1::onNaplneniTree);
    connect(m_c.Command3, &QPushButton::clicked, this, &Form1::onNacteniStromu);
    connect(m_c.Command26, &QPushButton::clicked, this, &Form1::onProcesy);
    connect(m_c.Command19, &QPushButton::clicked, this,
            [this] { m_c.Text2->setExactText(m_c.Text4->exactText()); });

    for (int i = 0; i < 4; ++i) {
        // Enter is taken where it arrives first (comboEnter), not from returnPressed.
        m_c.Combo[static_cast<std::size_t>(i)]->installEventFilter(this);
        m_c.Combo[static_cast<std::size_t>(i)]->lineEdit()->installEventFilter(this);
        connect(m_c.Apply[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { applyCombo(i); });
    }
    connect(m_partsList, &PartsListModel::checkToggled, this, &Form1::onRowCheckToggled);
    connect(m_c.ListView1, &GridView::leftPressed, this, &Form1::gridLeftPress);
    connect(m_c.ListView1, &GridView::rightPressed, this, &Form1::gridRightPress);
    connect(m_c.ListView1, &GridView::leftReleased, this, [this](int row) {
        gridLeftRelease(row);
        gridClick();
    });

    auto menuAction = [this](const char* name) {
        return m_c.m_Tabulka->findChild<QAction*>(QString::fromLatin1(name));
    };
    connect(menuAction("m_poslat_jako_tabulku"), &QAction::triggered, m_c.Command7,
            &QPushButton::click);
    connect(menuAction("m_vlozit_do_tabulky"), &QAction::triggered, m_c.Command16,
            &QPushButton::click);
    connect(menuAction("m_Poslat_jako_text"), &QAction::triggered, m_c.Command6,
            &QPushButton::click);
    connect(menuAction("m_Pridat"), &QAction::triggered, this, &Form1::onPridat);
    connect(menuAction("m_Smazat"), &QAction::triggered, this, &Form1::onSmazat);

    connect(m_c.Command17, &QPushButton::clicked, this, &Form1::saveTable);
    connect(m_c.Command27, &QPushButton::clicked, this, &Form1::openTable);
    m_c.Command17->installEventFilter(this);
    m_c.Command27->installEventFilter(this);
}

} // namespace polozkar::ui
