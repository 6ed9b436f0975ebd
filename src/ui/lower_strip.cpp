#include "ui/lower_strip.h"

#include "catia/commands/table_create.h"
#include "catia/commands/table_fill.h"
#include "catia/commands/text_export.h"
#include "core/parts_list_builder.h"
#include "core/row_move.h"
#include "ui/catia_host.h"
#include "ui/export_tab.h"
#include "ui/grid_tab.h"
#include "ui/parts_list_model.h"
#include "ui/status_panels.h"
#include "ui/tree_tab.h"
#include "ui/twips.h"

#include <QPushButton>

namespace polozkar::ui {

namespace {

struct ButtonDef {
    const char* name;
    const char* caption;
    QPushButton** member = nullptr; // where others reach it, if they do
};

} // namespace

LowerStrip::LowerStrip(const TabContext& context, TreeTab& tree, GridTab& grid,
                       ExportTab& exportTab, CatiaHost& host, catia::AutomationBackend& catia)
    : QObject(&context.window), m_context(context), m_tree(tree), m_grid(grid), m_export(exportTab),
      m_host(host), m_catia(catia) {
    QWidget* window = &context.window;
    auto row = [window](const ButtonDef* defs, std::size_t count, int top, int width, int height) {
        std::vector<QPushButton*> buttons;
        for (std::size_t i = 0; i < count; ++i) {
            buttons.push_back(place(new QPushButton(QString::fromUtf8(defs[i].caption), window),
                                    defs[i].name, static_cast<int>(i) * width, top, width, height));
            if (defs[i].member)
                *defs[i].member = buttons.back();
        }
        return buttons;
    };
    const ButtonDef upper[] = {{"Command1", "generator"},
                               {"Command2", "test rovnani"},
                               {"Command5", "naplneni tree"},
                               {"Command8", "text"}};
    const ButtonDef lower[] = {{"Command25", "Sheet nazvy", &m_Command25},
                               {"Command24", "Sheet cislovani", &m_Command24},
                               {"Command29", "Sheet prehazovani", &m_Command29},
                               {"Command7", "Export 1 tabulky", &m_Command7},
                               {"Command6", "Export jako text", &m_Command6},
                               {"Command16", "Export do tabulky", &m_Command16},
                               {"Command31", "Sheet Vytvorit", &m_Command31},
                               {"Command35", "Sheet generovat", &m_Command35}};
    const std::vector<QPushButton*> top = row(upper, std::size(upper), 6600, 1215, 255);
    row(lower, std::size(lower), 6960, 1185, 495);

    connect(top[0], &QPushButton::clicked, this, &LowerStrip::generateRows);
    connect(top[1], &QPushButton::clicked, this, &LowerStrip::testSort);
    connect(top[2], &QPushButton::clicked, &m_tree, &TreeTab::showTreeFromText);
    connect(top[3], &QPushButton::clicked, this, &LowerStrip::addTrialText);
    connect(m_Command7, &QPushButton::clicked, this, &LowerStrip::createOneRowTable);
    connect(m_Command6, &QPushButton::clicked, this, &LowerStrip::exportRowAsTexts);
    connect(m_Command16, &QPushButton::clicked, this, &LowerStrip::fillOneRowTable);
}

std::optional<std::size_t> LowerStrip::currentRow() const {
    int row = m_grid.currentRow();
    if (row < 0)
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

// The commands work on a copy of the grid: they run on the command runner's thread while the
// window handles its events.
void LowerStrip::createOneRowTable() {
    const PartsList grid = m_context.partsList.rows();
    catia::createOneRowTable(m_host, m_catia, m_export.parameterText().toStdString(), grid,
                             currentRow());
}

void LowerStrip::exportRowAsTexts() {
    const PartsList grid = m_context.partsList.rows();
    catia::exportRowAsTexts(m_host, m_catia, grid, currentRow());
}

void LowerStrip::fillOneRowTable() {
    const PartsList grid = m_context.partsList.rows();
    catia::fillOneRowTable(m_host, m_catia, grid, currentRow());
}

void LowerStrip::addTrialText() {
    catia::addTrialText(m_host, m_catia);
}

void LowerStrip::generateRows() {
    m_context.partsList.replaceRows(generatorRows());
}

void LowerStrip::testSort() {
    m_context.status.stat(QStringLiteral("6"));
    m_context.status.setRowCountText(QStringLiteral("3"));
    // One edit, so one step of the grid's history: the generator's rows, sorted. The grid is
    // never sorted by another column: the first one, ascending.
    m_context.partsList.editRows([](PartsList& rows) {
        rows = generatorRows();
        sortOnce(rows, ColName, true);
    });
}

} // namespace polozkar::ui
