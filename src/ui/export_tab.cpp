#include "ui/export_tab.h"

#include "catia/commands/table_create.h"
#include "catia/commands/table_fill.h"
#include "core/error.h"
#include "core/parameter_text.h"
#include "ui/catia_host.h"
#include "ui/exact_text_edit.h"
#include "ui/parts_list_model.h"
#include "ui/table_preview.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include <exception>

namespace polozkar::ui {

ExportTab::ExportTab(QWidget* page, const TabContext& context, CatiaHost& host,
                     catia::AutomationBackend& catia)
    : QObject(page), m_context(context), m_host(host), m_catia(catia) {
    const QString defaults = QString::fromStdString(defaultParameterText());
    // The text fields leave the line under them to the preview's note.
    m_Text2 = place(new ExactTextEdit(page), "Text2", 120, 60, 5500, 4500);
    m_Text2->setExactText(defaults);
    // The parameter text has no use for tab characters: Tab goes on to the next control.
    m_Text2->setTabChangesFocus(true);
    m_Command11 = place(new QPushButton(QString::fromUtf8("Vytvorení"), page), "Command11", 120,
                        5040, 1815, 495);
    m_Command11->setToolTip(QString::fromUtf8(
        "Klepnutí: zapíše celý seznam jako novou tabulku do aktivního výkresu CATIE, "
        "rozvrženou podle textu vlevo nahoře; jak bude vypadat, ukazuje náhled vpravo dole"));
    m_Command30 = place(new QPushButton(QString::fromUtf8("Exportovat do tabulky"), page),
                        "Command30", 2055, 5040, 2295, 495);
    auto* defaultsLabel = place(new QLabel(QString::fromUtf8("Výchozí text (jen ke čtení):"), page),
                                "Label_Text4", 5760, 60, 3615, 240);
    m_Text4 = place(new ExactTextEdit(page), "Text4", 5760, 300, 3615, 4260);
    defaultsLabel->setBuddy(m_Text4);
    m_Text4->setExactText(defaults);
    m_Text4->setReadOnly(true);
    m_Text4->setToolTip(QString::fromUtf8("Výchozí text parametrů tabulky, jen ke čtení: "
                                          "„Reset“ jím nahradí text vlevo"));
    m_Command19 =
        place(new QPushButton(QStringLiteral("Reset"), page), "Command19", 5760, 5040, 1335, 495);
    connect(m_Command19, &QPushButton::clicked, this,
            [this] { m_Text2->setExactText(m_Text4->exactText()); });
    connect(m_Command11, &QPushButton::clicked, this, &ExportTab::createPartsTable);
    connect(m_Command30, &QPushButton::clicked, this, &ExportTab::fillPartsTable);

    // The free corner right of Reset, under the default text.
    m_preview = place(new TablePreview(page), "TablePreview", 7215, 5040, 2160, 825);
    m_previewNote = place(new QLabel(page), "TablePreviewNote", 120, 4590, 9255, 420);
    m_previewNote->setTextFormat(Qt::PlainText);
    m_previewNote->setWordWrap(true);
    m_previewNote->setStyleSheet(QStringLiteral("color: #b00000"));
    m_previewNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(kPreviewDelayMs);
    connect(&m_previewTimer, &QTimer::timeout, this, &ExportTab::updatePreview);
    connect(m_Text2, &ExactTextEdit::exactTextChanged, this, &ExportTab::previewLater);
    const PartsListModel* model = &m_context.partsList;
    connect(model, &QAbstractItemModel::dataChanged, this, &ExportTab::previewLater);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ExportTab::previewLater);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ExportTab::previewLater);
    connect(model, &QAbstractItemModel::rowsMoved, this, &ExportTab::previewLater);
    connect(model, &QAbstractItemModel::modelReset, this, &ExportTab::previewLater);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ExportTab::previewLater);
    // A tab brought to front shows the table at once: nothing is being typed.
    connect(m_preview, &TablePreview::shown, this, [this] {
        if (m_previewStale)
            updatePreview();
    });
    connect(m_preview, &TablePreview::clicked, this, &ExportTab::openPreviewWindow);
    previewLater();
}

void ExportTab::previewLater() {
    m_previewStale = true;
    m_previewTimer.start();
}

// Drawn only while the tab is the one shown (the window itself may be hidden, as in batch
// mode); a tab shown later draws then.
void ExportTab::updatePreview() {
    const bool windowOpen = m_previewWindow && m_previewWindow->isVisible();
    if (!m_preview->isVisibleTo(m_preview->window()) && !windowOpen)
        return;
    m_previewStale = false;
    auto show = [this](auto&& apply) {
        apply(*m_preview);
        if (m_previewWindow)
            apply(m_previewWindow->preview());
    };
    auto note = [this](const QString& text) {
        m_previewNote->setText(text);
        m_previewNote->setToolTip(text);
        if (m_previewWindow)
            m_previewWindow->setNote(text);
    };
    const PartsList& grid = m_context.partsList.rows();
    if (grid.empty()) {
        show([](TablePreview& p) {
            p.showText(QStringLiteral("Seznam je prazdny: Vytvorení tabulku nezapise"), false);
        });
        note({});
        return;
    }
    try {
        long long hiddenFreeRows = 0;
        const SheetPicture picture =
            newTablePicture(parameterText().toStdString(), grid, &hiddenFreeRows);
        const std::vector<CellPlace> overruns = overrunningCells(picture.tables.front());
        show([&](TablePreview& p) { p.showPicture(picture, overruns); });
        note(previewNote(picture.tables.front(), overruns, hiddenFreeRows));
    } catch (const Error& e) {
        const QString text = QString::fromStdString(commonForm(e));
        show([&text](TablePreview& p) { p.showText(text, true); });
        note({});
    } catch (const std::exception&) {
        // Out of memory, most likely: the stored text must never stop the window.
        const QString text = QString::fromUtf8("Náhled nelze nakreslit: nedostatek paměti");
        show([&text](TablePreview& p) { p.showText(text, true); });
        note({});
    }
}

void ExportTab::openPreviewWindow() {
    if (!m_previewWindow) {
        m_previewWindow = new TablePreviewWindow(&m_context.window);
        m_previewWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_previewWindow->show();
    m_previewWindow->raise();
    updatePreview();
}

// The commands work on a copy of the grid: they run on the command runner's thread while the
// window handles its events.
void ExportTab::createPartsTable() {
    const PartsList grid = m_context.partsList.rows();
    catia::createPartsTable(m_host, m_catia, parameterText().toStdString(), grid);
}

void ExportTab::fillPartsTable() {
    const PartsList grid = m_context.partsList.rows();
    catia::fillPartsTable(m_host, m_catia, grid);
}

QString ExportTab::parameterText() const {
    return m_Text2->exactText();
}

void ExportTab::setParameterText(const QString& text) {
    m_Text2->setExactText(text);
}

} // namespace polozkar::ui
