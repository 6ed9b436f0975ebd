// Tree text, tree of nodes and parts-list building.
#include "core/grid_ops.h"
#include "core/parts_list_builder.h"
#include "core/tree.h"
#include "core/tree_text.h"
#include "ui/busy_pointer.h"
#include "ui/exact_text_edit.h"
#include "ui/form1.h"
#include "ui/grid_view.h"
#include "ui/parts_list_model.h"
#include "ui/summary_model.h"
#include "ui/tree_model.h"

#include <QLabel>
#include <QTreeView>

namespace polozkar::ui {

QString Form1::treeText() const {
    return m_c.Text1->exactText();
}

void Form1::setTreeText(const QString& text) {
    m_c.Text1->setExactText(text);
}

void Form1::onGenerator() {
    m_partsList->replaceRows(generatorRows());
}

// Refills the grid first, so the sort starts from the generated rows and not from whatever the
// user had there. Column and direction come from m_sortColumn and m_sortAscending.
void Form1::onTestRovnani() {
    onGenerator();
    stat(QStringLiteral("6"));
    m_c.panel2->setText(QStringLiteral("3"));
    m_partsList->editRows(
        [this](PartsList& rows) { sortOnce(rows, m_sortColumn, m_sortAscending); });
}

// Fills grid and summary from a single build so that they agree. An empty tree leaves both as they
// were.
void Form1::onNaplnList() {
    const Tree& tree = m_treeModel->tree();
    if (tree.empty())
        return;
    BusyPointer busy;
    PartsListBuild built = buildPartsList(tree);
    m_partsList->replaceRows(std::move(built.rows));
    m_summary->replaceRows(std::move(built.summary));
    showRowCount();
}

// The model takes the returned tree before the error is checked, so on failure that tree is
// already shown. The error is then thrown or written to the status bar, and the expanding and
// scrolling are skipped.
void Form1::rebuildTree(std::string_view text, bool throwOnError) {
    TreeBuildResult built = buildTree(text);
    m_treeModel->setTree(std::move(built.tree));
    if (built.error) {
        if (throwOnError)
            throw *built.error;
        stat(QString::fromStdString(commonForm(*built.error)));
        return;
    }
    m_c.TreeView1->expandAll();
    QModelIndex first = m_treeModel->index(0, 0);
    if (first.isValid())
        m_c.TreeView1->scrollTo(first);
    m_c.TreeView1->setVisible(true);
}

void Form1::onNaplneniTree() {
    if (m_c.Text1->isEmpty())
        return;
    // The temporary string outlives the call, so the string_view parameter stays valid throughout
    // rebuildTree.
    rebuildTree(m_c.Text1->exactText().toStdString(), false);
}

} // namespace polozkar::ui
