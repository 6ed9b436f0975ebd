#include "ui/sheet_tab.h"

#include "catia/commands/midnight_clock.h"
#include "catia/commands/sheet_load.h"
#include "catia/commands/sheet_naming_commands.h"
#include "catia/commands/sheet_order_commands.h"
#include "core/error.h"
#include "core/sheet_drag.h"
#include "core/sheet_naming.h"
#include "core/sheet_order.h"
#include "ui/catia_host.h"
#include "ui/grid_view.h"
#include "ui/lower_strip.h"
#include "ui/parts_list_model.h"
#include "ui/selected_rows.h"
#include "ui/sheet_list_model.h"
#include "ui/status_panels.h"
#include "ui/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace polozkar::ui {

SheetTab::SheetTab(QWidget* page, const TabContext& context, CatiaHost& host,
                   catia::AutomationBackend& catia)
    : QObject(page), m_context(context), m_host(host), m_catia(catia) {
    m_Command21 = place(new QPushButton(QString::fromUtf8("Načíst Sheets z catie"), page),
                        "Command21", 120, 60, 2535, 375);
    m_Command23 = place(new QPushButton(QString::fromUtf8("Přejmenuj Sheet v Catii"), page),
                        "Command23", 2775, 60, 2535, 375);
    m_Command34 = place(new QPushButton(QString::fromUtf8("Přesun Sheetu v Catii"), page),
                        "Command34", 5430, 60, 2535, 375);
    m_Command33 =
        place(new QPushButton(QStringLiteral("Schazi"), page), "Command33", 8085, 60, 1290, 375);

    m_model = new SheetListModel(this);
    m_ListView3 = place(new GridView(page), "ListView3", 120, 540, 9255, 3495);
    m_ListView3->setModel(m_model);
    m_ListView3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ListView3->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ListView3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ListView3->setDropMarkerShown(true);
    // The line only where a release would move a row (not on a detail row, nor on one of the
    // pressed row's name).
    m_ListView3->setDropTest([this](int target) {
        SheetList work = m_model->list();
        return releaseSheetRow(work, static_cast<std::size_t>(target));
    });
    m_ListView3->header()->setStretchLastSection(false);
    m_ListView3->header()->resizeSection(SheetListModel::ColCatia, twips(4410, page));
    m_ListView3->header()->resizeSection(SheetListModel::ColNewName, twips(4410, page));
    m_ListView3->header()->resizeSection(SheetListModel::ColSortKey, twips(2, page));

    m_Text5 = place(new QLineEdit(page), "Text5", 120, 4095, 4410, 330);
    m_Command28 = place(new QPushButton(page), "Command28", 4530, 4095, 255, 330);
    m_Command28->setToolTip(QString::fromUtf8("Klepnutí: vybraný list dostane jako nové jméno "
                                              "text pole vlevo bez krajních mezer (jako Enter "
                                              "v poli)."));
    buildFrames(page);

    m_sheets = new QMenu(QStringLiteral("Sheets"), &m_context.window);
    m_sheets->setObjectName("m_sheets");
    QAction* add = m_sheets->addAction(QStringLiteral("Pridat"));
    add->setObjectName("m_Sheet_pridej");
    QAction* remove = m_sheets->addAction(QStringLiteral("Smazat"));
    remove->setObjectName("m_Sheet_smaz");

    connect(add, &QAction::triggered, this, &SheetTab::addRow);
    connect(remove, &QAction::triggered, this, &SheetTab::deleteRow);
    connect(m_model, &SheetListModel::checkToggled, this, &SheetTab::onCheckToggled);
    // Every button but the right one starts a drag; only the left one ends it.
    connect(m_ListView3, &GridView::leftPressed, this, &SheetTab::onPressed);
    connect(m_ListView3, &GridView::middlePressed, this, &SheetTab::onPressed);
    connect(m_ListView3, &GridView::leftReleased, this, &SheetTab::onLeftReleased);
    connect(m_ListView3, &GridView::rightPressed, m_sheets,
            [this](const QPoint& at) { m_sheets->popup(at); });
    m_Text5->installEventFilter(this);
    connect(m_Command28, &QPushButton::clicked, this, &SheetTab::applyNewName);
    connect(m_Command20, &QPushButton::clicked, this, &SheetTab::numberRows);
    connect(m_Command22, &QPushButton::clicked, this, &SheetTab::nameRows);
    connect(m_Command33, &QPushButton::clicked, this, &SheetTab::countMissing);
    connect(m_Command32, &QPushButton::clicked, this, &SheetTab::addNewRows);
    connect(m_Command21, &QPushButton::clicked, this, [this] {
        runOnList([this](SheetList& list) {
            const PartsList grid = m_context.partsList.rows();
            catia::loadSheetList(m_host, m_catia, list, grid);
        });
    });
    connect(m_Command23, &QPushButton::clicked, this, [this] {
        const SheetList list = m_model->list();
        catia::renameSheetsInCatia(m_host, m_catia, list);
    });
    connect(m_Command34, &QPushButton::clicked, this, [this] {
        runOnList([this](SheetList& list) {
            const PartsList grid = m_context.partsList.rows();
            catia::reorderSheetsInCatia(m_host, m_catia, list, grid);
        });
    });
}

void SheetTab::buildFrames(QWidget* page) {
    m_Frame1 = place(new QGroupBox(QString::fromUtf8("Číslovat Sheet od"), page), "Frame1", 120,
                     4500, 2895, 1035);
    m_Text6 = place(new QLineEdit(QStringLiteral("1"), m_Frame1), "Text6", 120, 420, 1215, 330);
    m_Command20 = place(new QPushButton(QString::fromUtf8("Udělej"), m_Frame1), "Command20", 1455,
                        390, 1215, 375);

    m_Frame2 = place(new QGroupBox(QString::fromUtf8("Jména z tabulky"), page), "Frame2", 3135,
                     4500, 3135, 1035);
    m_Check1 = place(new QCheckBox(QString::fromUtf8("První je sestava "), m_Frame2), "Check1", 120,
                     420, 1695, 330);
    m_Command22 = place(new QPushButton(QString::fromUtf8("Udělej"), m_Frame2), "Command22", 1815,
                        390, 1215, 375);

    m_Frame3 = place(new QGroupBox(QStringLiteral("Pridat Sheety"), page), "Frame3", 6390, 4500,
                     2985, 1035);
    m_Text7 = place(new QLineEdit(QStringLiteral("1"), m_Frame3), "Text7", 120, 420, 1215, 330);
    m_Command32 = place(new QPushButton(QString::fromUtf8("Udělej"), m_Frame3), "Command32", 1455,
                        390, 1215, 375);
}

void SheetTab::connectLowerStrip(const LowerStrip& strip) {
    const PartsListModel& parts = m_context.partsList;
    connect(strip.Command24(), &QPushButton::clicked, this, [this, &parts] {
        const PartsList grid = parts.rows();
        catia::numberSheetsByRange(m_host, m_catia, grid);
    });
    connect(strip.Command25(), &QPushButton::clicked, this, [this, &parts] {
        const PartsList grid = parts.rows();
        catia::nameSheetsByPosition(m_host, m_catia, grid);
    });
    connect(strip.Command29(), &QPushButton::clicked, this, [this, &parts] {
        const PartsList grid = parts.rows();
        catia::swapFirstSheets(m_host, m_catia, grid);
    });
    connect(strip.Command31(), &QPushButton::clicked, this,
            [this] { catia::createClockSheet(m_host, m_catia, catia::localTimeSinceMidnight); });
    connect(strip.Command35(), &QPushButton::clicked, this,
            [this] { m_model->editRows([](SheetList& list) { fillTestRows(list); }); });
}

bool SheetTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_Text5 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            applyNewName();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SheetTab::readSelection() {
    QItemSelectionModel* selection = m_ListView3->selectionModel();
    std::optional<std::size_t> focus;
    if (QModelIndex current = selection->currentIndex(); current.isValid())
        focus = static_cast<std::size_t>(current.row());
    m_model->setSelection(wholeSelectedRows(selection->selection(), m_model->rowCount(),
                                            SheetListModel::SheetColumnCount),
                          focus);
}

void SheetTab::showSelection() {
    QItemSelectionModel* selection = m_ListView3->selectionModel();
    const SheetList& list = m_model->list();
    QItemSelection rows;
    for (std::size_t i = 0; i < list.rows.size(); ++i)
        if (list.rows[i].selected)
            rows.select(m_model->index(static_cast<int>(i), 0),
                        m_model->index(static_cast<int>(i), SheetListModel::SheetColumnCount - 1));
    selection->select(rows, QItemSelectionModel::ClearAndSelect);
    if (list.focus)
        selection->setCurrentIndex(m_model->index(static_cast<int>(*list.focus), 0),
                                   QItemSelectionModel::NoUpdate);
}

void SheetTab::runOnList(const std::function<void(SheetList&)>& command) {
    readSelection();
    SheetList work = m_model->list();
    command(work);
    if (work == m_model->list())
        return;
    m_model->replaceList(std::move(work));
    showSelection();
}

void SheetTab::onPressed(int row) {
    readSelection();
    m_model->editCells([row](SheetList& list) {
        pressSheetRow(list, row < 0 ? std::nullopt : std::optional<std::size_t>(row));
    });
}

void SheetTab::onLeftReleased(int row) {
    readSelection();
    const std::optional<std::size_t> target =
        row < 0 ? std::nullopt : std::optional<std::size_t>(row);
    SheetList work = m_model->list();
    if (releaseSheetRow(work, target)) {
        m_model->replaceList(std::move(work));
        showSelection();
    }
    // The click: Text5 shows the selected row's new name, the list's tooltip its detail code.
    readSelection();
    if (std::optional<std::size_t> current = currentSheetRow(m_model->list())) {
        const SheetRow& r = m_model->list().rows[*current];
        m_Text5->setText(QString::fromStdString(r.newName));
        m_ListView3->setToolTip(QString::fromStdString(r.detailCode));
    }
}

void SheetTab::onCheckToggled(int row) {
    readSelection();
    m_model->editCells(
        [row](SheetList& list) { propagateSheetCheck(list, static_cast<std::size_t>(row)); });
}

void SheetTab::applyNewName() {
    readSelection();
    const std::string text = m_Text5->text().toStdString();
    m_model->editCells([&](SheetList& list) { polozkar::applyNewName(list, text); });
}

void SheetTab::addRow() {
    readSelection();
    const std::size_t row = m_model->editRows([](SheetList& list) { return addNewSheetRow(list); });
    showSelection();
    m_ListView3->scrollTo(m_model->index(static_cast<int>(row), 0));
}

void SheetTab::deleteRow() {
    readSelection();
    if (!currentSheetRow(m_model->list()))
        return;
    m_model->editRows([](SheetList& list) { deleteCurrentSheetRow(list); });
    showSelection();
}

void SheetTab::numberRows() {
    const std::string first = m_Text6->text().toStdString();
    try {
        // The numbers are written as the regional settings write them ("2,5" in Czech).
        std::optional<std::string> status = m_model->editCells([&](SheetList& list) {
            return numberCheckedSheets(list, first, m_context.decimalSeparator);
        });
        if (status)
            m_context.status.stat(QString::fromStdString(*status));
    } catch (const Error& e) {
        m_context.status.stat(QString::fromStdString(commonForm(e)));
    }
}

void SheetTab::nameRows() {
    const bool assembly = m_Check1->checkState() == Qt::Checked;
    std::optional<std::string> status = m_model->editCells([&](SheetList& list) {
        return nameSheetsFromPartsList(list, m_context.partsList.rows(), assembly);
    });
    if (status)
        m_context.status.stat(QString::fromStdString(*status));
}

void SheetTab::countMissing() {
    std::optional<MissingSheets> missing = countMissingSheets(
        m_model->list(), m_context.partsList.rows(), m_Check1->checkState() == Qt::Checked);
    if (!missing)
        return;
    m_Text7->setText(QString::fromStdString(missing->text7));
    m_context.status.stat(QString::fromStdString(missing->status));
}

void SheetTab::addNewRows() {
    const std::string count = m_Text7->text().toStdString();
    readSelection();
    try {
        SheetList work = m_model->list();
        if (addNewSheetRows(work, count) == 0)
            return;
        m_model->replaceList(std::move(work));
        showSelection();
        m_ListView3->scrollTo(m_model->index(m_model->rowCount() - 1, 0));
    } catch (const Error& e) {
        m_context.status.stat(QString::fromStdString(commonForm(e)));
    }
}

} // namespace polozkar::ui
