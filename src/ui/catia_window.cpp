#include "ui/catia_window.h"

#include "ui/sheet_canvas.h"
#include "ui/sheet_picture.h"
#include "ui/sim_window_session.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QScreen>
#include <QStringListModel>
#include <QTabBar>
#include <algorithm>

namespace polozkar::ui {

namespace {

// The calls, each also as its tooltip: a long one does not fit the list's width.
class CallListModel : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex& index, int role) const override {
        return QStringListModel::data(index, role == Qt::ToolTipRole ? Qt::DisplayRole : role);
    }
};

QLabel* caption(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

CatiaWindow::CatiaWindow(SimWindowSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), m_session(session) {
    setObjectName("CatiaWindow");
    setWindowTitle(QString::fromUtf8("Simulovaná CATIA"));
    // Closing it does not end the program; the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildControls();
    resize(960, 600);
    refresh();
    qApp->installEventFilter(this);
}

bool CatiaWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        type == QEvent::KeyPress)
        m_newAction = true;
    return QWidget::eventFilter(watched, event);
}

void CatiaWindow::buildControls() {
    m_documents = new QListWidget(this);
    m_documents->setObjectName("CatiaDocuments");
    m_documents->setMaximumHeight(140);
    m_callsCaption = caption("Volání posledního příkazu: 0", this);
    m_callModel = new CallListModel(this);
    m_callView = new QListView(this);
    m_callView->setObjectName("CatiaCalls");
    m_callView->setModel(m_callModel);
    m_callView->setUniformItemSizes(true); // a walk makes many thousands
    m_callView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* left = new QVBoxLayout;
    left->addWidget(caption("Dokumenty", this));
    left->addWidget(m_documents);
    left->addWidget(m_callsCaption);
    left->addWidget(m_callView, 1);

    m_sheetTabs = new QTabBar(this);
    m_sheetTabs->setObjectName("CatiaSheets");
    m_sheetTabs->setShape(QTabBar::RoundedSouth); // CATIA's sheet tabs lie under the sheet
    m_sheetTabs->setExpanding(false);
    m_sheet = new SheetCanvas(this);
    m_sheet->setObjectName("CatiaSheet");
    m_selection = new QLabel(this);
    m_selection->setObjectName("CatiaSelection");
    m_selection->setWordWrap(true);

    auto* right = new QVBoxLayout;
    right->addWidget(m_sheet, 1);
    right->addWidget(m_sheetTabs);
    right->addWidget(m_selection);

    auto* layout = new QHBoxLayout(this);
    // No size constraints for the window from its layout: the offscreen platform would remark
    // on each one.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addLayout(left, 2);
    layout->addLayout(right, 5);

    connect(m_documents, &QListWidget::clicked, this, &CatiaWindow::onDocumentClicked);
    connect(m_sheetTabs, &QTabBar::tabBarClicked, this, &CatiaWindow::onSheetTabClicked);
    connect(m_sheet, &SheetCanvas::tableClicked, this, &CatiaWindow::onTableClicked);
}

void CatiaWindow::followCommand() noexcept {
    try {
        std::vector<std::string> calls = m_session.takeNewCalls();
        if (m_newAction)
            m_calls.clear();
        m_newAction = false;
        m_calls.reserve(m_calls.size() + static_cast<qsizetype>(calls.size()));
        for (const std::string& call : calls)
            m_calls << QString::fromStdString(call);
        m_callModel->setStringList(m_calls);
        m_callsCaption->setText(
            QString::fromUtf8("Volání posledního příkazu: %1").arg(m_calls.size()));
        // A command without a call left the session as it was.
        if (!calls.empty() || !m_shown)
            refresh();
    } catch (...) {
        // Out of memory, most likely: the window keeps what it showed and says so.
        try {
            m_selection->setText(QString::fromUtf8("Stav relace nelze zobrazit"));
        } catch (...) {
        }
    }
}

void CatiaWindow::refresh() {
    catia::sim::SessionSnapshot session = m_session.snapshot();
    // Most commands leave the drawing as it was; a large sheet is drawn only anew.
    if (m_shown && session == *m_shown)
        return;
    m_shown.reset();
    m_state = readCatiaWindowState(session);
    showDocuments();
    showSheets();
    ActiveSheetImage picture;
    if (m_state.activeDocument < 0)
        picture.error = QString::fromUtf8("Žádný dokument není aktivní");
    else if (!m_state.drawing)
        picture.error =
            QString::fromUtf8("„%1“ není výkres").arg(m_state.documents[m_state.activeDocument]);
    else if (m_state.activeSheet < 0)
        picture.error = QString::fromUtf8("Výkres nemá aktivní list");
    else
        picture = pictureOfActiveSheet(session);
    std::vector<bool> selected;
    for (const CatiaWindowState::Table& t : m_state.tables)
        selected.push_back(t.selected);
    m_sheet->setPicture(std::move(picture), std::move(selected));
    m_selection->setText(QString::fromUtf8("Výběr: ") + selectionText());
    m_shown = std::move(session);
}

QString CatiaWindow::selectionText() const {
    QStringList entries;
    for (const CatiaWindowState::Selected& s : m_state.selection)
        entries << s.words;
    return entries.isEmpty() ? QStringLiteral("nic") : entries.join(QStringLiteral("; "));
}

void CatiaWindow::showDocuments() {
    m_documents->clear();
    for (int i = 0; i < m_state.documents.size(); ++i) {
        auto* item = new QListWidgetItem(m_state.documents[i], m_documents);
        if (i == m_state.activeDocument) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    m_documents->setCurrentRow(m_state.activeDocument);
}

void CatiaWindow::showSheets() {
    while (m_sheetTabs->count() > 0)
        m_sheetTabs->removeTab(0);
    for (const QString& name : m_state.sheets)
        m_sheetTabs->addTab(name);
    m_sheetTabs->setCurrentIndex(m_state.activeSheet);
    m_sheetTabs->setVisible(m_state.drawing);
}

void CatiaWindow::onDocumentClicked(const QModelIndex& index) {
    if (!index.isValid())
        return;
    m_session.activate(m_state.documents[index.row()].toStdString());
    refresh();
}

void CatiaWindow::onSheetTabClicked(int index) {
    if (index < 0)
        return;
    m_session.activateSheet(static_cast<std::size_t>(index) + 1);
    refresh();
}

void CatiaWindow::onTableClicked(int view, int table) {
    m_session.pickTable(static_cast<std::size_t>(view), static_cast<std::size_t>(table));
    refresh();
}

void CatiaWindow::placeBeside(const QWidget& other) {
    const QScreen* screen = other.screen() ? other.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect space = screen->availableGeometry();
    const QRect main = other.frameGeometry();
    const QSize frame = frameGeometry().size() - size(); // what the window manager adds
    constexpr int kGap = 8;
    constexpr int kNarrowest = 480;
    // The side with more room; the window gets narrower to fit there, down to kNarrowest.
    const int roomRight = space.right() - main.right() - kGap;
    const int roomLeft = main.left() - space.left() - kGap;
    const int room = std::max(roomRight, roomLeft) - frame.width();
    if (room < kNarrowest) {
        move(space.topLeft()); // it has to overlap the main window
        return;
    }
    resize(std::min(width(), room), height());
    const int x =
        roomRight >= roomLeft ? main.right() + kGap : main.left() - kGap - width() - frame.width();
    const int y = std::clamp(main.top(), space.top(),
                             std::max(space.top(), space.bottom() - height() - frame.height()));
    move(x, y);
}

} // namespace polozkar::ui
