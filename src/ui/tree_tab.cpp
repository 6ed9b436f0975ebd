#include "ui/tree_tab.h"

#include "catia/commands/tree_loading.h"
#include "core/parts_list_builder.h"
#include "core/tree_text.h"
#include "ui/busy_pointer.h"
#include "ui/catia_host.h"
#include "ui/exact_text_edit.h"
#include "ui/guarded_command.h"
#include "ui/parts_list_model.h"
#include "ui/status_panels.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"
#include "ui/tree_text_buffer.h"
#include "ui/twips.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

namespace polozkar::ui {

TreeTab::TreeTab(QWidget* page, const TabContext& context, CatiaHost& host,
                 TreeTextBuffer& treeText, catia::AutomationBackend& catia)
    : QObject(page), m_context(context), m_host(host), m_walkText(treeText), m_catia(catia) {
    // Right of the client area: it exists and works but the user does not see it.
    m_Text1 = place(new ExactTextEdit(&context.window), "Text1", 9720, 0, 3975, 1695);

    m_tree = new TreeModel(this);
    m_TreeView1 = place(new QTreeView(page), "TreeView1", 120, 0, 5655, 5415);
    m_TreeView1->setModel(m_tree);
    m_TreeView1->setHeaderHidden(true);
    m_TreeView1->setUniformRowHeights(true);
    m_TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_summary = new SummaryModel(this);
    m_ListView2 = place(new QTreeView(page), "ListView2", 5880, 0, 3495, 5415);
    m_ListView2->setModel(m_summary);
    m_ListView2->setRootIsDecorated(false);
    m_ListView2->setUniformRowHeights(true);
    m_ListView2->header()->resizeSection(0, twips(2400, page));

    m_Command3 = place(new QPushButton(QString::fromUtf8("Načtení stromu"), page), "Command3", 240,
                       5520, 1575, 375);
    m_Command4 = place(new QPushButton(QString::fromUtf8("Naplň list"), page), "Command4", 6000,
                       5520, 1575, 375);
    connect(m_Command3, &QPushButton::clicked, this, &TreeTab::loadProductTree);
    connect(m_Command4, &QPushButton::clicked, this, &TreeTab::fillPartsList);

    setTreeText(QString::fromStdString(sampleTreeText()));
    m_walkText.showIn(*this);
}

QString TreeTab::treeText() const {
    return m_Text1->exactText();
}

void TreeTab::setTreeText(const QString& text) {
    m_Text1->setExactText(text);
}

void TreeTab::showTreeFromText() {
    runGuarded(m_context.status, "naplneni stromu", [this] {
        if (m_Text1->isEmpty())
            return;
        rebuildTree(m_Text1->exactText().toStdString(), false);
    });
}

void TreeTab::rebuildTree(std::string_view text, bool throwOnError) {
    TreeBuildResult built = buildTree(text);
    m_tree->setTree(std::move(built.tree));
    if (built.error) {
        if (throwOnError)
            throw *built.error;
        m_context.status.stat(QString::fromStdString(commonForm(*built.error)));
        return;
    }
    m_TreeView1->expandAll();
    QModelIndex first = m_tree->index(0, 0);
    if (first.isValid())
        m_TreeView1->scrollTo(first);
    m_TreeView1->setVisible(true);
}

void TreeTab::loadProductTree() {
    catia::loadProductTree(m_host, m_walkText, m_catia, m_walkMode);
}

void TreeTab::fillPartsList() {
    runGuarded(m_context.status, "plneni listu", [this] {
        const Tree& tree = m_tree->tree();
        if (tree.empty())
            return;
        BusyPointer busy;
        PartsListBuild built = buildPartsList(tree);
        m_context.partsList.replaceRows(std::move(built.rows));
        m_summary->replaceRows(std::move(built.summary));
        m_context.status.showRowCount(static_cast<std::size_t>(m_context.partsList.rowCount()));
    });
}

} // namespace polozkar::ui
