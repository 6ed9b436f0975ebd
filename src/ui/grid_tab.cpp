#include "ui/grid_tab.h"

#include "core/grid_ops.h"
#include "storage/program_files.h"
#include "ui/dialogs.h"
#include "ui/file_errors.h"
#include "ui/grid_keys.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/qt_paths.h"
#include "ui/selected_rows.h"
#include "ui/status_panels.h"
#include "ui/twips.h"
#include "ui/user_notices.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace polozkar::ui {

namespace {

// The column each combo box writes and shows.
constexpr Column kComboColumn[4] = {ColMaterial, ColSize, ColNote, ColCount};

QString comboTag(const QComboBox* combo) {
    return combo->property("tag").toString();
}

} // namespace

GridTab::GridTab(QWidget* page, const TabContext& context, const TreeModel& tree)
    : QObject(page), m_context(context), m_page(page), m_files(context, tree),
      m_spreadsheet(context, tree), m_print(context, tree) {
    PartsListModel& grid = m_context.partsList;
    m_ListView1 = place(new GridView(page), "ListView1", 120, 0, 9255, 4815);
    m_ListView1->setModel(&grid);
    m_ListView1->setDropMarkerShown(true);
    m_ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ListView1->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
    const int widths[] = {2400, 780, 780, 780, 1500, 1500, 1400};
    for (int i = 0; i < 7; ++i)
        m_ListView1->header()->resizeSection(i, twips(widths[i], page));
    buildCombos(page);

    m_Command27 = place(new QPushButton(page), "Command27", 8160, 5070, 555, 435);
    m_Command27->setIcon(page->style()->standardIcon(QStyle::SP_DialogOpenButton));
    // The right button's quick load and save are told nowhere else.
    m_Command27->setToolTip(QString::fromUtf8(
        "Otevreni tabulky\n"
        "Klepnutí: otevře soubor tabulky (*.tab) vybraný v dialogu a nahradí jím seznam.\n"
        "Pravé tlačítko: bez dialogu nahradí seznam posledním uloženým seznamem (list.txt)."));
    m_Command17 = place(new QPushButton(page), "Command17", 8760, 5070, 555, 435);
    m_Command17->setIcon(page->style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_Command17->setToolTip(QString::fromUtf8(
        "Uložení  tabulky\n"
        "Klepnutí: uloží seznam do souboru tabulky (*.tab) vybraného v dialogu.\n"
        "Pravé tlačítko: bez dialogu uloží seznam jako poslední seznam (list.txt)."));
    buildMenu();

    connect(&grid, &PartsListModel::checkToggled, this, &GridTab::onRowCheckToggled);
    connect(&grid, &PartsListModel::stepSwapped, this, &GridTab::onStepSwapped);
    connect(m_ListView1, &GridView::leftPressed, this, [this](int row) { m_pressedRow = row; });
    connect(m_ListView1, &GridView::leftReleased, this, &GridTab::onLeftReleased);
    connect(m_ListView1, &GridView::rightPressed, m_Tabulka,
            [this](const QPoint& at) { m_Tabulka->popup(at); });
    connect(m_Command17, &QPushButton::clicked, this, [this] { m_files.saveTable(); });
    connect(m_Command27, &QPushButton::clicked, this, [this] { m_files.openTable(); });
    m_Command17->installEventFilter(this);
    m_Command27->installEventFilter(this);
    // The grid's keys: where they arrive first, and from the page's other controls that leave
    // them unused (a text field keeps its own undo and Delete).
    m_ListView1->installEventFilter(this);
    page->installEventFilter(this);
}

void GridTab::buildCombos(QWidget* page) {
    // Combo1, Combo4, Combo2, Combo3 from left to right, each with its caption and apply button.
    struct ComboDef {
        int combo;
        const char* name;
        const char* label;
        const char* button;
        const char* tag;
        const char* column; // as the apply button's tooltip names it
    };
    const ComboDef order[] = {{0, "Combo1", "Material", "Command12", "Material", "Material"},
                              {3, "Combo4", "Kusu", "Command15", "Kusu", "kusů"},
                              {1, "Combo2", "Velikost", "Command13", "Velikost", "Velikost"},
                              {2, "Combo3", "Poznamka", "Command14", "Poznamka", "Poznámka"}};
    int x = 120;
    for (const ComboDef& s : order) {
        place(new QLabel(QString::fromLatin1(s.label), page),
              (std::string("Label_") + s.name).c_str(), x, 4875, 1620, 255);
        auto* combo = place(new QComboBox(page), s.name, x, 5130, 1620, 315);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr); // the value is taken as typed, never completed from items
        combo->setProperty("tag", QString::fromLatin1(s.tag));
        auto* apply = place(new QPushButton(page), s.button, x + 1620, 5130, 255, 315);
        apply->setToolTip(QString::fromUtf8("Klepnutí: zapíše text pole do sloupce „%1“ "
                                            "vybraných řádků a chybí-li v nabídce, přidá ho "
                                            "do ní (jako Enter v poli).")
                              .arg(QString::fromUtf8(s.column)));
        const auto i = static_cast<std::size_t>(s.combo);
        m_Combo[i] = combo;
        m_Apply[i] = apply;
        // Enter is taken where it arrives first (comboEnter), not from returnPressed.
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
        connect(apply, &QPushButton::clicked, this, [this, s] { applyCombo(s.combo); });
        x += 1995;
    }
}

void GridTab::buildMenu() {
    auto action = [this](const char* name, const char* caption) {
        QAction* a = m_Tabulka->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto separator = [this](const char* name) {
        m_Tabulka->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    m_Tabulka = new QMenu(QStringLiteral("Tabulka"), &m_context.window);
    m_Tabulka->setObjectName("m_Tabulka");
    connect(action("m_poslat_jako_tabulku", "Poslat jako tabulku"), &QAction::triggered, this,
            &GridTab::sendAsTableChosen);
    connect(action("m_vlozit_do_tabulky", "Poslat do tabulky"), &QAction::triggered, this,
            &GridTab::sendIntoTableChosen);
    separator("m_od2");
    connect(action("m_Poslat_jako_text", "Poslat jako text"), &QAction::triggered, this,
            &GridTab::sendAsTextChosen);
    separator("m_od1");
    connect(action("m_Pridat", "Přidat"), &QAction::triggered, this, &GridTab::addRow);
    connect(action("m_Smazat", "Smazat"), &QAction::triggered, this, &GridTab::deleteRow);
    connect(action("m_Sesit", "Uložit jako sešit…"), &QAction::triggered, this,
            [this] { m_spreadsheet.save(); });
    m_print.addEntries(*m_Tabulka);
    separator("m_od4");
    QAction* inTree = action("m_Ukazat_ve_stromu", "Ukázat ve stromu");
    inTree->setToolTip(QString::fromUtf8(
        "Ukáže strom se všemi výskyty dílu aktuálního řádku vybranými, první z nich na očích."));
    connect(inTree, &QAction::triggered, this, [this] {
        if (const int row = currentRow(); row >= 0)
            emit showInTreeChosen(row);
    });
    QAction* rebuild = action("m_Aktualizovat", "Aktualizovat list ze stromu");
    rebuild->setToolTip(QString::fromUtf8(
        "Sestaví seznam ze stromu jako „Naplň list“ a u dílů stejného jména ponechá materiál, "
        "velikost, poznámku a zaškrtnutí vlastního listu."));
    connect(rebuild, &QAction::triggered, this, &GridTab::rebuildChosen);
}

bool GridTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && comboEnter(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && (watched == m_ListView1 || watched == m_page) &&
        runGridKey(static_cast<QKeyEvent*>(event)))
        return true;
    // Presses still reach the filter of a disabled control, as in a window disabled while the
    // notice is open; such a control does not react to them.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QWidget*>(watched)->isEnabled() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == m_Command17)
            m_files.quickSave();
        else if (watched == m_Command27)
            m_files.quickLoad();
    }
    return QObject::eventFilter(watched, event);
}

int GridTab::currentRow() const {
    QModelIndex current = m_ListView1->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

std::vector<std::size_t> GridTab::selectedRows() const {
    return wholeSelectedRows(m_ListView1->selectionModel()->selection(),
                             m_context.partsList.rowCount(), ColumnCount);
}

void GridTab::select(const GridSelection& wanted) {
    const PartsListModel& grid = m_context.partsList;
    QItemSelectionModel* selection = m_ListView1->selectionModel();
    selection->clear();
    // Neighbouring rows go in as one piece: Qt's selection work grows with the pieces.
    const std::vector<std::size_t>& rows = wanted.rows;
    QItemSelection pieces;
    for (std::size_t first = 0, last = 0; first < rows.size(); first = ++last) {
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        pieces.select(grid.index(static_cast<int>(rows[first]), 0),
                      grid.index(static_cast<int>(rows[last]), ColumnCount - 1));
    }
    selection->select(pieces, QItemSelectionModel::Select);
    if (wanted.current)
        selection->setCurrentIndex(grid.index(static_cast<int>(*wanted.current), 0),
                                   QItemSelectionModel::NoUpdate);
}

void GridTab::showCurrentRowInCombos() {
    int row = currentRow();
    if (m_context.partsList.rowCount() == 0 || row < 0)
        return;
    const PartsRow& r = m_context.partsList.rows()[static_cast<std::size_t>(row)];
    for (int combo = 0; combo < 4; ++combo) {
        QComboBox* box = m_Combo[static_cast<std::size_t>(combo)];
        box->setEditText(QString::fromStdString(r.cells[kComboColumn[combo]]));
        box->setEnabled(true);
    }
}

void GridTab::applyCombo(int combo) {
    QComboBox* box = m_Combo[static_cast<std::size_t>(combo)];
    const std::string text = box->currentText().toStdString();
    std::vector<std::size_t> selected = selectedRows();
    if (!selected.empty())
        m_context.partsList.editColumn(
            kComboColumn[combo], static_cast<int>(selected.front()),
            static_cast<int>(selected.back()),
            [&](PartsList& rows) { applyToSelected(rows, selected, kComboColumn[combo], text); });
    if (m_pickLists[static_cast<std::size_t>(combo)].grow(text))
        box->addItem(QString::fromStdString(text));
}

bool GridTab::comboEnter(QObject* watched, QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    for (int combo = 0; combo < 4; ++combo) {
        QComboBox* box = m_Combo[static_cast<std::size_t>(combo)];
        if (watched == box || watched == box->lineEdit()) {
            // Taken here, the key neither reaches the other of the two (a second apply) nor the
            // combo box's own Enter handling, which may swap the text for a similar item.
            applyCombo(combo);
            return true;
        }
    }
    return false;
}

void GridTab::onRowCheckToggled(int row) {
    std::vector<std::size_t> selected = selectedRows();
    m_context.partsList.editCells(
        [&](PartsList& rows) { propagateCheck(rows, static_cast<std::size_t>(row), selected); });
}

void GridTab::onLeftReleased(int row) {
    const int pressed = m_pressedRow;
    if (pressed >= 0 && row >= 0 && row != pressed) {
        RowOrigins origins;
        m_context.partsList.editRows([&](PartsList& rows) {
            moveRow(rows, static_cast<std::size_t>(pressed), static_cast<std::size_t>(row),
                    &origins);
        });
        // The moved row alone is selected, where it went.
        const auto moved = static_cast<std::size_t>(pressed);
        select(selectionAfterMove(origins, GridSelection{{moved}, moved}));
    }
    showCurrentRowInCombos();
}

void GridTab::addRow() {
    PartsListModel& grid = m_context.partsList;
    grid.appendWith([](PartsList& rows) { polozkar::addRow(rows); });
    m_ListView1->scrollTo(grid.index(grid.rowCount() - 1, 0));
    m_context.status.showRowCount(static_cast<std::size_t>(grid.rowCount()));
}

void GridTab::deleteRow() {
    PartsListModel& grid = m_context.partsList;
    const int row = currentRow();
    if (grid.rowCount() == 0 || row < 0)
        return;
    grid.removeRowWith(
        row, [row](PartsList& rows) { polozkar::deleteRow(rows, static_cast<std::size_t>(row)); });
    m_context.status.showRowCount(static_cast<std::size_t>(grid.rowCount()));
}

bool GridTab::runGridKey(QKeyEvent* event) {
    const std::optional<GridKey> key = gridKey(*event);
    if (!key)
        return false;
    switch (*key) {
    case GridKey::Undo:
        m_context.partsList.history().undo();
        break;
    case GridKey::Redo:
        m_context.partsList.history().redo();
        break;
    case GridKey::DeleteRows:
        deleteSelectedRows();
        break;
    case GridKey::EditName:
        editName();
        break;
    case GridKey::SaveTable:
        m_Command17->click();
        break;
    case GridKey::OpenTable:
        m_Command27->click();
        break;
    case GridKey::SelectAll:
        m_ListView1->selectAll();
        break;
    case GridKey::Print:
        m_print.print();
        break;
    }
    event->accept();
    return true;
}

void GridTab::deleteSelectedRows() {
    const std::vector<std::size_t> selected = selectedRows();
    // With none selected, the current row goes, as "Smazat" takes it.
    if (selected.empty()) {
        deleteRow();
        return;
    }
    PartsListModel& grid = m_context.partsList;
    grid.editRows([&](PartsList& rows) { polozkar::deleteRows(rows, selected); });
    m_context.status.showRowCount(static_cast<std::size_t>(grid.rowCount()));
}

void GridTab::editName() {
    if (const int row = currentRow(); row >= 0)
        m_ListView1->edit(m_context.partsList.index(row, ColName));
}

void GridTab::onStepSwapped(int firstRow, bool rowCountChanged) {
    PartsListModel& grid = m_context.partsList;
    if (firstRow < grid.rowCount())
        m_ListView1->scrollTo(grid.index(firstRow, 0));
    if (rowCountChanged)
        m_context.status.showRowCount(static_cast<std::size_t>(grid.rowCount()));
}

std::optional<FileFailure> GridTab::Ulozit_List(int combo) {
    const auto i = static_cast<std::size_t>(combo);
    const std::filesystem::path file =
        pickListPath(toPath(m_context.programDir), comboTag(m_Combo[i]).toStdString());
    FileResult<PickListStore::Saved> saved = m_pickLists[i].save(file);
    if (!saved) {
        m_context.status.stat(failureText(kSaveError, saved.failure()));
        return saved.failure();
    }
    if (saved.value().written) {
        for (const std::string& item : saved.value().added)
            m_Combo[i]->addItem(QString::fromStdString(item));
        m_context.status.stat(QStringLiteral("Ulozeni ok ") + fromPath(file));
    }
    return std::nullopt;
}

void GridTab::Nacist_List(int combo) {
    const auto i = static_cast<std::size_t>(combo);
    QComboBox* box = m_Combo[i];
    const std::filesystem::path file =
        pickListPath(toPath(m_context.programDir), comboTag(box).toStdString());
    const PickListStore::Loaded loaded = m_pickLists[i].load(file);
    const QString edit = box->currentText();
    for (const std::string& item : loaded.added)
        box->addItem(QString::fromStdString(item));
    box->setEditText(edit);
    if (loaded.failure) {
        // Start-up's later loads take the status text at once: the notice keeps the message.
        m_context.notices.tell(loaded.notices);
        m_context.status.stat(failureText(kLoadError, *loaded.failure));
        return;
    }
    m_context.status.stat(QStringLiteral("Nacteni ok ") + fromPath(file));
    m_context.notices.tell(loaded.notices);
}

} // namespace polozkar::ui
