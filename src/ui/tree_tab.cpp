#include "ui/tree_tab.h"

#include "catia/commands/tree_loading.h"
#include "core/comparison_lines.h"
#include "core/list_rebuild.h"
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

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>
#include <utility>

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
    // Left of Command4: right of it the caption would not fit beside the summary's edge.
    m_Command36 = place(new QPushButton(QString::fromUtf8("Aktualizovat list ze stromu"), page),
                        "Command36", 3030, 5520, 2850, 375);
    m_Command36->setToolTip(QString::fromUtf8(
        "Sestaví seznam ze stromu jako „Naplň list“ a u dílů stejného jména ponechá materiál, "
        "velikost, poznámku a zaškrtnutí vlastního listu. Nové díly ukáže zeleně, odebrané "
        "vypíše v okně „Porovnání“; Ctrl+Z vrátí celé sestavení."));
    // The buttons in the order they stand.
    QWidget::setTabOrder(m_Command3, m_Command36);
    QWidget::setTabOrder(m_Command36, m_Command4);
    connect(m_Command3, &QPushButton::clicked, this, &TreeTab::loadProductTree);
    connect(m_Command4, &QPushButton::clicked, this, &TreeTab::fillPartsList);
    connect(m_Command36, &QPushButton::clicked, this, &TreeTab::rebuildPartsList);
    buildMenu();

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

void TreeTab::rebuildPartsList() {
    runGuarded(m_context.status, "aktualizace listu", [this] {
        const Tree& tree = m_tree->tree();
        if (tree.empty())
            return;
        BusyPointer busy;
        PartsListBuild built = buildPartsList(tree);
        PartsList earlier = m_context.partsList.rows();
        ListRebuild rebuilt = carryOverWork(earlier, std::move(built.rows));
        m_context.partsList.replaceRows(rebuilt.rows);
        m_summary->replaceRows(std::move(built.summary));
        m_context.status.showRowCount(static_cast<std::size_t>(m_context.partsList.rowCount()));
        emit partsListRebuilt(std::make_shared<const ComparisonLines>(
            std::move(earlier), std::move(rebuilt.rows), std::move(rebuilt.comparison)));
    });
}

void TreeTab::buildMenu() {
    m_Strom = new QMenu(QStringLiteral("Strom"), &m_context.window);
    m_Strom->setObjectName("m_Strom");
    QAction* inList = m_Strom->addAction(QString::fromUtf8("Ukázat v seznamu"));
    inList->setObjectName("m_Ukazat_v_seznamu");
    connect(inList, &QAction::triggered, this, [this] {
        // Chosen without the menu opened on a node (a script): the current node.
        const int node = std::exchange(m_menuNode, -1);
        const int chosen = node >= 0 ? node : m_tree->nodeOf(m_TreeView1->currentIndex());
        if (chosen >= 0)
            emit showInListChosen(chosen);
    });
    m_Strom->addSeparator()->setObjectName("m_od_strom");
    QAction* rebuild = m_Strom->addAction(QString::fromUtf8("Aktualizovat list ze stromu"));
    rebuild->setObjectName("m_Aktualizovat_strom");
    connect(rebuild, &QAction::triggered, this, &TreeTab::rebuildPartsList);
    m_TreeView1->viewport()->installEventFilter(this);
    m_TreeView1->installEventFilter(this);
}

bool TreeTab::eventFilter(QObject* watched, QEvent* event) {
    // The right button opens the menu on the node under it (or the current one, beside the
    // nodes); the menu key on the current node.
    if (watched == m_TreeView1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton && m_TreeView1->isEnabled()) {
            const QModelIndex under = m_TreeView1->indexAt(press->position().toPoint());
            m_menuNode = m_tree->nodeOf(under.isValid() ? under : m_TreeView1->currentIndex());
            m_Strom->popup(press->globalPosition().toPoint());
        }
    } else if (watched == m_TreeView1 && event->type() == QEvent::ContextMenu &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        const QModelIndex current = m_TreeView1->currentIndex();
        m_menuNode = m_tree->nodeOf(current);
        const QRect at = m_TreeView1->visualRect(current);
        m_Strom->popup(
            m_TreeView1->viewport()->mapToGlobal(at.isValid() ? at.center() : QPoint(0, 0)));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace polozkar::ui
